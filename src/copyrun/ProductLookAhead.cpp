// The reads of the product in hand and of the next one, sent ahead.
#include "copyrun/ProductLookAhead.h"

#include "copyrun/ProductAssembly.h"

namespace copyrun {

ProductReadsAhead* ProductLookAhead::startProduct(const ProductSources& sources) {
    if (!m_on) {
        return nullptr;
    }
    m_inHand = m_next && m_next->id() == sources.id ? std::move(m_next)
                                                    : std::make_unique<ProductReadsAhead>(sources);
    m_next.reset();
    return m_inHand.get();
}

void ProductLookAhead::sendNext(const ProductSources& next) {
    if (m_on && !(m_next && m_next->id() == next.id)) {
        m_next = std::make_unique<ProductReadsAhead>(next);
    }
}

} // namespace copyrun
