#pragma once
// JD's hosts: item pages (with the faults of chosen items, and the verification page once JD
// blocks the client), price, description and seller-address answers, shop home pages, the shop
// module's lists and the category pages.

#include "Catalogue.h"
#include "HttpTypes.h"

#include <QSet>

namespace sandbox {

class JdSite {
public:
    // From the first request for the page of item verificationFrom on, every item page is the
    // verification page; an empty id never blocks.
    JdSite(const Catalogue& catalogue, const QString& verificationFrom);

    static bool handles(const QString& host);
    HttpResponse answer(const HttpRequest& request);

private:
    HttpResponse itemPage(const HttpRequest& request, const QString& fileName, bool faultsApply);
    HttpResponse mallPage(const HttpRequest& request) const;
    HttpResponse moduleAnswer(const HttpRequest& request) const;

    const Catalogue& m_catalogue;
    QSet<QString> m_slowPagesSeen;
    const QString m_verificationFrom;
    bool m_blocking = false;
};

} // namespace sandbox
