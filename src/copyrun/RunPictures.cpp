// Storing one product's pictures during a copy run: the list pictures, the description pictures
// with the description pointed at the stored files, and the tags that carry the picture host mark.
#include "copyrun/RunPictures.h"

#include "copyrun/DescriptionAdjustments.h"
#include "images/PictureFileName.h"
#include "images/WatermarkPictureFile.h"
#include "shop/Md5.h"
#include "web/FileDownloader.h"
#include "web/PageFetcher.h"
#include "web/Paths.h"
#include "web/TextMarkers.h"

#include <QCoreApplication>
#include <QDir>

using namespace Qt::StringLiterals;

namespace copyrun {

namespace {

constexpr int tagEndSlot = 29;
constexpr int addressAttributeSlot = 30;
constexpr int addressEndSlot = 31;
constexpr int backgroundStartSlot = 32;
constexpr int backgroundEndSlot = 33;
constexpr int paipaiExtensionCount = 6;

const QString taobaoItemPage = u"http://item.taobao.com/item.htm?id="_s;

// Adds address unless it is empty or already part of the list.
void AddAddress(QString& list, const QString& address) {
    if (address.isEmpty() || list.contains(address)) {
        return;
    }
    list += list.isEmpty() ? address : u'\t' + address;
}

// The text after the first occurrence of marker in text; "" when it does not occur.
QString After(const QString& text, const QString& marker) {
    const qsizetype at = web::FindMarker(text, marker);
    return at < 0 ? QString() : text.mid(at + marker.size());
}

bool IsHttp(const QString& address) {
    return web::TrimBlanks(address).startsWith(u"http://"_s);
}

void EnsureFolder(const QString& folder) {
    if (!QFileInfo::exists(folder)) {
        QDir().mkpath(folder);
    }
}

// The pieces the list pictures are stored from, in picture-column order; empty ones only count
// when they are not empty.
QStringList ListPicturePieces(const PictureRun& run, const Product& product) {
    if (run.format == app::OutputFormat::Paipai) {
        return product.cells.mainPictures.split(u';');
    }
    return product.downloadList;
}

} // namespace

QString DescriptionPictureAddresses(const QString& description, const QString& marker,
                                    const QString& mark, const QStringList& slots) {
    if (web::IsBlank(description) || web::IsBlank(marker) || web::IsBlank(mark)) {
        return {};
    }
    const QString tagEnd = slots.value(tagEndSlot);
    const QString attribute = slots.value(addressAttributeSlot);
    const QString addressEnd = slots.value(addressEndSlot);
    QString list;

    QString tag;
    QString rest = description;
    for (qsizetype at = web::FindMarker(rest, marker); at >= 0;
         at = web::FindMarker(rest, marker)) {
        rest = rest.mid(at + marker.size());
        if (web::FindMarker(rest, tagEnd) >= 0) {
            tag = rest.left(web::FindMarker(rest, tagEnd));
        }
        QString address;
        if (web::FindMarker(tag, attribute) >= 0) {
            tag = After(tag, attribute);
            if (web::FindMarker(tag, addressEnd) >= 0) {
                address = tag.left(web::FindMarker(tag, addressEnd));
            }
        }
        AddAddress(list, address);
    }

    // An empty start marker would match forever without moving on.
    const QString start = slots.value(backgroundStartSlot);
    const QString end = slots.value(backgroundEndSlot);
    rest = start.isEmpty() ? QString() : description;
    for (qsizetype at = web::FindMarker(rest, start); at >= 0; at = web::FindMarker(rest, start)) {
        rest = rest.mid(at + start.size());
        QString address;
        if (web::FindMarker(rest, end) >= 0) {
            address = rest.left(web::FindMarker(rest, end));
            address.truncate(address.contains(u'?') ? address.indexOf(u'?') : address.size());
        }
        AddAddress(list, address);
    }
    return list;
}

QString PlaceholderPictureAddress() {
    return u"http://img01.taobaocdn.com/tps/i3/T1FHuIXcNkXXXXXXXX-16-16.png"_s;
}

namespace {

class PictureStore {
public:
    PictureStore(const PictureRun& run, const QString& itemId, Product& product,
                 const PictureProgress& progress)
        : m_run(run), m_itemId(itemId), m_product(product), m_progress(progress) {}

