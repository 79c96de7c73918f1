// The reads of the product in hand and of the next two, sent ahead, and the next one's first
// pictures fetched while the pictures of the one in hand download.
#pragma once

#include "copyrun/ProductAssembly.h"
#include "copyrun/ProductReadsAhead.h"
#include "copyrun/RunPictures.h"

#include <memory>
#include <optional>

namespace copyrun {

/// The reads sent ahead (ProductReadsAhead) of the product in hand and of the next two, so that
/// the next product's pages are on their way while the pictures of the one in hand download.
/// Once the next product's content can be read without waiting, it is read, its first pictures
/// take the connections the pictures of the one in hand leave idle, and the reads of the product
/// after it go out: at most three products' reads at a time, and an item page is asked for only
/// once the one before has come without JD's verification page. Reads sent ahead count for
/// nothing until their product is in hand; whatever a run that stops leaves unread is abandoned
/// with the object. When off, nothing is sent ahead and every read goes out as it is made.
class ProductLookAhead {
public:
    ProductLookAhead(bool on, const PictureRun& pictureRun);
    ~ProductLookAhead();
    ProductLookAhead(const ProductLookAhead&) = delete;
    ProductLookAhead& operator=(const ProductLookAhead&) = delete;

    /// Makes sources' product the one in hand and gives it its reads: those sent ahead for it,
    /// or sent now; null when off. What was sent ahead for the product before goes.
    ProductReadsAhead* startProduct(const ProductSources& sources);

    /// ReadProductContent of the product in hand, sources as startProduct gave it its reads: read
    /// ahead, or read now.
    Product readContent(const ProductSources& sources);

    /// Sends the reads of next, the product after the one in hand, unless they went out already;
    /// those of afterNext, the product after that, go once next's content has been read ahead.
    void sendNext(const ProductSources& next, const std::optional<ProductSources>& afterNext);

    /// Stores the pictures of the product in hand, product its content (ProductPictures::store),
    /// the first of them perhaps fetched already; meanwhile the next product's first pictures
    /// take the connections these leave idle, once its content has been read.
    QStringList storePictures(Product& product, const ShowNextPicture& showNext);

    /// The pictures storePictures stores for product, the product in hand.
    ProductPictures& pictures(const ProductSources& sources, const Product& product);

private:
    /// What is held for one product.
    struct Ahead {
        std::unique_ptr<ProductReadsAhead> reads;
        std::optional<Product> content;
        std::unique_ptr<ProductPictures> pictures;
    };
    /// Reads the next product's content and makes its pictures, once the reads allow it without
    /// waiting and while pictures store; then the reads of the product after it go out.
    void readNextAhead();
    /// Makes ahead the next product's: its content is read ahead once its reads have settled.
    void followNext(Ahead ahead);

    bool m_on;
    const PictureRun& m_pictureRun;
    Ahead m_inHand;
    Ahead m_next;
    Ahead m_afterNext;                                ///< its reads alone
    std::optional<ProductSources> m_afterNextSources; ///< what m_afterNext is read with
    ProductPictures* m_storing = nullptr; ///< the pictures of the product in hand as they store
};

} // namespace copyrun
