// The timestamp and signature every marketplace API request carries.
#include "shop/RequestSigning.h"

#include "web/Md5.h"
#include "web/TextMarkers.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace shop {

QString ApiTimestamp(const QDateTime& dateTime) {
    return dateTime.toString(u"yyyy-MM-dd HH:mm:ss"_s);
}

QString SignRequest(const QString& secret, QList<RequestParameter> parameters) {
    // Names are ASCII, so comparing UTF-16 units is the byte order the gateway sorts by.
    std::sort(
        parameters.begin(), parameters.end(),
        [](const RequestParameter& a, const RequestParameter& b) { return a.first < b.first; });
    QString signedText = secret;
    for (const auto& [name, value] : parameters) {
        signedText += name + (name == u"timestamp"_s ? web::TrimBlanks(value) : value);
    }
    return web::Md5Hex(signedText + secret);
}

} // namespace shop
