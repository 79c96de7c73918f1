#pragma once
// The marketplace's API gateway: checks the app key, the timestamp and the MD5 signature of a
// request itself, and answers taobao.item.get in XML.

#include "Catalogue.h"
#include "HttpTypes.h"

namespace sandbox {

class Gateway {
public:
    static constexpr char16_t kAppKey[] = u"0=TBUqj";
    static constexpr char16_t kAppSecret[] = u"7=ijdcm";

    explicit Gateway(const Catalogue& catalogue);

    static bool handles(const HttpRequest& request);
    HttpResponse answer(const HttpRequest& request) const;

private:
    QString itemAnswer(const Item& item, const QStringList& fields) const;

    const Catalogue& m_catalogue;
};

} // namespace sandbox
