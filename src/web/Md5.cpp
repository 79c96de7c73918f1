// The program's one MD5 routine: request signs and picture names.
#include "web/Md5.h"

#include "web/TextMarkers.h"

#include <QCryptographicHash>

namespace web {

QByteArray Md5Bytes(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar unit : text) {
        // The gateway decodes "+" in a query as a blank and signs what it decoded.
        bytes += unit == u'+' ? QByteArray(" ") : web::UnitUtf8Bytes(unit);
    }
    return bytes;
}

QString Md5Hex(const QString& text) {
    const QByteArray digest = QCryptographicHash::hash(Md5Bytes(text), QCryptographicHash::Md5);
    return QString::fromLatin1(digest.toHex().toUpper());
}

} // namespace web
