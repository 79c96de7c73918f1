// Handing over to the updater Parvel, fetched and checked afresh at every hand-over.
#include "upgrade/HandOver.h"

#include "release/Signature.h"
#include "upgrade/Log.h"
#include "upgrade/ProgramFiles.h"
#include "vendor/VendorServer.h"
#include "web/FileDownloader.h"
#include "web/Network.h"
#include "web/Paths.h"

#include <QFile>
#include <QProcess>
#include <filesystem>
#include <system_error>

using namespace Qt::StringLiterals;

namespace upgrade {

namespace {

// The download lands beside the updater's name and takes it only once its signature holds: the
// file started is always one just checked, whatever was in the folder before.
bool FetchUpdater(const QString& path, const QString& version) {
    const QString address = vendor::VendorAddress(vendor::CurrentVendorHosts().primary,
                                                  vendor::path::ToolFile(u"parvel.jpg"_s));
    const QString part = path + u".part"_s;
    if (web::DownloadAsSentToFile(address, part).isEmpty()) {
        return false;
    }
    QFile file(part);
    const QByteArray body = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    file.close();
    const web::Attempt signature =
        web::GetTwice(QUrl(address + u".sig"_s), web::CurrentWaitLimits().longWait);
    if (signature.shortfall() != web::Shortfall::None ||
        !release::IsSignedRelease(body, signature.body, version)) {
        qCWarning(lcUpgrade).noquote()
            << "refused" << address << "- not signed for version" << version;
        QFile::remove(part);
        return false;
    }
    if (!file.setPermissions(file.permissions() | QFile::ExeOwner | QFile::ExeGroup |
                             QFile::ExeOther)) {
        qCWarning(lcUpgrade).noquote() << "could not store" << path << "-" << file.errorString();
        QFile::remove(part);
        return false;
    }
    // Renamed over an updater already there (QFile::rename never replaces a file).
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(part.toStdU16String()),
                            std::filesystem::path(path.toStdU16String()), error);
    if (error) {
        qCWarning(lcUpgrade).noquote()
            << "could not store" << path << "-" << QString::fromStdString(error.message());
        QFile::remove(part);
        return false;
    }
    return true;
}

} // namespace

CheckResult HandOver(const QString& version, app::Frontend& frontend) {
    const QString updater = UpdaterPath();
    if (!FetchUpdater(updater, version)) {
        frontend.showMessage(u"升级失败,尝试退出软件重来"_s);
        return CheckResult::DownloadFailed;
    }
    // The updater takes the release only as the version accepted here; a start that fails is
    // only logged.
    if (!QProcess::startDetached(updater, {u"--accepted-version"_s, version},
                                 web::ProgramFolder())) {
        qCWarning(lcUpgrade).noquote() << "could not start" << updater;
    }
    return CheckResult::HandedOver;
}

} // namespace upgrade
