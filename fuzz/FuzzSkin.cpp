// The skin file, and the caption bar's places computed from what it holds.
#include "FuzzSupport.h"
#include "skin/CaptionGeometry.h"
#include "skin/SkinFile.h"

#include <initializer_list>

// Each input is read as a whole skin file. The checks hold ReadSkin to the limits it promises, and
// the caption calls then run on whatever it returned, so the sanitizer can catch overflows in
// their sums.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const skin::Skin skin = skin::ReadSkin(fuzz::Bytes(data, size));
    qint64 pixels = 0;
    for (const QImage& picture : skin.pictures) {
        FUZZ_CHECK(picture.width() <= skin::kMaxPictureSide);
        FUZZ_CHECK(picture.height() <= skin::kMaxPictureSide);
        // Both sides are widened to qint64 before multiplying, so two large sides cannot overflow
        // int before the total is compared with kMaxTotalPixels.
        pixels += qint64{picture.width()} * picture.height();
    }
    FUZZ_CHECK(pixels <= skin::kMaxTotalPixels);
    for (const qint32 number : skin.numbers) {
        FUZZ_CHECK(number >= -skin::kMaxNumber && number <= skin::kMaxNumber);
    }

    // The sums of numbers and sides the bar computes: the sanitizer stops on an overflow.
    static_cast<void>(skin::TitlePlacesOf(skin));
    // That makes twelve metric and option sets per input: two maximised states, three styles, and
    // bar widths of 0 and 1920. Each set is tried for all four buttons.
    for (const bool maximised : {false, true}) {
        const skin::CaptionMetrics metrics = skin::CaptionMetricsOf(skin, {maximised, false, true});
        for (const int style : {0, 1, 3}) {
            const skin::CaptionOptions options{style, true, true};
            for (const int barWidth : {0, 1920}) {
                for (const skin::CaptionButton button :
                     {skin::CaptionButton::Close, skin::CaptionButton::Maximise,
                      skin::CaptionButton::Minimise, skin::CaptionButton::OnTop}) {
                    const QRect place = skin::ButtonRect(button, options, metrics, barWidth);
                    // The centre of each computed place goes back into ButtonAt. The answer is
                    // discarded, so only a crash or a sanitizer stop fails the input here.
                    static_cast<void>(skin::ButtonAt(place.center(), options, metrics, barWidth));
                }
            }
        }
    }
    return 0;
}
