// Storing one product's pictures during a copy run: the list pictures, the description pictures
// with the description pointed at the stored files, and the tags that carry the picture host mark.
#pragma once

#include "app/RunOptions.h"
#include "copyrun/ProductAssembly.h"
#include "images/WatermarkSettings.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace copyrun {

/// What every product's pictures are stored with during one run.
struct PictureRun {
    app::OutputFormat format = app::OutputFormat::TaobaoAssistant;
    QString pictureFolder;     ///< full path of the folder beside the upload file
    QString pictureFolderName; ///< its last part
    QString csvFolder;         ///< the upload file's folder as the user gave it
    QString descPictureMarker; ///< run parameter: the text before every picture tag
    QString pictureHostMark;   ///< run parameter: marks pictures kept in the marketplace's space
    QStringList slots;         ///< parameter slots; 29 to 33 find description picture addresses
    bool skipDescriptionPictures = false;
    bool useWatermark = false;
    images::WatermarkSettings watermark;
    QImage watermarkPicture;
    QImage* lastMarkedPicture = nullptr; ///< when set, receives each description picture marked
    int connections = 4; ///< downloads in flight at once; 1 keeps them one after the other
};

/// Called once for every picture counted in the progress line: before the first, then as each
/// one ends (but the last), so the k-th call shows that k - 1 pictures have ended.
using ShowNextPicture = std::function<void()>;

/// The addresses of the description's pictures, tab-separated, each once: first those in the
/// tags after marker (slots 29 to 31), then those between slots 32 and 33 without their query.
/// "" when the description, the marker or the mark is blank.
QString DescriptionPictureAddresses(const QString& description, const QString& marker,
                                    const QString& mark, const QStringList& slots);

/// The description pictures the run stores for description: DescriptionPictureAddresses with the
/// run's parameters, one address an entry, the first MaxDescriptionPictures of them (the others
/// keep their web addresses); none when skipDescriptionPictures is on.
QStringList FindDescriptionPictures(const PictureRun& run, const QString& description);

/// How many list pictures ProductPictures counts for product: the non-empty pieces among the first
/// MaxListPictures of the download list (Taobao format) or of the main picture list (Paipai
/// format).
int ListPictureCount(const PictureRun& run, const Product& product);

/// One product's pictures on their way to their files: queued when made, stored by store(). Until
/// then their first downloads can go out early, over connections that the pictures of the product
/// before leave idle (lendIdleConnectionsTo); what is stored does not depend on it.
class ProductPictures {
public:
    /// Queues the pictures of product, the item itemId: its list pictures, then the description
    /// pictures FindDescriptionPictures finds in its description. Nothing is sent yet.
    ProductPictures(const PictureRun& run, const QString& itemId, const Product& product);
    ~ProductPictures();
    ProductPictures(const ProductPictures&) = delete;
    ProductPictures& operator=(const ProductPictures&) = delete;

    /// How many pictures store() counts in the progress line.
    int total() const;

    /// While these pictures store, a connection they leave idle starts one of next's first
    /// downloads; next, whose answers then wait in memory, must store after these. Null stops it.
    void lendIdleConnectionsTo(ProductPictures* next);

    /// Stores the pictures of product (the one they were made from), up to run.connections
    /// downloads at a time; what is stored and how the description reads afterwards do not
    /// depend on that number.
    ///
    /// The list pictures (the first MaxListPictures pieces) go to the picture folder: under the
    /// digest of the address and ".tbi" (Taobao format), or under "{digest}" and the downloaded
    /// type (Paipai format). Only addresses that begin with "http://" are fetched.
    ///
    /// The description pictures go to the title folder (Taobao format) or the picture folder
    /// (Paipai); the description is pointed at each stored file, which is watermarked when asked.
    /// A Taobao-format picture that fails is tried again after the marketplace's item page of
    /// itemId is opened, then at the address it finally lands on. A failed picture that carries
    /// the picture host mark becomes the placeholder (Taobao) or goes (Paipai).
    ///
    /// Returns the Paipai picture extensions of the first six main picture pieces: "." and the
    /// type, "." alone for a failed download, "" when none was tried; empty for the Taobao format.
    QStringList store(Product& product, const ShowNextPicture& showNext);

private:
    struct Queued;

    const PictureRun& m_run;
    QString m_itemId;
    QStringList m_descriptionAddresses;
    QString m_descriptionFolder;
    std::unique_ptr<Queued> m_queued;
};

/// The text every reference to a description picture the run stored begins with.
QString LocalReferencePrefix(const PictureRun& run);

/// The most description pictures one product stores: far more than a real description shows, and
/// a bound on the requests a description full of failing pictures can cost.
inline constexpr int MaxDescriptionPictures = 100;

/// The most list pictures one product stores, for the same reasons: the list comes from web text.
inline constexpr int MaxListPictures = 100;

/// description without the tags that still carry the picture host mark, keeping those that refer
/// to a stored picture; unchanged when skipDescriptionPictures is on or the mark is blank.
QString RemoveHostMarkedTags(const PictureRun& run, const QString& description);

/// The placeholder that stands in for a failed description picture in the Taobao format.
QString PlaceholderPictureAddress();

} // namespace copyrun
