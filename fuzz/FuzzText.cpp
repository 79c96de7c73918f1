// The text helpers every reader shares: cuts, cleaning, references and the GBK round trip. The
// first byte is the width of the cuts; the rest is text as UTF-16 units.
#include "FuzzSupport.h"
#include "copyrun/AnsiWidth.h"
#include "web/Gbk.h"
#include "web/TextMarkers.h"

namespace {

qsizetype LoneSurrogates(const QString& text) {
    qsizetype lone = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text.at(i);
        if (unit.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
        } else if (unit.isSurrogate()) {
            ++lone;
        }
    }
    return lone;
}

void CheckCuts(const QString& text, int width) {
    const QString cut = web::CutToLength(text, width);
    FUZZ_CHECK(cut.size() <= width && text.startsWith(cut));
    FUZZ_CHECK(LoneSurrogates(cut) <= LoneSurrogates(text));

    const QString ansiCut = copyrun::CutToAnsiWidth(text, width);
    FUZZ_CHECK(copyrun::AnsiWidth(ansiCut) <= width);
    FUZZ_CHECK(LoneSurrogates(ansiCut) <= LoneSurrogates(text));
}

// Bytes read as GBK and written back are written back the same after one more read.
void CheckGbkRoundTrip(const QByteArray& bytes) {
    const QByteArray once = web::ToGbk(web::FromGbk(bytes));
    FUZZ_CHECK(web::ToGbk(web::FromGbk(once)) == once);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const int width = data[0];
    const QByteArray bytes = fuzz::Bytes(data + 1, size - 1);
    const QString text = fuzz::Utf16Text(bytes);

    CheckCuts(text, width);
    const QString cleaned = web::CleanField(text);
    FUZZ_CHECK(web::CleanField(cleaned) == cleaned);
    const QString decoded = web::DecodeCharacterReferences(text);
    FUZZ_CHECK(decoded.size() <= text.size());
    FUZZ_CHECK(LoneSurrogates(decoded) <= LoneSurrogates(text));
    CheckGbkRoundTrip(bytes);
    CheckGbkRoundTrip(web::ToGbk(text));
    static_cast<void>(web::Utf8PercentEncode(text));
    return 0;
}
