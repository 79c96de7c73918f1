// One product's page reads sent ahead of the reads that take them.
#include "copyrun/ProductReadsAhead.h"

#include "copyrun/ProductAssembly.h"
#include "item/ItemPageReader.h"
#include "item/VerificationPage.h"
#include "shop/ItemApi.h"
#include "vendor/ItemPageMarkers.h"
#include "web/PageFetcher.h"

namespace copyrun {

ProductReadsAhead::ProductReadsAhead(const ProductSources& sources)
    : m_id(sources.id), m_slots(sources.vendor.slots),
      m_propertiesRequest(PropertiesRequestAddress(sources)) {
    web::FetchEarlyThen(ItemPageAddress(m_id), web::WaitMode::Short, m_gets,
                        [this](const QString& page) { pageRead(page); });
    vendor::FetchItemPageMarkersEarly(m_gets,
                                      [this](const QStringList& markers) { markersRead(markers); });
    web::FetchEarly(m_propertiesRequest, web::WaitMode::Long, m_gets);
}

void ProductReadsAhead::pageRead(const QString& page) {
    // A page the read takes again as UTF-8 may name other pages.
    if (!NamesJd(page) || item::IsVerificationPage(page)) {
        return;
    }
    m_pageReadable = true;
    web::FetchEarly(DescriptionAddress(page, m_slots), web::WaitMode::Long, m_gets);
    sendFieldPages();
}

void ProductReadsAhead::markersRead(const QStringList& markers) {
    m_markers = markers;
    sendFieldPages();
}

void ProductReadsAhead::sendFieldPages() {
    if (m_pageReadable && m_markers) {
        item::FetchFieldPagesEarly(m_id, *m_markers, m_gets);
    }
}

} // namespace copyrun
