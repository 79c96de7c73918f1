// Storing one product's pictures during a copy run: the list pictures, the description pictures
// with the description pointed at the stored files, and the tags that carry the picture host mark.
#include "copyrun/RunPictures.h"

#include "copyrun/DescriptionAdjustments.h"
#include "copyrun/Log.h"
#include "copyrun/PaipaiCsv.h"
#include "images/PictureFileName.h"
#include "images/WatermarkPictureFile.h"
#include "vendor/ParameterSlots.h"
#include "web/FileDownloader.h"
#include "web/PageFetcher.h"
#include "web/Paths.h"
#include "web/TextMarkers.h"

#include <QCoreApplication>
#include <QDir>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace copyrun {

namespace {

using namespace vendor::Slot;
constexpr int paipaiExtensionCount = 6;

const QString taobaoItemPage = u"http://item.taobao.com/item.htm?id="_s;

bool IsPaipai(const PictureRun& run) {
    return run.format == app::OutputFormat::Paipai;
}

// Adds address unless it is empty or already part of the list.
void AddAddress(QString& list, const QString& address) {
    if (address.isEmpty() || list.contains(address)) {
        return;
    }
    list += list.isEmpty() ? address : u'\t' + address;
}

bool IsHttp(const QString& address) {
    return web::TrimBlanks(address).startsWith(u"http://"_s);
}

void EnsureFolder(const QString& folder) {
    if (!QFileInfo::exists(folder)) {
        QDir().mkpath(folder);
    }
}

QStringList ListPicturePieces(const PictureRun& run, const Product& product) {
    return IsPaipai(run) ? product.cells.mainPictures.split(u';') : product.downloadList;
}

QString DescriptionFolder(const PictureRun& run, const Product& product) {
    return IsPaipai(run) ? run.pictureFolder
                         : web::JoinPath(run.pictureFolder, product.titleFolderName);
}

// Downloads one description picture; the Taobao format tries twice more.
QString DownloadDescriptionPicture(const PictureRun& run, const QString& itemId,
                                   const QString& address, const QString& target) {
    QString type = web::DownloadPictureToFile(address, target);
    if (type.isEmpty() && !IsPaipai(run)) {
        web::ResolveFinalAddress(taobaoItemPage + itemId); // the result is not needed
        type = web::DownloadPictureToFile(address, target);
        if (type.isEmpty()) {
            type = web::DownloadPictureToFile(web::ResolveFinalAddress(address), target);
        }
    }
    return type;
}

// How the description refers to a stored description picture.
QString LocalReference(const PictureRun& run, const Product& product, const QString& fileName) {
    if (IsPaipai(run)) {
        return web::JoinPath(run.pictureFolder, fileName);
    }
    return LocalReferencePrefix(run) + product.titleFolderName + u'/' + fileName;
}

} // namespace

QString LocalReferencePrefix(const PictureRun& run) {
    if (IsPaipai(run)) {
        return run.pictureFolder;
    }
    return u"FILE:///"_s + run.csvFolder + u'/' + run.pictureFolderName + u'/';
}

QString DescriptionPictureAddresses(const QString& description, const QString& marker,
                                    const QString& mark, const QStringList& slots) {
    if (web::IsBlank(description) || web::IsBlank(marker) || web::IsBlank(mark)) {
        return {};
    }
    const QString tagEnd = slots.value(PictureTagEnd);
    const QString attribute = slots.value(PictureAddressAttribute);
    const QString addressEnd = slots.value(PictureAddressEnd);
    QString list;

    // A tag without its end keeps what was left of the tag before.
    QString tag;
    QString rest = description;
    for (qsizetype at = web::FindMarker(rest, marker); at >= 0;
         at = web::FindMarker(rest, marker)) {
        rest = rest.mid(at + marker.size());
        if (const qsizetype end = web::FindMarker(rest, tagEnd); end >= 0) {
            tag = rest.left(end);
        }
        QString address;
        if (const qsizetype attributeAt = web::FindMarker(tag, attribute); attributeAt >= 0) {
            tag = tag.mid(attributeAt + attribute.size());
            if (const qsizetype end = web::FindMarker(tag, addressEnd); end >= 0) {
                address = tag.left(end);
            }
        }
        AddAddress(list, address);
    }

    // An empty start marker would match forever without moving on.
    const QString start = slots.value(SecondPictureStart);
    const QString end = slots.value(SecondPictureEnd);
    rest = start.isEmpty() ? QString() : description;
    for (qsizetype at = web::FindMarker(rest, start); at >= 0; at = web::FindMarker(rest, start)) {
        rest = rest.mid(at + start.size());
        QString address;
        if (const qsizetype endAt = web::FindMarker(rest, end); endAt >= 0) {
            address = rest.left(endAt);
            const qsizetype query = address.indexOf(u'?');
            if (query >= 0) {
                address.truncate(query);
            }
        }
        AddAddress(list, address);
    }
    return list;
}

