// Storing one product's pictures during a copy run: the list pictures, the description pictures
// with the description pointed at the stored files, and the tags that carry the picture host mark.
#include "copyrun/RunPictures.h"

#include "copyrun/DescriptionAdjustments.h"
#include "copyrun/Log.h"
#include "copyrun/PaipaiCsv.h"
#include "images/PictureFileName.h"
#include "images/WatermarkPictureFile.h"
#include "vendor/ParameterSlots.h"
#include "web/DownloadQueue.h"
#include "web/FileDownloader.h"
#include "web/PageFetcher.h"
#include "web/Paths.h"
#include "web/TextMarkers.h"

#include <QDir>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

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

QStringList AllListPicturePieces(const PictureRun& run, const Product& product) {
    return IsPaipai(run) ? product.cells.mainPictures.split(u';') : product.downloadList;
}

QStringList ListPicturePieces(const PictureRun& run, const Product& product) {
    return AllListPicturePieces(run, product).mid(0, MaxListPictures);
}

QString DescriptionFolder(const PictureRun& run, const Product& product) {
    return IsPaipai(run) ? run.pictureFolder
                         : web::JoinPath(run.pictureFolder, product.titleFolderName);
}

// The two tries a Taobao-format description picture gets after its download failed. They wait
// for the network themselves, so they run with no other download in flight.
QString RetryDescriptionPicture(const QString& itemId, const QString& address,
                                const QString& target) {
    web::ResolveFinalAddress(taobaoItemPage + itemId); // the result is not needed
    const QString type = web::DownloadPictureToFile(address, target);
    return type.isEmpty() ? web::DownloadPictureToFile(web::ResolveFinalAddress(address), target)
                          : type;
}

// Counts one product's pictures as they end, whatever order they end in, between begin() and
// end(). Those that end before (no download to wait for) are shown as it begins.
class PictureProgress {
public:
    explicit PictureProgress(int total) : m_total(total) {}
    void begin(const ShowNextPicture& showNext) {
        m_showNext = &showNext;
        if (m_total > 0) {
            showNext();
        }
        const int endedBefore = std::exchange(m_ended, 0);
        for (int n = 0; n < endedBefore; ++n) {
            ended();
        }
    }
    void ended() {
        if (++m_ended < m_total && m_showNext) {
            (*m_showNext)();
        }
    }
    void end() { m_showNext = nullptr; }
    int total() const { return m_total; }

private:
    int m_total;
    int m_ended = 0;
    const ShowNextPicture* m_showNext = nullptr;
};

// The downloaded type of each picture by its place in the list: "" when it failed, nothing when
// no download was tried.
using PictureTypes = std::vector<std::optional<QString>>;

// Queues the list pictures; their types fill types.
void QueueListPictures(web::DownloadQueue& queue, const PictureRun& run, const QStringList& pieces,
                       PictureProgress& progress, PictureTypes& types) {
    types.resize(pieces.size());
    for (qsizetype n = 0; n < pieces.size(); ++n) {
        const QString& piece = pieces.at(n);
        if (!IsHttp(piece)) {
            if (!piece.isEmpty()) {
                progress.ended();
            }
            continue;
        }
        // Paipai: the downloader puts the downloaded type in place of ".jpg". Taobao: the row
        // names the picture either way; one that failed is missing beside it.
        const QString target =
            IsPaipai(run)
                ? web::JoinPath(run.pictureFolder, PaipaiPictureBaseName(piece) + u".jpg"_s)
                : web::JoinPath(run.pictureFolder, images::ListPictureFileName(piece));
        queue.add(piece, target, web::StoreRule::ByTarget,
                  [&types, &progress, n](const QString& result) {
                      types[n] = result;
                      progress.ended();
                  });
    }
}

// Queues the description pictures; their types fill types.
void QueueDescriptionPictures(web::DownloadQueue& queue, const PictureRun& run,
                              const QString& itemId, const QStringList& addresses,
                              const QString& folder, PictureProgress& progress,
                              PictureTypes& types) {
    types.resize(addresses.size());
    for (qsizetype n = 0; n < addresses.size(); ++n) {
        const QString& address = addresses.at(n);
        if (!IsHttp(address)) {
            progress.ended();
            continue;
        }
        const QString target = web::JoinPath(
            folder, images::PictureFileName(address, images::PictureNameForm::DigestWithExtension));
        queue.add(
            address, target, web::StoreRule::PictureOnly,
            [&queue, &run, &itemId, &types, &progress, n, address, target](const QString& type) {
                if (type.isEmpty() && !IsPaipai(run)) {
                    queue.runNext([&itemId, &types, &progress, n, address, target] {
                        types[n] = RetryDescriptionPicture(itemId, address, target);
                        progress.ended();
                    });
                    return;
                }
                types[n] = type;
                progress.ended();
            });
    }
}

