#pragma once
// JD's hosts: item pages (with the faults of chosen items), price, description and seller-address
// answers, shop home pages, the shop module's lists and the category pages.

#include "Catalogue.h"
#include "HttpTypes.h"

#include <QSet>

namespace sandbox {

class JdSite {
public:
    explicit JdSite(const Catalogue& catalogue);

    static bool handles(const QString& host);
    HttpResponse answer(const HttpRequest& request);

private:
    HttpResponse itemPage(const QString& fileName, bool faultsApply);
    HttpResponse mallPage(const HttpRequest& request) const;
    HttpResponse moduleAnswer(const HttpRequest& request) const;

    const Catalogue& m_catalogue;
    QSet<QString> m_slowPagesSeen;
};

} // namespace sandbox