    QStringList store() {
        const QStringList pieces = ListPicturePieces(m_run, m_product);
        QStringList addresses;
        if (!m_run.skipDescriptionPictures) {
            const QString found =
                DescriptionPictureAddresses(m_product.cells.description, m_run.descPictureMarker,
                                            m_run.pictureHostMark, m_run.slots);
            addresses = found.isEmpty() ? QStringList() : found.split(u'\t');
        }
        m_total = static_cast<int>(std::count_if(pieces.begin(), pieces.end(),
                                                 [](const QString& p) { return !p.isEmpty(); }) +
                                   addresses.size());

        const QStringList extensions = storeListPictures(pieces);
        storeDescriptionPictures(addresses);
        removeHostMarkedTags();
        return extensions;
    }

private:
    void showNext() { m_progress(++m_number, m_total); }

    QStringList storeListPictures(const QStringList& pieces) {
        QStringList extensions;
        if (!pieces.isEmpty()) {
            EnsureFolder(m_run.pictureFolder);
        }
        const bool paipai = m_run.format == app::OutputFormat::Paipai;
        for (qsizetype n = 0; n < pieces.size(); ++n) {
            const QString& piece = pieces.at(n);
            if (!piece.isEmpty()) {
                showNext();
            }
            QString extension;
            if (IsHttp(piece)) {
                const QString digest = shop::Md5Hex(piece).toLower();
                if (paipai) {
                    const QString target =
                        web::JoinPath(m_run.pictureFolder, u'{' + digest + u"}.jpg"_s);
                    extension = u'.' + web::DownloadToFile(piece, target);
                } else {
                    web::DownloadToFile(piece, web::JoinPath(m_run.pictureFolder,
                                                             images::ListPictureFileName(piece)));
                }
            }
            if (paipai && n < paipaiExtensionCount) {
                extensions.append(extension);
            }
            QCoreApplication::processEvents();
        }
        return extensions;
    }

    QString descriptionFolder() const {
        return m_run.format == app::OutputFormat::Paipai
                   ? m_run.pictureFolder
                   : web::JoinPath(m_run.pictureFolder, m_product.titleFolderName);
    }

    // Downloads one description picture; the Taobao format tries twice more.
    QString download(const QString& address, const QString& target) const {
        QString type = web::DownloadToFile(address, target);
        if (type.isEmpty() && m_run.format == app::OutputFormat::TaobaoAssistant) {
            web::ResolveFinalAddress(taobaoItemPage + m_itemId); // the result is not needed
            type = web::DownloadToFile(address, target);
            if (type.isEmpty()) {
                type = web::DownloadToFile(web::ResolveFinalAddress(address), target);
            }
        }
        return type;
    }

    QString localReference(const QString& fileName) const {
        if (m_run.format == app::OutputFormat::Paipai) {
            return web::JoinPath(m_run.pictureFolder, fileName);
        }
        return u"FILE:///"_s + m_run.csvFolder + u'/' + m_run.pictureFolderName + u'/' +
               m_product.titleFolderName + u'/' + fileName;
    }

    void storeDescriptionPictures(const QStringList& addresses) {
        QString& description = m_product.cells.description;
        if (!addresses.isEmpty()) {
            EnsureFolder(descriptionFolder());
        }
        for (const QString& address : addresses) {
            showNext();
            if (!IsHttp(address)) {
                continue;
            }
            const QString target = web::JoinPath(
                descriptionFolder(),
                images::PictureFileName(address, images::PictureNameForm::DigestWithExtension));
            const QString type = download(address, target);
            const QString fileName =
                images::PictureFileName(address, images::PictureNameForm::Digest) + u'.' + type;
            if (!type.isEmpty()) {
                description.replace(address, localReference(fileName));
                if (m_run.useWatermark) {
                    images::WatermarkPictureFile(web::JoinPath(descriptionFolder(), fileName),
                                                 m_run.watermark, m_run.watermarkPicture);
                }
            } else if (address.contains(m_run.pictureHostMark)) {
                description.replace(address, m_run.format == app::OutputFormat::Paipai
                                                 ? QString()
                                                 : PlaceholderPictureAddress());
            }
            QCoreApplication::processEvents();
        }
    }

    void removeHostMarkedTags() {
        QString& description = m_product.cells.description;
        if (!m_run.skipDescriptionPictures && !web::IsBlank(m_run.pictureHostMark) &&
            description.contains(m_run.pictureHostMark)) {
            description = StripTagsWith(description, m_run.pictureHostMark);
        }
    }

    const PictureRun& m_run;
    const QString& m_itemId;
    Product& m_product;
    const PictureProgress& m_progress;
    int m_total = 0;
    int m_number = 0;
};

} // namespace

QStringList StoreProductPictures(const PictureRun& run, const QString& itemId, Product& product,
                                 const PictureProgress& progress) {
    return PictureStore(run, itemId, product, progress).store();
}

} // namespace copyrun
