// The reads of the product in hand and of the next one, sent ahead.
#pragma once

#include "copyrun/ProductReadsAhead.h"

#include <memory>

namespace copyrun {

/// The reads sent ahead (ProductReadsAhead) of the product in hand and of the one after it, so
/// that the next product's pages are on their way while the pictures of the one in hand
/// download: at most two products' reads at a time. Reads sent ahead count for nothing until
/// their product is in hand; whatever a run that stops leaves unread is abandoned with the
/// object. When off, nothing is sent ahead and every read goes out as it is made.
class ProductLookAhead {
public:
    explicit ProductLookAhead(bool on) : m_on(on) {}

    /// Makes sources' product the one in hand and gives it its reads: those sent ahead for it,
    /// or sent now; null when off. The reads of the product before that no read took go.
    ProductReadsAhead* startProduct(const ProductSources& sources);

    /// Sends the reads of next, the product after the one in hand.
    void sendNext(const ProductSources& next);

private:
    bool m_on;
    std::unique_ptr<ProductReadsAhead> m_inHand;
    std::unique_ptr<ProductReadsAhead> m_next;
};

} // namespace copyrun
