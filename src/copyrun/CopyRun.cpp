// The copy run: every entry of the product list becomes a line of the upload file, its pictures
// files beside it, or a line of the failure list.
#include "copyrun/CopyRun.h"

#include "copyrun/DescriptionAdjustments.h"
#include "copyrun/PaipaiCsv.h"
#include "copyrun/ProductAssembly.h"
#include "copyrun/ProductLookAhead.h"
#include "copyrun/RunEndTexts.h"
#include "copyrun/RunOutput.h"
#include "copyrun/RunPictures.h"
#include "copyrun/RunRecords.h"
#include "images/WatermarkPicture.h"
#include "item/VerificationPage.h"
#include "urls/UrlEntry.h"
#include "vendor/VendorServer.h"
#include "web/Network.h"
#include "web/PageFetcher.h"
#include "web/TextMarkers.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <optional>

using namespace Qt::StringLiterals;

namespace copyrun {

namespace {

// A run parameter: the whole answer of a vendor page, untrimmed; "" when it does not answer.
QString FetchRunParameter(const QString& path) {
    const QString query = u"?it="_s + QString::number(QRandomGenerator::global()->bounded(1000000));
    return web::FetchPage(vendor::VendorAddress(vendor::CurrentVendorHosts().primary, path + query),
                          web::WaitMode::Long);
}

bool IsHandled(const QString& entry, const EarlierRun& earlier) {
    return earlier.handled.contains(web::TrimBlanks(urls::EntryId(entry)));
}

// The next two entries a run copies after entry number index, or fewer at the end.
QStringList EntriesAfter(const urls::UrlList& list, int index, const EarlierRun& earlier) {
    QStringList entries;
    for (int n = index + 1; n < list.count() && entries.size() < 2; ++n) {
        if (const QString entry = list.entry(n); !IsHandled(entry, earlier)) {
            entries.append(entry);
        }
    }
    return entries;
}

// What the run stores every product's pictures with, but for the two run parameters.
PictureRun PictureRunFor(const CopyRunSettings& settings, CopyRunSummary& summary) {
    const RunFolders& folders = summary.folders;
    const app::RunOptions& options = settings.options;
    PictureRun run;
    run.format = options.outputFormat;
    run.pictureFolder = folders.pictureFolder;
    run.pictureFolderName = folders.pictureFolderName;
    run.csvFolder = folders.csvFolder;
    run.slots = settings.vendor.slots;
    run.skipDescriptionPictures = options.skipDescriptionPictures;
    run.useWatermark = options.useWatermark;
    run.watermark = settings.watermark;
    run.connections = settings.connections;
    if (options.useWatermark) {
        run.watermarkPicture = settings.watermarkPicture.isNull()
                                   ? images::WatermarkPictureFor(settings.watermark)
                                   : settings.watermarkPicture;
        run.lastMarkedPicture = &summary.lastMarkedPicture;
    }
    return run;
}

// One product from its entry to its line in the upload file or in the failure list.
class ProductCopy {
public:
    ProductCopy(const CopyRunSettings& settings, const PictureRun& pictures, RunOutput& output,
                CopyRunSummary& summary, app::Frontend& frontend)
        : m_settings(settings), m_pictures(pictures), m_output(output), m_summary(summary),
          m_frontend(frontend), m_lookAhead(pictures.connections > 1, pictures) {}

