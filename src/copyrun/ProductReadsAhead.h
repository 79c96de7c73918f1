// One product's page reads sent ahead of the reads that take them.
#pragma once

#include "copyrun/ProductAssembly.h"
#include "web/ReadAhead.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace copyrun {

/// The reads of one product that do not wait for each other, sent together ahead of the blocking
/// reads that take them (ReadProductContent and ReadProductDetails given it through
/// ProductSources): the item page, the marker page and the item-property query at once; the
/// description, location and price pages as soon as the item page has answered with a page
/// naming JD that is not the verification page (nothing more goes to JD once it asks for a
/// login) and, for the last two, the marker page with its markers; the food-safety query as soon
/// as the item-property query has given values. Whatever reads take, the values read are those
/// of reads sent one after the other; what they do not take is abandoned with the object.
class ProductReadsAhead {
public:
    explicit ProductReadsAhead(const ProductSources& sources);
    ProductReadsAhead(const ProductReadsAhead&) = delete;
    ProductReadsAhead& operator=(const ProductReadsAhead&) = delete;

    const QString& id() const { return m_sources.id; }
    /// The product's sources, their reads these.
    ProductSources sources();
    web::ReadAhead& gets() { return m_gets; }
    /// Whether ReadProductContent given these reads would take only answers that have come: the
    /// item page came naming JD and is not the verification page, the markers came, and every
    /// read sent has ended. False for good when the page or the markers come otherwise, as that
    /// read then sends requests of its own.
    bool contentReady() const;
    /// The item-property query as it was sent, stamped then: the read must ask for this one.
    const QString& propertiesRequest() const { return m_propertiesRequest; }
    /// The same for the food-safety query, sent once the item-property query has given values;
    /// "" until then.
    const QString& foodSecurityRequest() const { return m_foodSecurityRequest; }

private:
    void pageRead(const QString& page);
    void markersRead(const QStringList& markers);
    void propertiesRead(const QString& answer);
    void sendFieldPages();

    ProductSources m_sources;
    QString m_propertiesRequest;
    QString m_foodSecurityRequest;
    bool m_pageReadable = false;
    std::optional<QStringList> m_markers;
    // Last: its GETs' callbacks use what is above.
    web::ReadAhead m_gets;
};

} // namespace copyrun
