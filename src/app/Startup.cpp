// What the program does when its window loads.
#include "app/Startup.h"

#include "release/UpgradeFiles.h"
#include "release/Version.h"
#include "vendor/VendorServer.h"
#include "web/FileDownloader.h"
#include "web/Paths.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace app {

namespace {

// Stores the vendor's picture under its own name in the program folder, whatever picture type it
// turns out to be: the names the program looks for later are fixed.
void StoreMissingPicture(const QString& name) {
    const QString path = web::ProgramFile(name);
    if (web::FileExists(path)) {
        return;
    }
    const QString download = path + u".download"_s;
    const QString address =
        vendor::VendorAddress(vendor::CurrentVendorHosts().primary, vendor::path::ToolFile(name));
    const QString type = web::DownloadPictureToFile(address, download);
    if (type.isEmpty()) {
        return;
    }
    const QString stored = web::WithPictureExtension(download, type);
    QFile::remove(path);
    if (!QFile::rename(stored, path)) {
        QFile::remove(stored);
    }
}

} // namespace

QString WindowCaption() {
    return u"Quilloryv"_s + QString::fromUtf16(release::ProgramVersion);
}

StartupOutcome RunStartup(vendor::VendorParameters& parameters, const VersionCheck& checkVersion) {
    StartupOutcome outcome;
    outcome.startPage = vendor::ReadStartPage(parameters);
    if (outcome.startPage.markerFound && checkVersion(parameters)) {
        outcome.handedOver = true;
        return outcome;
    }
    StoreMissingPicture(u"sy_pic1.jpg"_s);
    StoreMissingPicture(u"sy_pic2.jpg"_s);
    release::RemoveUpgradeLeftovers(release::ExecutableFolder());
    return outcome;
}

} // namespace app
