// One upgrade of Quillory in its folder, headless.
#include "updater/Upgrade.h"

#include "release/ExecutableNames.h"
#include "release/Version.h"
#include "release/VersionRecord.h"
#include "updater/AnnouncedVersion.h"
#include "updater/CopyProgram.h"
#include "updater/Fetch.h"
#include "updater/ProgramExit.h"
#include "updater/ProgramFolder.h"
#include "updater/SignedDownload.h"
#include "updater/StopRequest.h"

using namespace Qt::StringLiterals;

namespace updater {

QString OutcomeMessage(UpgradeOutcome outcome) {
    switch (outcome) {
    case UpgradeOutcome::DownloadFailed:
        return u"下载失败"_s;
    case UpgradeOutcome::StillRunning:
        return u"软件仍在运行，无法替换，请关闭软件后再点击升级"_s;
    case UpgradeOutcome::Installed:
    case UpgradeOutcome::NotReplaced:
    case UpgradeOutcome::Stopped:
        break;
    }
    return {};
}

UpgradeOutcome Upgrade(const UpgradeRequest& request) {
    // The version comes first: the download is taken only as the version it was signed for. The
    // version Quillory accepted holds even when the version file now says another: a server
    // that answered the two programs differently could otherwise install an older release.
    const QString version =
        request.acceptedVersion.isEmpty() ? FetchAnnouncedVersion() : request.acceptedVersion;
    const QString backup = InFolder(request.folder, QString::fromUtf16(release::BackupFileName));
    // No upgrade goes back, and nothing is fetched for one that would.
    const QString recorded =
        release::ReadRecordedVersion(release::VersionRecordPath(request.folder));
    if (StopRequested()) {
        return UpgradeOutcome::Stopped;
    }
    if (!release::MayInstall(version, recorded) || !FetchSignedProgram(version, backup)) {
        return StopRequested() ? UpgradeOutcome::Stopped : UpgradeOutcome::DownloadFailed;
    }
    if (!WaitForExit(request.quilloryProcess, CurrentWaitLimits().programExit)) {
        return StopRequested() ? UpgradeOutcome::Stopped : UpgradeOutcome::StillRunning;
    }
    if (StopRequested()) {
        return UpgradeOutcome::Stopped;
    }
    // The copy fails while the old executable cannot be replaced; the backup stays for the
    // next click, which downloads again.
    if (!CopyProgramOver(backup,
                         InFolder(request.folder, QString::fromUtf16(release::ProgramFileName)))) {
        return UpgradeOutcome::NotReplaced;
    }
    // A record that cannot be written does not undo the upgrade.
    static_cast<void>(
        release::WriteVersionRecord(release::VersionRecordPath(request.folder), version));
    return UpgradeOutcome::Installed;
}

} // namespace updater
