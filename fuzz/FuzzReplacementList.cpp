// "re.txt": what a save writes of a loaded file loads back and saves the same.
#include "FuzzSupport.h"
#include "copyrun/ReplacementList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray saved =
        copyrun::ReplacementListBytes(copyrun::ReadReplacementList(fuzz::Bytes(data, size)));
    const copyrun::ReplacementList reloaded = copyrun::ReadReplacementList(saved);
    FUZZ_CHECK(copyrun::ReplacementListBytes(reloaded) == saved);
    return 0;
}
