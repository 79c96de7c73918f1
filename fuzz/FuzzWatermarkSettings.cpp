// "setsy.txt": what a save writes of a loaded file loads back and saves the same.
#include "FuzzSupport.h"
#include "images/WatermarkSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray saved =
        images::WatermarkSettingsBytes(images::ReadWatermarkSettings(fuzz::Bytes(data, size)));
    const images::WatermarkSettings reloaded = images::ReadWatermarkSettings(saved);
    FUZZ_CHECK(images::WatermarkSettingsBytes(reloaded) == saved);
    return 0;
}
