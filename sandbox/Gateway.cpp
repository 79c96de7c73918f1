// The marketplace's API gateway: signature check and taobao.item.get answers in XML.
#include "Gateway.h"

#include "Hosts.h"
#include "Markup.h"

#include <QCryptographicHash>
#include <QMap>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace sandbox {

namespace {

// Query values as a form decoder reads them: "+" is a blank.
QMap<QString, QString> queryParameters(const QUrl& url) {
    // Splits the still-encoded query on & and on the first =, so a=b=c gives a → "b=c" and a bare
    // name gets an empty value. "+" becomes a blank before percent-decoding, so %2B still yields a
    // literal plus. A repeated name keeps its last value, because insert overwrites.
    QMap<QString, QString> parameters;
    const QString query = url.query(QUrl::FullyEncoded);
    for (const QString& pair : query.split(u'&', Qt::SkipEmptyParts)) {
        const qsizetype equals = pair.indexOf(u'=');
        const QString name = equals < 0 ? pair : pair.left(equals);
        QString value = equals < 0 ? QString() : pair.mid(equals + 1);
        value.replace(u'+', u' ');
        parameters.insert(QUrl::fromPercentEncoding(name.toLatin1()),
                          QUrl::fromPercentEncoding(value.toLatin1()));
    }
    return parameters;
}

// The bytes the marketplace hashes: ASCII as it is except "+", which counts as a blank; every
// other UTF-16 unit as its UTF-8 bytes, surrogate halves each on their own.
QByteArray signedBytes(const QString& text) {
    // For é (U+00E9) the second branch gives c3 a9; for 中 (U+4E2D) the third gives e4 b8 ad.
    QByteArray bytes;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80) {
            bytes += u == u'+' ? ' ' : char(u);
        } else if (u < 0x800) {
            bytes += char(0xc0 | (u >> 6));
            bytes += char(0x80 | (u & 0x3f));
        } else {
            bytes += char(0xe0 | (u >> 12));
            bytes += char(0x80 | ((u >> 6) & 0x3f));
            bytes += char(0x80 | (u & 0x3f));
        }
    }
    return bytes;
}

QString element(const QString& name, const QString& value) {
    // Only the value is escaped; the name is written as given, so callers pass fixed tag names.
    return u'<' + name + u'>' + MarkupEscaped(value) + u"</"_s + name + u'>';
}

HttpResponse xml(const QString& body) {
    return HttpResponse::withBody(
        200, "text/xml;charset=UTF-8",
        (u"<?xml version=\"1.0\" encoding=\"utf-8\" ?>"_s + body).toUtf8());
}

HttpResponse error(int code, const QString& message, const QString& subCode = {},
                   const QString& subMessage = {}) {
    QString body = u"<error_response>"_s + element(u"code"_s, QString::number(code)) +
                   element(u"msg"_s, message);
    // sub_code and sub_msg are written together, and only when a sub code is given.
    if (!subCode.isEmpty()) {
        body += element(u"sub_code"_s, subCode) + element(u"sub_msg"_s, subMessage);
    }
    return xml(body + u"</error_response>"_s);
}

// The sign expected for these parameters; sign itself does not take part.
QString expectedSign(const QString& secret, const QMap<QString, QString>& parameters) {
    // The text is the secret, then each name directly followed by its value, then the secret
    // again. For app_key=k and method=m it reads secret + "app_keyk" + "methodm" + secret. Its MD5
    // in upper-case hex, 32 digits, is the sign.
    QString text = secret;
    // QMap keeps its keys in ascending order; the names are ASCII, so that is byte order.
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it) {
        if (it.key() != u"sign"_s) {
            text += it.key() + it.value();
        }
    }
    text += secret;
    return QString::fromLatin1(
        QCryptographicHash::hash(signedBytes(text), QCryptographicHash::Md5).toHex().toUpper());
}

} // namespace

Gateway::Gateway(const Catalogue& catalogue) : m_catalogue(catalogue) {}

