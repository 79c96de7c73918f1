// Item data read through the marketplace API method "taobao.item.get".
#pragma once

#include "shop/ApiCredentials.h"
#include "vendor/ParameterSlots.h"

#include <QString>
#include <QStringList>

namespace web {
class ReadAhead;
}

namespace shop {

/// The address of one "taobao.item.get" request: the gateway (slot 0), "?", the parameters in
/// the gateway's order with slots 5, 3 and 4 as format, sign_method and v, then the sign. The
/// sign covers the raw values; on the wire every value carries exactly the signed bytes,
/// percent-encoded, so the gateway decodes what was signed.
QString ApiRequestAddress(const ApiCredentials& credentials, const QStringList& slots,
                          const QString& itemId, const QString& fields, const QString& timestamp);

/// ApiRequestAddress stamped with the current time.
QString StampedRequestAddress(const ApiCredentials& credentials,
                              const vendor::VendorParameters& parameters, const QString& itemId,
                              const QString& fields);

/// Sends the request of address (long wait) and returns the answer as UTF-8 text; "" when nothing
/// arrived or the request failed. The request of readAhead is taken when it holds one.
QString ApiAnswer(const QString& address, web::ReadAhead* readAhead = nullptr);

/// The text between the first "<name>" and the first "</name>" after it, as it stands; "" when
/// either tag is missing. Attributes, nesting and entities are not interpreted.
QString ReadElement(const QString& text, const QString& name);

/// The values of the comma-separated field names in answer, each trimmed of blanks, joined by
/// tabs in the order of the names; 45 tabs when every value is empty.
QString ItemFieldsFromAnswer(const QString& answer, const QString& fields);

/// The 14 food-safety pairs "contact:" value ";design_code:" value ... ";supplier:" value, each
/// element searched behind the opening tag of the last one found; "" for a blank answer.
QString FoodSecurityFromAnswer(const QString& answer);

/// ItemFieldsFromAnswer over ApiAnswer of address, a request for fields.
QString GetItemFieldsAt(const QString& address, const QString& fields);

/// FoodSecurityFromAnswer over ApiAnswer of address, a request for "food_security".
QString GetItemFoodSecurityAt(const QString& address, web::ReadAhead* readAhead = nullptr);

} // namespace shop
