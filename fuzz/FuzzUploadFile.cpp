// Upload files as a run that goes on reads them: how they begin and where their whole rows end.
#include "FuzzSupport.h"
#include "copyrun/PaipaiCsv.h"
#include "copyrun/TaobaoCsv.h"
#include "copyrun/UploadFile.h"

#include <QBuffer>

namespace {

char16_t UnitAt(const QByteArray& bytes, qint64 offset) {
    return static_cast<char16_t>(static_cast<std::uint8_t>(bytes[offset]) |
                                 static_cast<std::uint8_t>(bytes[offset + 1]) << 8);
}

// Row ends rise, stay after the header and within the file's whole units, and pass the test.
template <typename AtRowEnd>
void CheckRowEnds(const QList<qint64>& ends, qint64 headerEnd, const QByteArray& bytes,
                  AtRowEnd atRowEnd) {
    qint64 previous = headerEnd;
    for (const qint64 end : ends) {
        FUZZ_CHECK(end > previous && end % 2 == 0 && end <= bytes.size() - bytes.size() % 2);
        FUZZ_CHECK(atRowEnd(end));
        previous = end;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QByteArray bytes = fuzz::Bytes(data, size);
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);

    static_cast<void>(copyrun::ReadUploadStart(file, copyrun::TaobaoHeader()));
    const qint64 taobaoHeaderEnd = copyrun::UploadHeaderEnd(copyrun::TaobaoHeader());
    if (const auto ends = copyrun::TaobaoRowEnds(file)) {
        // A Taobao row ends with its line feed.
        CheckRowEnds(*ends, taobaoHeaderEnd, bytes,
                     [&](qint64 end) { return UnitAt(bytes, end - 2) == u'\n'; });
    }

    file.seek(0);
    static_cast<void>(copyrun::ReadUploadStart(file, copyrun::PaipaiHeader()));
    const qint64 paipaiHeaderEnd = copyrun::UploadHeaderEnd(copyrun::PaipaiHeader());
    const qint64 wholeUnits = bytes.size() - bytes.size() % 2;
    if (const auto ends = copyrun::PaipaiRowEnds(file)) {
        // A Paipai row ends where the next begins with its carriage return, or with the file.
        CheckRowEnds(*ends, paipaiHeaderEnd, bytes,
                     [&](qint64 end) { return end == wholeUnits || UnitAt(bytes, end) == u'\r'; });
    }
    return 0;
}
