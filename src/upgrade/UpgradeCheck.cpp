// The two upgrade checks: at start-up against the built-in version, and on the user's request
// against the version the last upgrade recorded.
#include "upgrade/UpgradeCheck.h"

#include "release/Version.h"
#include "release/VersionRecord.h"
#include "upgrade/AnnouncedVersion.h"
#include "upgrade/HandOver.h"

using namespace Qt::StringLiterals;

namespace upgrade {

CheckResult RunStartupCheck(const vendor::VendorParameters&, app::Frontend& frontend,
                            const QString& folder) {
    const std::optional<QString> announced = FetchAnnouncedVersion();
    const std::optional<double> newest =
        announced ? release::ReadVersion(*announced) : std::nullopt;
    const std::optional<double> builtIn =
        release::ReadVersion(QString::fromUtf16(release::ProgramVersion));
    if (!newest || !builtIn || *newest <= *builtIn) {
        return CheckResult::NoUpgrade;
    }
    if (!frontend.askOkCancel(u"已有最新版本,请下载更新"_s)) {
        return CheckResult::Declined;
    }
    return HandOver(*announced, folder, frontend);
}

CheckResult RunManualCheck(const vendor::VendorParameters&, app::Frontend& frontend,
                           const QString& folder) {
    const QString announced = FetchAnnouncedVersion().value_or(QString());
    const std::optional<double> recorded =
        release::ReadVersion(release::ReadRecordedVersion(release::VersionRecordPath(folder)));
    // Without a recorded version there is nothing to compare: the upgrade runs unasked.
    if (recorded) {
        // Compared as texts, character by character.
        const QString question =
            announced > release::FormatVersion(*recorded)
                ? u"最新版本是："_s + announced + u"，需要升级，是否现在升级？"_s
                : u"现在已是最新版本："_s + announced + u"，是否需要强制升级？"_s;
        if (!frontend.askOkCancel(question)) {
            return CheckResult::Declined;
        }
    }
    return HandOver(announced, folder, frontend);
}

} // namespace upgrade