bool Gateway::handles(const HttpRequest& request) {
    return request.host == hosts::kGateway && request.path == hosts::kGatewayPath;
}

HttpResponse Gateway::answer(const HttpRequest& request) const {
    // Only the shape yyyy-MM-dd HH:mm:ss is checked, not whether the digits form a real time.
    static const QRegularExpression timestampForm(u"^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}$"_s);
    const QMap<QString, QString> parameters = queryParameters(request.url);
    // The checks run in a fixed order, and the first failure picks the code: no key 28, wrong key
    // 29, timestamp 31, signature 25, method 22, unknown item 15. A request with a wrong key is
    // therefore never told its signature is wrong.
    if (!parameters.contains(u"app_key"_s)) {
        return error(28, u"Missing App Key"_s);
    }
    if (parameters.value(u"app_key"_s) != QString::fromUtf16(kAppKey)) {
        return error(29, u"Invalid App Key"_s);
    }
    if (!timestampForm.match(parameters.value(u"timestamp"_s)).hasMatch()) {
        return error(31, u"Invalid Timestamp"_s);
    }
    // A missing sign compares as an empty string, which never equals the 32-digit hash.
    if (parameters.value(u"sign"_s) != expectedSign(QString::fromUtf16(kAppSecret), parameters)) {
        return error(25, u"Invalid Signature"_s);
    }
    if (parameters.value(u"method"_s) != u"taobao.item.get"_s) {
        return error(22, u"Invalid Method"_s);
    }
    const Item* item = m_catalogue.item(parameters.value(u"num_iid"_s));
    // An item absent from the catalogue and one whose apiKnown is false get the same not-found
    // error.
    if (!item || !item->apiKnown) {
        return error(15, u"Remote service error"_s, u"isv.item-get-service-error:ITEM_NOT_FOUND"_s,
                     u"没有找到宝贝"_s);
    }
    // fields is split on commas only; itemAnswer trims each piece, so "title, price" works.
    return xml(itemAnswer(*item, parameters.value(u"fields"_s).split(u',')));
}

QString Gateway::itemAnswer(const Item& item, const QStringList& fields) const {
    QString body = u"<item_get_response><item>"_s;
    // Elements come out in the order asked for. A repeated name is written again, and an unknown
    // name is dropped without error.
    for (const QString& field : fields) {
        const QString name = field.trimmed();
        if (name == u"num_iid"_s) {
            body += element(name, item.id);
        } else if (name == u"title"_s) {
            body += element(name, item.title);
        } else if (name == u"cid"_s) {
            body += element(name, item.cid);
        } else if (name == u"price"_s) {
            body += element(name, item.price);
        } else if (name == u"props"_s) {
            body += element(name, item.props);
        } else if (name == u"input_pids"_s) {
            body += element(name, item.inputPids);
        } else if (name == u"input_str"_s) {
            body += element(name, item.inputStr);
        } else if (name == u"food_security"_s && item.food) {
            body += u"<food_security>"_s + element(u"contact"_s, u"400-810-5858"_s) +
                    element(u"design_code"_s, u"GB/T 22165"_s) +
                    element(u"factory"_s, item.brand + u"食品有限公司"_s) +
                    element(u"factory_site"_s, item.location.text) +
                    element(u"food_additive"_s, u"无"_s) + element(u"mix"_s, item.brand) +
                    element(u"period"_s, u"180"_s) + element(u"plan_storage"_s, u"常温保存"_s) +
                    element(u"prd_license_no"_s, u"QS3301 1801 0001"_s) +
                    element(u"product_date_end"_s, item.dateEnd) +
                    element(u"product_date_start"_s, item.dateStart) +
                    element(u"stock_date_end"_s, item.dateEnd) +
                    element(u"stock_date_start"_s, item.dateStart) +
                    element(u"supplier"_s, item.brand) + u"</food_security>"_s;
        }
    }
    return body + u"</item></item_get_response>"_s;
}

} // namespace sandbox
