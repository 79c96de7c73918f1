// What a copy run has handled and what it leaves: an earlier run's records, the products not
// handled, and the lists they go to when a run stops.
#include "copyrun/RunRecords.h"

#include "copyrun/Log.h"
#include "urls/UrlEntry.h"
#include "urls/UrlFile.h"
#include "web/TextMarkers.h"

#include <QFile>
#include <limits>

using namespace Qt::StringLiterals;

namespace copyrun {

EarlierRun ReadEarlierRun(const RunFolders& folders) {
    EarlierRun earlier;
    // Whether the file could be read; its products count as handled.
    const auto read = [&earlier](const QString& path, int& count) {
        const urls::UrlFileValues values = urls::ReadUrlFile(path, std::numeric_limits<int>::max());
        for (const QString& value : values.kept) {
            earlier.handled.insert(urls::ItemIdOfUrlValue(value));
            ++count;
        }
        return values.read;
    };
    earlier.copiedRecordRead = read(folders.copiedList, earlier.copied);
    // A failure list that cannot be read only means its products are tried again.
    static_cast<void>(read(folders.failureList, earlier.failed));
    return earlier;
}

QStringList UnhandledIds(const urls::UrlList& list, int next, const EarlierRun& earlier) {
    QStringList ids;
    for (int i = next; i < list.count(); ++i) {
        const QString id = web::TrimBlanks(urls::EntryId(list.entry(i)));
        if (!earlier.handled.contains(id)) {
            ids.append(id);
        }
    }
    return ids;
}

void ListAfterFailedWrite(const QStringList& ids, RunOutput& output, CopyRunSummary& summary) {
    summary.unhandled = static_cast<int>(ids.size());
    for (const QString& id : ids) {
        summary.unlisted += output.writeFailure(id, u"下载停止时还没有处理"_s) ? 0 : 1;
    }
}

void ListAfterStop(const QStringList& ids, const RunFolders& folders, CopyRunSummary& summary) {
    summary.unhandled = static_cast<int>(ids.size());
    QStringList lines;
    for (const QString& id : ids) {
        lines.append(urls::UrlFileLine(id));
    }
    if (!urls::WriteUrlFile(folders.remainingList, lines)) {
        summary.unlisted = summary.unhandled;
        ForgetRemaining(folders);
    }
}

void ForgetRemaining(const RunFolders& folders) {
    QFile list(folders.remainingList);
    if (list.exists() && !list.remove()) {
        qCWarning(lcCopyrun).noquote()
            << "could not remove" << list.fileName() << "-" << list.errorString();
    }
}

} // namespace copyrun
