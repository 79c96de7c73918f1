// What a copy run has handled and what it leaves: an earlier run's records, the products not
// handled, and the lists they go to when a run stops.
#pragma once

#include "copyrun/CopyRun.h"
#include "copyrun/RunOutput.h"

#include <QSet>
#include <QString>
#include <QStringList>

namespace copyrun {

/// The products an earlier run of the same upload file handled, by item id, and how many of them
/// it copied and how many failed.
struct EarlierRun {
    QSet<QString> handled;
    int copied = 0;
    int failed = 0;
    bool copiedRecordRead = false; ///< false when the copied record could not be opened
};

/// What the copied record and the failure list of folders hold.
EarlierRun ReadEarlierRun(const RunFolders& folders);

/// The ids of the entries from next on that no run has handled.
QStringList UnhandledIds(const urls::UrlList& list, int next, const EarlierRun& earlier);

/// A failed write stopped the run: the products not handled go to the failure list, so that
/// nothing the user asked for is lost.
void ListAfterFailedWrite(const QStringList& ids, RunOutput& output, CopyRunSummary& summary);

/// The user stopped the run, or JD blocked it or could not be reached: the products not handled
/// go to the remaining list, in place of what it held (which goes when the list cannot be
/// written).
void ListAfterStop(const QStringList& ids, const RunFolders& folders, CopyRunSummary& summary);

/// The run left nothing for the remaining list: the list of an earlier stop goes, so that it is
/// not imported and its products copied twice.
void ForgetRemaining(const RunFolders& folders);

} // namespace copyrun
