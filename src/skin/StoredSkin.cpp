// The vendor's skin, downloaded into the program folder when it is missing there.
#include "skin/StoredSkin.h"

#include "skin/SkinFile.h"
#include "vendor/VendorServer.h"
#include "web/FileDownloader.h"
#include "web/Paths.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace skin {

QString StoreMissingSkin() {
    const QString path = web::ProgramFile(u"skin.jss"_s);
    if (web::FileExists(path)) {
        return path;
    }
    const QString download = path + u".download"_s;
    const QString address = vendor::VendorAddress(vendor::CurrentVendorHosts().primary,
                                                  vendor::path::ToolFile(u"skin.jpg"_s));
    // An error page or a cut-off answer kept here would stand in for the skin for good.
    if (!web::DownloadAsSentToFile(address, download).isEmpty() &&
        !ReadSkinFile(download).isEmpty()) {
        QFile::remove(path);
        if (QFile::rename(download, path)) {
            return path;
        }
    }
    QFile::remove(download);
    return path;
}

} // namespace skin
