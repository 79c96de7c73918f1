// URL files as the import reads them, and the JD ids taken from their lines.
#include "FuzzSupport.h"
#include "urls/JdItemId.h"
#include "urls/UrlFile.h"

#include <QBuffer>
#include <algorithm>

namespace {

// True only for a non-empty run of ASCII 0 to 9; other Unicode digits do not count.
bool AllDigits(const QString& text) {
    return !text.isEmpty() &&
           std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    // The first byte is the value limit, from 0 to 255; the rest of the input is the file.
    const int limit = data[0];
    QByteArray bytes = fuzz::Bytes(data + 1, size - 1);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const urls::UrlFileValues values = urls::ReadUrlFile(buffer, limit);
    FUZZ_CHECK(values.read && values.kept.size() <= limit);
    // Overflow may hold values only when kept has reached the limit exactly.
    FUZZ_CHECK(values.overflow.isEmpty() || values.kept.size() == limit);
    for (const QString& value : values.kept + values.overflow) {
        FUZZ_CHECK(urls::IsAcceptedUrlValue(value));
        FUZZ_CHECK(AllDigits(urls::ItemIdOfUrlValue(value)));
        static_cast<void>(urls::JdItemId(value));
    }
    // The raw split is read again without the acceptance filter. Here a plain value may give no id
    // at all, but any id it does give must be all digits.
    for (const QString& value : urls::SplitUrlFileValues(QString::fromUtf8(bytes))) {
        if (const std::optional<QString> id = urls::ItemIdOfPlainValue(value)) {
            FUZZ_CHECK(AllDigits(*id));
        }
        static_cast<void>(urls::JdItemId(value));
    }
    return 0;
}
