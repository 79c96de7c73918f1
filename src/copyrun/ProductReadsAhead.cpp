// One product's page reads sent ahead of the reads that take them.
#include "copyrun/ProductReadsAhead.h"

#include "copyrun/ProductAssembly.h"
#include "item/ItemPageReader.h"
#include "item/VerificationPage.h"
#include "vendor/ItemPageMarkers.h"
#include "web/PageFetcher.h"

namespace copyrun {

// The item-property query is stamped once here and kept, so the blocking read later asks for this
// same address and takes its answer; the three reads below go out together, and each callback
// sends what depends on it.
ProductReadsAhead::ProductReadsAhead(const ProductSources& sources)
    : m_sources(sources), m_propertiesRequest(PropertiesRequestAddress(sources)) {
    web::FetchEarlyThen(ItemPageAddress(m_sources.id), web::WaitMode::Short, m_gets,
                        [this](const QString& page) { pageRead(page); });
    vendor::FetchItemPageMarkersEarly(m_gets,
                                      [this](const QStringList& markers) { markersRead(markers); });
    web::FetchEarlyUtf8Then(m_propertiesRequest, web::WaitMode::Long, m_gets,
                            [this](const QString& answer) { propertiesRead(answer); });
}

// A copy whose ahead points at this object, so that ReadProductContent given it takes these reads;
// the copy must not outlive the object.
ProductSources ProductReadsAhead::sources() {
    ProductSources sources = m_sources;
    sources.ahead = this;
    return sources;
}

bool ProductReadsAhead::contentReady() const {
    return m_pageReadable && m_markers && m_gets.settled();
}

void ProductReadsAhead::pageRead(const QString& page) {
    // A page the read takes again as UTF-8 may name other pages.
    if (!NamesJd(page) || item::IsVerificationPage(page)) {
        return;
    }
    m_pageReadable = true;
    web::FetchEarly(DescriptionAddress(page, m_sources.vendor.slots), web::WaitMode::Long, m_gets);
    sendFieldPages();
}

void ProductReadsAhead::markersRead(const QStringList& markers) {
    m_markers = markers;
    sendFieldPages();
}

void ProductReadsAhead::propertiesRead(const QString& answer) {
    if (GaveProperties(answer)) {
        m_foodSecurityRequest = FoodSecurityRequestAddress(m_sources);
        web::FetchEarly(m_foodSecurityRequest, web::WaitMode::Long, m_gets);
    }
}

// Called from both pageRead and markersRead because either may answer first; whichever answers
// second finds both set and sends the field pages.
void ProductReadsAhead::sendFieldPages() {
    if (m_pageReadable && m_markers) {
        item::FetchFieldPagesEarly(m_sources.id, *m_markers, m_gets);
    }
}

} // namespace copyrun
