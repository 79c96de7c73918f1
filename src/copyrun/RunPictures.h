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
};

/// Called before each picture with its number (from 1) and the product's picture total.
using PictureProgress = std::function<void(int number, int total)>;

/// The addresses of the description's pictures, tab-separated, each once: first those in the
/// tags after marker (slots 29 to 31), then those between slots 32 and 33 without their query.
/// "" when the description, the marker or the mark is blank.
QString DescriptionPictureAddresses(const QString& description, const QString& marker,
                                    const QString& mark, const QStringList& slots);

/// The placeholder that stands in for a failed description picture in the Taobao format.
QString PlaceholderPictureAddress();

/// Stores the product's list pictures, the description pictures (rewriting the description and
/// watermarking them when asked) and removes the tags that still carry the picture host mark.
/// Returns the picture extensions the Paipai row names (one per main picture, up to six).
QStringList StoreProductPictures(const PictureRun& run, const QString& itemId, Product& product,
                                 const PictureProgress& progress);

} // namespace copyrun
