// The reads of the product in hand and of the next two, sent ahead, and the next one's first
// pictures fetched while the pictures of the one in hand download.
#include "copyrun/ProductLookAhead.h"

#include <utility>

namespace copyrun {

ProductLookAhead::ProductLookAhead(bool on, const PictureRun& pictureRun)
    : m_on(on), m_pictureRun(pictureRun) {}

ProductLookAhead::~ProductLookAhead() = default;

ProductReadsAhead* ProductLookAhead::startProduct(const ProductSources& sources) {
    const bool sentAhead = m_next.reads && m_next.reads->id() == sources.id;
    m_inHand = sentAhead ? std::exchange(m_next, {}) : Ahead();
    followNext(sentAhead ? std::exchange(m_afterNext, {}) : Ahead());
    m_afterNext = Ahead();
    m_afterNextSources.reset();
    if (!m_on) {
        return nullptr;
    }
    if (m_inHand.reads) {
        m_inHand.reads->gets().whenSettled({});
    } else {
        m_inHand.reads = std::make_unique<ProductReadsAhead>(sources);
    }
    return m_inHand.reads.get();
}

Product ProductLookAhead::readContent(const ProductSources& sources) {
    return m_inHand.content ? *std::exchange(m_inHand.content, std::nullopt)
                            : ReadProductContent(sources);
}

void ProductLookAhead::sendNext(const ProductSources& next,
                                const std::optional<ProductSources>& afterNext) {
    if (!m_on) {
        return;
    }
    if (!(m_next.reads && m_next.reads->id() == next.id)) {
        Ahead ahead;
        ahead.reads = std::make_unique<ProductReadsAhead>(next);
        followNext(std::move(ahead));
    }
    m_afterNextSources = afterNext;
}

void ProductLookAhead::followNext(Ahead ahead) {
    m_next = std::move(ahead);
    if (m_next.reads) {
        m_next.reads->gets().whenSettled([this] { readNextAhead(); });
    }
}

ProductPictures& ProductLookAhead::pictures(const ProductSources& sources, const Product& product) {
    if (!m_inHand.pictures) {
        m_inHand.pictures = std::make_unique<ProductPictures>(m_pictureRun, sources.id, product);
    }
    return *m_inHand.pictures;
}

QStringList ProductLookAhead::storePictures(Product& product, const ShowNextPicture& showNext) {
    m_storing = m_inHand.pictures.get();
    readNextAhead();
    const QStringList extensions = m_storing->store(product, showNext);
    m_storing->lendIdleConnectionsTo(nullptr);
    m_storing = nullptr;
    return extensions;
}

void ProductLookAhead::readNextAhead() {
    if (!m_storing || m_next.content || !m_next.reads || !m_next.reads->contentReady()) {
        return;
    }
    ProductReadsAhead& reads = *m_next.reads;
    reads.gets().whenSettled({}); // once, whatever the read does meanwhile (this may be that call)
    const ProductSources sources = reads.sources();
    m_next.content = ReadProductContent(sources);
    m_next.pictures = std::make_unique<ProductPictures>(m_pictureRun, sources.id, *m_next.content);
    m_storing->lendIdleConnectionsTo(m_next.pictures.get());
    // The next item page came without JD's verification page: the one after it may go.
    if (m_afterNextSources && !m_afterNext.reads) {
        m_afterNext.reads = std::make_unique<ProductReadsAhead>(*m_afterNextSources);
    }
}

} // namespace copyrun