    /// Copies entry number index, whose progress text is entryProgress; false when a write
    /// failed, JD blocked the run or could not be reached (then blocked() or unreachable() is
    /// true and the entry is not handled). A product whose item page got no answer waits
    /// (firstUnanswered()) until an item page answers, when it is listed as failed. The reads
    /// of the first of nextEntries (the next two entries the run copies, or fewer), then its
    /// first pictures and the reads of the second go out while this one's pictures download.
    bool copy(int index, const QString& entry, const QStringList& nextEntries,
              const QString& entryProgress) {
        const app::RunOptions& options = m_settings.options;
        // The product's reads that do not wait for each other go out together; with one
        // connection every request waits for the one before.
        ProductSources sources = sourcesOf(entry);
        sources.ahead = m_lookAhead.startProduct(sources);
        Product product = m_lookAhead.readContent(sources);
        if (item::IsVerificationPage(product.page)) {
            // Every later item page would be the same: the products wait for another run.
            m_blocked = true;
            return false;
        }
        if (web::IsUnanswered(product.pageShortfall)) {
            m_unanswered.append({index, entry, FailureReason(product)});
            m_unreachable = m_unanswered.size() >= UnansweredProductsToStop;
            return !m_unreachable;
        }
        if (!listUnanswered()) {
            return false;
        }
        if (!nextEntries.isEmpty()) {
            m_lookAhead.sendNext(sourcesOf(nextEntries.first()),
                                 nextEntries.size() > 1
                                     ? std::optional<ProductSources>(sourcesOf(nextEntries.at(1)))
                                     : std::nullopt);
        }

        // List pictures first, then description pictures, numbered together.
        const int pictureTotal = m_lookAhead.pictures(sources, product).total();
        int pictureNumber = 0;
        const ShowNextPicture showNext = [&] {
            m_frontend.setPictureCount(pictureNumber, pictureTotal);
            m_frontend.setProgress(
                entryProgress +
                u"，共需下载%1张图片，正在下载第%2张"_s.arg(pictureTotal).arg(++pictureNumber));
        };
        const QStringList pictureExtensions = m_lookAhead.storePictures(product, showNext);
        m_frontend.setPictureCount(0, 0);
        QString& description = product.cells.description;
        description = RemoveHostMarkedTags(m_pictures, description);
        description = RemoveJdLinks(description, options, m_settings.vendor.slots,
                                    LocalReferencePrefix(m_pictures));

        ReadProductDetails(sources, product);

        if (options.outputFormat == app::OutputFormat::Paipai) {
            // Also for a product that then fails; one that cannot be made leaves the row naming
            // a missing file.
            static_cast<void>(WritePaipaiDescription(m_pictures.pictureFolder,
                                                     product.titleFolderName, description));
        }
        if (const QString reason = FailureReason(product); !reason.isEmpty()) {
            return listFailure(entry, reason);
        }
        // Copied means its line is in the upload file.
        const bool written = m_output.writeProduct(sources.id, product, pictureExtensions);
        m_summary.copied += written ? 1 : 0;
        return written;
    }

    /// Lists the products waiting since their item page got no answer as failed, once a later
    /// item page has answered or the run has reached its end; false when a write failed (the
    /// products not listed still wait).
    bool listUnanswered() {
        while (!m_unanswered.isEmpty()) {
            const Unanswered& first = m_unanswered.first();
            if (!listFailure(first.entry, first.reason)) {
                return false;
            }
            m_unanswered.removeFirst();
        }
        return true;
    }

    /// The entry number of the first product still waiting after an item page without answer.
    std::optional<int> firstUnanswered() const {
        return m_unanswered.isEmpty() ? std::nullopt
                                      : std::optional<int>(m_unanswered.first().index);
    }

    bool blocked() const { return m_blocked; }
    bool unreachable() const { return m_unreachable; }

private:
    struct Unanswered {
        int index;
        QString entry;
        QString reason;
    };

    ProductSources sourcesOf(const QString& entry) const {
        return {urls::EntryId(entry),   web::CleanField(urls::EntryName(entry)),
                m_settings.options,     m_settings.vendor,
                m_settings.credentials, m_settings.replacements};
    }

    // Failed means its address is in the failure list.
    bool listFailure(const QString& entry, const QString& reason) {
        m_frontend.reportFailure(entry, reason);
        const bool listed = m_output.writeFailure(urls::EntryId(entry), reason);
        m_summary.failed += listed ? 1 : 0;
        return listed;
    }

