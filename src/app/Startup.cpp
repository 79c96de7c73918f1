// What the program does when its window loads.
#include "app/Startup.h"

#include "vendor/VendorServer.h"
#include "web/ExecutableNames.h"
#include "web/FileDownloader.h"
#include "web/Paths.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace app {

namespace {

// Stores the picture at the vendor's tool file name under the program file target, whatever
// picture type it turns out to be: the names the program looks for later are fixed.
void StoreMissingToolFile(const QString& name, const QString& target) {
    const QString path = web::ProgramFile(target);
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
    return u"Quilloryv"_s + QString::fromUtf16(vendor::ProgramVersion);
}

StartupOutcome RunStartup(vendor::VendorParameters& parameters, const VersionCheck& checkVersion) {
    StartupOutcome outcome;
    StoreMissingToolFile(u"skin.jpg"_s, u"skin.jss"_s);
    outcome.startPage = vendor::ReadStartPage(parameters);
    if (outcome.startPage.markerFound && checkVersion(parameters)) {
        outcome.handedOver = true;
        return outcome;
    }
    StoreMissingToolFile(u"sy_pic1.jpg"_s, u"sy_pic1.jpg"_s);
    StoreMissingToolFile(u"sy_pic2.jpg"_s, u"sy_pic2.jpg"_s);
    QFile::remove(web::ProgramFile(QString::fromUtf16(web::BackupFileName)));
    return outcome;
}

} // namespace app
