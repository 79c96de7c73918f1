// The vendor's web server: its two host names and the addresses of its pages and files.
#include "vendor/VendorServer.h"

#include "release/Version.h"
#include "vendor/Log.h"
#include "web/PageFetcher.h"
#include "web/TextMarkers.h"

#include <QMutex>

using namespace Qt::StringLiterals;

namespace vendor {

namespace {

// Guards hostsInUse so that both hosts are written together and readers always get a whole copy
// taken under the lock.
QMutex hostsMutex;
VendorHosts hostsInUse;

} // namespace

VendorHosts CurrentVendorHosts() {
    const QMutexLocker lock(&hostsMutex);
    return hostsInUse;
}

void SetVendorHosts(const VendorHosts& hosts) {
    const QMutexLocker lock(&hostsMutex);
    hostsInUse = hosts;
}

QString VendorAddress(const QString& host, const QString& path) {
    return u"http://"_s + host + path;
}

// Only the primary read may be served by readAhead. The secondary read always goes to the network
// and drops the query, so a primary answer without the marker can cost two long waits before ""
// comes back.
QString FetchMarkedPage(const QString& path, const QString& query, const QString& marker,
                        web::ReadAhead* readAhead) {
    const VendorHosts hosts = CurrentVendorHosts();
    const QString primary =
        web::FetchPage(MarkedPageAddress(path, query), web::WaitMode::Long, readAhead);
    if (HoldsMarker(primary, marker)) {
        return primary;
    }
    const QString secondary =
        web::FetchPage(VendorAddress(hosts.secondary, path), web::WaitMode::Long);
    if (HoldsMarker(secondary, marker)) {
        return secondary;
    }
    qCWarning(lcVendor).noquote() << "neither vendor host gave" << path << "with its marker"
                                  << marker << "- its values stay empty";
    return {};
}

// Trims blanks from the answer first, then looks for the marker anywhere in what remains.
bool HoldsMarker(const QString& page, const QString& marker) {
    return web::TrimBlanks(page).contains(marker);
}

QString MarkedPageAddress(const QString& path, const QString& query) {
    return VendorAddress(CurrentVendorHosts().primary, path + u'?' + query);
}

namespace path {

// Most paths below are built on this folder; for example, VersionFile gives
// "/soft/torvane/s_ver.txt".
QString ToolFile(const QString& name) {
    return u"/soft/torvane/"_s + name;
}

// The name carries the program version, so the file read depends on release::ProgramVersion.
QString StartPage() {
    return ToolFile(u"torvane"_s + QString::fromUtf16(release::ProgramVersion) + u".htm"_s);
}

QString VersionFile() {
    return ToolFile(u"s_ver.txt"_s);
}

QString ItemPageMarkers() {
    return ToolFile(u"getsp.htm"_s);
}

// The folder is trimmed before use: " abc " gives "/soft/torvane/abc/copy_fwz21.htm".
QString CollectionParameters(const QString& folder) {
    return ToolFile(web::TrimBlanks(folder) + u"/copy_fwz21.htm"_s);
}

// Unlike the other folder paths, this one lies under "/soft/skellan/" rather than the tool folder.
QString ShopPageMarkers(const QString& folder) {
    return u"/soft/skellan/"_s + web::TrimBlanks(folder) + u"/c_f_mydp.htm"_s;
}

QString DescriptionPictureMarker(const QString& folder) {
    return ToolFile(web::TrimBlanks(folder) + u"/copy_s2.asp"_s);
}

QString PictureHostMark(const QString& folder) {
    return ToolFile(web::TrimBlanks(folder) + u"/copy_s6.asp"_s);
}

QString ToolFolderPage(const QString& tool) {
    return u"/soft/"_s + tool;
}

} // namespace path

} // namespace vendor