    const CopyRunSettings& m_settings;
    const PictureRun& m_pictures;
    RunOutput& m_output;
    CopyRunSummary& m_summary;
    app::Frontend& m_frontend;
    ProductLookAhead m_lookAhead;
    QList<Unanswered> m_unanswered; ///< the item pages in a row that got no answer
    bool m_blocked = false;
    bool m_unreachable = false;
};

} // namespace

CopyRunSummary CopyRun(urls::UrlList& list, const CopyRunSettings& settings,
                       app::Frontend& frontend) {
    const app::RunOptions& options = settings.options;
    CopyRunSummary summary;
    const QString problem = StartRefusal(list.count(), options.csvPath);
    if (!problem.isEmpty()) {
        frontend.showMessage(problem);
        summary.notStarted = NotStarted::CsvPath;
        return summary;
    }
    summary.folders = RunFoldersFor(options.csvPath);
    if (!QFileInfo::exists(summary.folders.pictureFolder)) {
        QDir().mkpath(summary.folders.pictureFolder);
    }
    frontend.setBusy(app::Command::CopyRun, true);

    const EarlierRun earlier = settings.resume ? ReadEarlierRun(summary.folders) : EarlierRun();
    RunOutput output(options);
    const std::optional<int> copiedRows =
        earlier.copiedRecordRead ? std::optional<int>(earlier.copied) : std::nullopt;
    summary.started = settings.resume ? output.resume(summary.folders, copiedRows)
                                      : output.create(summary.folders);
    summary.notStarted = summary.started ? NotStarted::No : NotStarted::FilesNotMade;
    if (summary.started) {
        frontend.setProgress(u"开始下载商品内容..."_s);
        frontend.setProgressCount(0, list.count());
        PictureRun pictures = PictureRunFor(settings, summary);
        const QString& serverFolder = settings.vendor.serverFolder;
        pictures.descPictureMarker =
            FetchRunParameter(vendor::path::DescriptionPictureMarker(serverFolder));
        pictures.pictureHostMark = FetchRunParameter(vendor::path::PictureHostMark(serverFolder));
        ProductCopy product(settings, pictures, output, summary, frontend);
        summary.total = list.count();
        summary.copied = earlier.copied;
        summary.failed = earlier.failed;
        int next = 0;
        for (; next < summary.total && !summary.stopped; ++next) {
            const QString entry = list.entry(next);
            if (IsHandled(entry, earlier)) {
                continue;
            }
            list.setSelected(next, true);
            frontend.selectEntry(next);
            const QString entryProgress =
                u"共%1件商品，正在下载第%2件商品"_s.arg(summary.total).arg(next + 1);
            frontend.setProgress(entryProgress);
            frontend.setProgressCount(next, summary.total);
            if (!product.copy(next, entry, EntriesAfter(list, next, earlier), entryProgress)) {
                summary.blocked = product.blocked();
                summary.unreachable = product.unreachable();
                summary.stopped = summary.blocked || summary.unreachable;
                break;
            }
            summary.stopped = frontend.stopRequested();
        }
        // Item pages without an answer at the end of the list were the products' own fault;
        // after a stop they wait for the next run with the products after them.
        if (next == summary.total && !summary.stopped) {
            static_cast<void>(product.listUnanswered()); // those not listed are handled below
        }
        next = product.firstUnanswered().value_or(next);
        const QStringList unhandled = UnhandledIds(list, next, earlier);
        summary.completed = unhandled.isEmpty();
        if (summary.stopped && !summary.completed) {
            ListAfterStop(unhandled, summary.folders, summary);
        } else {
            ForgetRemaining(summary.folders);
            if (!summary.completed) {
                ListAfterFailedWrite(unhandled, output, summary);
            }
        }
    }
    output.close();
    frontend.setProgressCount(0, 0);
    frontend.setPictureCount(0, 0);

    frontend.setBusy(app::Command::CopyRun, false);
    if (summary.completed) {
        ShowEnd(summary, frontend);
    } else if (summary.started) {
        ShowStop(summary, output, frontend);
    } else {
        const QString notStarted = settings.resume
                                       ? u"无法接着上次的复制继续：%1（%2），下载没有开始"_s
                                       : u"无法创建文件%1（%2），下载没有开始"_s;
        frontend.showMessage(notStarted.arg(output.failedPath(), output.failure()));
    }
    return summary;
}

} // namespace copyrun
