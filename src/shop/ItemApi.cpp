// Item data read through the marketplace API method "taobao.item.get".
#include "shop/ItemApi.h"

#include "shop/RequestSigning.h"
#include "vendor/ParameterSlots.h"
#include "web/Md5.h"
#include "web/Network.h"
#include "web/PageFetcher.h"
#include "web/TextMarkers.h"

#include <array>
#include <optional>

using namespace Qt::StringLiterals;

namespace shop {

namespace {

constexpr int emptyFieldsTabs = 45;

// The bytes the sign was computed over, so the gateway decodes the signed value ("+" is signed
// as a blank and therefore sent as one).
QString WireValue(const QString& value) {
    return QString::fromLatin1(web::Md5Bytes(value).toPercentEncoding());
}

struct FoodElement {
    const char16_t* name;
    const char16_t* fallback;
};

// Where an element's opening tag ends (-1 when missing) and its value (none when either tag is
// missing).
struct Element {
    qsizetype contentStart = -1;
    std::optional<QString> value;
};

Element FindElement(const QString& text, const QString& name, qsizetype from) {
    const QString opening = u'<' + name + u'>';
    const qsizetype open = text.indexOf(opening, from);
    if (open < 0) {
        return {};
    }
    Element element{open + opening.size(), std::nullopt};
    const qsizetype close = text.indexOf(u"</"_s + name + u'>', element.contentStart);
    if (close >= 0) {
        element.value = text.mid(element.contentStart, close - element.contentStart);
    }
    return element;
}

constexpr std::array<FoodElement, 14> foodElements{{
    {u"contact", u""},
    {u"design_code", u""},
    {u"factory", u""},
    {u"factory_site", u""},
    {u"food_additive", u"无"},
    {u"mix", u""},
    {u"period", u""},
    {u"plan_storage", u"无"},
    {u"prd_license_no", u"无"},
    {u"product_date_end", u""},
    {u"product_date_start", u""},
    {u"stock_date_end", u""},
    {u"stock_date_start", u""},
    {u"supplier", u""},
}};

} // namespace

QString ApiRequestAddress(const ApiCredentials& credentials, const QStringList& slots,
                          const QString& itemId, const QString& fields, const QString& timestamp) {
    // Listed in the order the query carries them; the sign sorts its own copy.
    const QList<RequestParameter> parameters{
        {u"app_key"_s, credentials.appKey},
        {u"fields"_s, fields},
        {u"format"_s, slots.value(vendor::Slot::ApiFormat)},
        {u"method"_s, u"taobao.item.get"_s},
        {u"num_iid"_s, itemId},
        {u"sign_method"_s, slots.value(vendor::Slot::ApiSignMethod)},
        {u"timestamp"_s, web::TrimBlanks(timestamp)},
        {u"v"_s, slots.value(vendor::Slot::ApiVersion)},
    };
    QString query;
    for (const auto& [name, value] : parameters) {
        query += (query.isEmpty() ? QString() : u"&"_s) + name + u'=' + WireValue(value);
    }
    query += u"&sign="_s + SignRequest(credentials.appSecret, parameters);
    return slots.value(vendor::Slot::ApiGateway) + u'?' + query;
}

QString StampedRequestAddress(const ApiCredentials& credentials,
                              const vendor::VendorParameters& parameters, const QString& itemId,
                              const QString& fields) {
    return ApiRequestAddress(credentials, parameters.slots, itemId, fields, ApiTimestamp());
}

QString ApiAnswer(const QString& address, web::ReadAhead* readAhead) {
    const web::Utf8Page answer = web::FetchPageUtf8(address, web::WaitMode::Long, readAhead);
    // A failed request leaves nothing to read: the caller sees no values, as for an empty answer.
    return answer.failed() ? QString() : answer.text;
}

QString ReadElement(const QString& text, const QString& name) {
    return FindElement(text, name, 0).value.value_or(QString());
}

QString ItemFieldsFromAnswer(const QString& answer, const QString& fields) {
    const bool blankAnswer = web::IsBlank(answer);
    QStringList values;
    bool anyValue = false;
    for (const QString& name : fields.split(u',')) {
        const QString value =
            blankAnswer ? QString() : web::TrimBlanks(ReadElement(answer, web::TrimBlanks(name)));
        anyValue = anyValue || !value.isEmpty();
        values.append(value);
    }
    return anyValue ? values.join(u'\t') : QString(emptyFieldsTabs, u'\t');
}

QString FoodSecurityFromAnswer(const QString& answer) {
    if (web::IsBlank(answer)) {
        return {};
    }
    QStringList pairs;
    qsizetype from = 0;
    for (const auto& [nameText, fallback] : foodElements) {
        const QString name = QString::fromUtf16(nameText);
        const Element element = FindElement(answer, name, from);
        if (element.contentStart >= 0) {
            from = element.contentStart; // the next element is searched behind this opening tag
        }
        pairs.append(name + u':' + element.value.value_or(QString::fromUtf16(fallback)));
    }
    return pairs.join(u';');
}

QString GetItemFieldsAt(const QString& address, const QString& fields) {
    return ItemFieldsFromAnswer(ApiAnswer(address), fields);
}

QString GetItemFoodSecurityAt(const QString& address, web::ReadAhead* readAhead) {
    return FoodSecurityFromAnswer(ApiAnswer(address, readAhead));
}

} // namespace shop