// How the description refers to a stored description picture.
QString LocalReference(const PictureRun& run, const Product& product, const QString& fileName) {
    if (IsPaipai(run)) {
        return web::JoinPath(run.pictureFolder, fileName);
    }
    return LocalReferencePrefix(run) + product.titleFolderName + QDir::separator() + fileName;
}

} // namespace

QString LocalReferencePrefix(const PictureRun& run) {
    if (IsPaipai(run)) {
        return run.pictureFolder;
    }
    // The upload tool reads the picture's path in the system's own form.
    return u"FILE:///"_s + run.csvFolder + QDir::separator() + run.pictureFolderName +
           QDir::separator();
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

struct ProductPictures::Queued {
    Queued(int total, int connections) : progress(total), queue(connections) {}
    PictureProgress progress;
    PictureTypes listTypes;
    PictureTypes descriptionTypes;
    web::DownloadQueue queue; // last: its callbacks use what is above
};

ProductPictures::ProductPictures(const PictureRun& run, const QString& itemId,
                                 const Product& product)
    : m_run(run), m_itemId(itemId),
      m_descriptionAddresses(FindDescriptionPictures(run, product.cells.description)),
      m_descriptionFolder(DescriptionFolder(run, product)),
      m_queued(std::make_unique<Queued>(ListPictureCount(run, product) +
                                            static_cast<int>(m_descriptionAddresses.size()),
                                        run.connections)) {
    if (const qsizetype named = AllListPicturePieces(run, product).size();
        named > MaxListPictures) {
        qCWarning(lcCopyrun) << "a product names" << named << "list pictures; the first"
                             << MaxListPictures << "are stored";
    }
    Queued& queued = *m_queued;
    QueueListPictures(queued.queue, run, ListPicturePieces(run, product), queued.progress,
                      queued.listTypes);
    QueueDescriptionPictures(queued.queue, run, m_itemId, m_descriptionAddresses,
                             m_descriptionFolder, queued.progress, queued.descriptionTypes);
}

ProductPictures::~ProductPictures() = default;

int ProductPictures::total() const {
    return m_queued->progress.total();
}

void ProductPictures::lendIdleConnectionsTo(ProductPictures* next) {
    m_queued->queue.lendIdleConnectionsTo(next ? &next->m_queued->queue : nullptr);
}

QStringList ProductPictures::store(Product& product, const ShowNextPicture& showNext) {
    Queued& queued = *m_queued;
    // The folders as the pictures are stored: a product the run never reaches leaves none.
    if (!queued.listTypes.empty()) { // one for each list piece
        EnsureFolder(m_run.pictureFolder);
    }
    if (!m_descriptionAddresses.isEmpty()) {
        EnsureFolder(m_descriptionFolder);
    }
    queued.progress.begin(showNext);
    queued.queue.run();
    queued.progress.end();

    // In the order of the list, as the description must not depend on the order of the answers.
    QString& description = product.cells.description;
    for (qsizetype n = 0; n < m_descriptionAddresses.size(); ++n) {
        if (!queued.descriptionTypes[n]) {
            continue;
        }
        const QString& address = m_descriptionAddresses.at(n);
        const QString& type = *queued.descriptionTypes[n];
        if (!type.isEmpty()) {
            const QString fileName =
                images::PictureFileName(address, images::PictureNameForm::Digest) + u'.' + type;
            description.replace(address, LocalReference(m_run, product, fileName));
            if (m_run.useWatermark) {
                // A picture that cannot be marked stays as it was downloaded.
                static_cast<void>(images::WatermarkPictureFile(
                    web::JoinPath(m_descriptionFolder, fileName), m_run.watermark,
                    m_run.watermarkPicture, m_run.lastMarkedPicture));
            }
        } else if (address.contains(m_run.pictureHostMark)) {
            description.replace(address, IsPaipai(m_run) ? QString() : PlaceholderPictureAddress());
        }
    }

    QStringList extensions;
    if (IsPaipai(m_run)) {
        const PictureTypes& types = queued.listTypes;
        for (qsizetype n = 0; n < qMin<qsizetype>(paipaiExtensionCount, types.size()); ++n) {
            extensions.append(types[n] ? u'.' + *types[n] : QString());
        }
    }
    return extensions;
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
