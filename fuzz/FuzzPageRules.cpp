// What an answer says about itself: its character set and where it sends the browser on to. The
// first line is the Content-Type header, the rest the body.
#include "FuzzSupport.h"
#include "web/PageRules.h"

#include <QUrl>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input = fuzz::Bytes(data, size);
    const qsizetype lineEnd = input.indexOf('\n');
    const QByteArray contentType = lineEnd < 0 ? QByteArray() : input.left(lineEnd);
    const QByteArray body = lineEnd < 0 ? input : input.mid(lineEnd + 1);

    static_cast<void>(web::DeclaredCharset(contentType, body));
    const QString page = web::DecodePage(contentType, body);
    static_cast<void>(web::PageRedirect(page, QUrl(QStringLiteral("http://item.jd.com/1.html"))));
    return 0;
}