QStringList FindDescriptionPictures(const PictureRun& run, const QString& description) {
    if (run.skipDescriptionPictures) {
        return {};
    }
    const QString found = DescriptionPictureAddresses(description, run.descPictureMarker,
                                                      run.pictureHostMark, run.slots);
    const QStringList addresses = found.isEmpty() ? QStringList() : found.split(u'\t');
    if (addresses.size() > MaxDescriptionPictures) {
        qCWarning(lcCopyrun) << "a description names" << addresses.size() << "pictures; the first"
                             << MaxDescriptionPictures << "are stored, the rest stay on the web";
    }
    return addresses.mid(0, MaxDescriptionPictures);
}

int ListPictureCount(const PictureRun& run, const Product& product) {
    const QStringList pieces = ListPicturePieces(run, product);
    return static_cast<int>(
        std::count_if(pieces.begin(), pieces.end(), [](const QString& p) { return !p.isEmpty(); }));
}

QStringList StoreListPictures(const PictureRun& run, const Product& product,
                              const ShowNextPicture& showNext) {
    const QStringList pieces = ListPicturePieces(run, product);
    QStringList extensions;
    if (!pieces.isEmpty()) {
        EnsureFolder(run.pictureFolder);
    }
    for (qsizetype n = 0; n < pieces.size(); ++n) {
        const QString& piece = pieces.at(n);
        if (!piece.isEmpty()) {
            showNext();
        }
        QString extension;
        if (IsHttp(piece)) {
            if (IsPaipai(run)) {
                // The downloader puts the downloaded type in place of ".jpg".
                const QString target =
                    web::JoinPath(run.pictureFolder, PaipaiPictureBaseName(piece) + u".jpg"_s);
                extension = u'.' + web::DownloadToFile(piece, target);
            } else {
                // The row names the picture either way; one that failed is missing beside it.
                static_cast<void>(web::DownloadToFile(
                    piece, web::JoinPath(run.pictureFolder, images::ListPictureFileName(piece))));
            }
        }
        if (IsPaipai(run) && n < paipaiExtensionCount) {
            extensions.append(extension);
        }
        QCoreApplication::processEvents();
    }
    return extensions;
}

void StoreDescriptionPictures(const PictureRun& run, const QString& itemId,
                              const QStringList& addresses, Product& product,
                              const ShowNextPicture& showNext) {
    QString& description = product.cells.description;
    const QString folder = DescriptionFolder(run, product);
    if (!addresses.isEmpty()) {
        EnsureFolder(folder);
    }
    for (const QString& address : addresses) {
        showNext();
        if (!IsHttp(address)) {
            continue;
        }
        const QString target = web::JoinPath(
            folder, images::PictureFileName(address, images::PictureNameForm::DigestWithExtension));
        const QString type = DownloadDescriptionPicture(run, itemId, address, target);
        if (!type.isEmpty()) {
            const QString fileName =
                images::PictureFileName(address, images::PictureNameForm::Digest) + u'.' + type;
            description.replace(address, LocalReference(run, product, fileName));
            if (run.useWatermark) {
                // A picture that cannot be marked stays as it was downloaded.
                static_cast<void>(images::WatermarkPictureFile(
                    web::JoinPath(folder, fileName), run.watermark, run.watermarkPicture));
            }
        } else if (address.contains(run.pictureHostMark)) {
            description.replace(address, IsPaipai(run) ? QString() : PlaceholderPictureAddress());
        }
        QCoreApplication::processEvents();
    }
}

QString RemoveHostMarkedTags(const PictureRun& run, const QString& description) {
    if (run.skipDescriptionPictures || web::IsBlank(run.pictureHostMark) ||
        !description.contains(run.pictureHostMark)) {
        return description;
    }
    return StripTagsWith(description, run.pictureHostMark, LocalReferencePrefix(run));
}

QString PlaceholderPictureAddress() {
    return u"http://img01.taobaocdn.com/tps/i3/T1FHuIXcNkXXXXXXXX-16-16.png"_s;
}

} // namespace copyrun
