// Handing over to the updater Parvel, fetched and checked afresh at every hand-over.
#include "upgrade/HandOver.h"

#include "release/InstallProgram.h"
#include "release/Signature.h"
#include "release/UpgradeFiles.h"
#include "release/Version.h"
#include "release/VersionRecord.h"
#include "upgrade/Log.h"
#include "upgrade/ProgramFiles.h"
#include "vendor/VendorServer.h"
#include "web/FileDownloader.h"
#include "web/Network.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryFile>

using namespace Qt::StringLiterals;

namespace upgrade {

namespace {

const QString Failed = u"升级失败,尝试退出软件重来"_s;

// Why no file can be created in folder; "" when one can.
QString WriteProblem(const QString& folder) {
    QTemporaryFile probe(folder + u"/.quillory-write-check-XXXXXX"_s);
    return probe.open() ? QString() : probe.errorString();
}

// The download lands beside the updater's name and takes it only once its signature holds: the
// file started is always one just checked, whatever was in the folder before.
bool FetchUpdater(const QString& path, const QString& version) {
    const QString address = vendor::VendorAddress(vendor::CurrentVendorHosts().primary,
                                                  vendor::path::ToolFile(u"parvel.jpg"_s));
    const QString unfinished = release::UnfinishedPath(path);
    if (web::DownloadAsSentToFile(address, unfinished).isEmpty()) {
        return false;
    }
    const web::Attempt signature =
        web::GetTwice(QUrl(address + u".sig"_s), web::CurrentWaitLimits().longWait);
    QFile file(unfinished);
    const bool isSigned = signature.shortfall() == web::Shortfall::None &&
                          file.open(QIODevice::ReadOnly) &&
                          release::IsSignedRelease(file, signature.body, version);
    file.close();
    if (!isSigned) {
        qCWarning(lcUpgrade).noquote()
            << "refused" << address << "- not signed for version" << version;
        QFile::remove(unfinished);
        return false;
    }
    return release::InstallProgram(unfinished, path);
}

} // namespace

CheckResult HandOver(const QString& version, const QString& folder, app::Frontend& frontend) {
    // No upgrade goes back, whatever the user answered.
    if (!release::MayInstall(version,
                             release::ReadRecordedVersion(release::VersionRecordPath(folder)))) {
        qCWarning(lcUpgrade).noquote() << "refused version" << version << "- older than installed";
        frontend.showMessage(Failed);
        return CheckResult::Failed;
    }
    if (const QString problem = WriteProblem(folder); !problem.isEmpty()) {
        frontend.showMessage(u"升级失败,程序所在的文件夹不能写入：%1（%2）"_s.arg(folder, problem));
        return CheckResult::Failed;
    }
    const QString updater = UpdaterPath(folder);
    if (!FetchUpdater(updater, version)) {
        frontend.showMessage(Failed);
        return CheckResult::Failed;
    }
    // The updater takes the release only as the version accepted here, and replaces this program
    // only once it has ended. A start that fails is only logged.
    const QStringList arguments{u"--accepted-version"_s, version, u"--wait-for-process"_s,
                                QString::number(QCoreApplication::applicationPid())};
    if (!QProcess::startDetached(updater, arguments, folder)) {
        qCWarning(lcUpgrade).noquote() << "could not start" << updater;
    }
    return CheckResult::HandedOver;
}

} // namespace upgrade
