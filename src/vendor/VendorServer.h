// The vendor's web server: its two host names and the addresses of its pages and files.
#pragma once

#include <QString>

namespace web {
class ReadAhead;
}

namespace vendor {

struct VendorHosts {
    QString primary = QStringLiteral("soft.quillory.com");
    QString secondary = QStringLiteral("soft2.quillory.com");
};

/// The hosts in use: the built-in names unless an option changed them.
VendorHosts CurrentVendorHosts();
void SetVendorHosts(const VendorHosts& hosts);

/// "http://" + host + path.
QString VendorAddress(const QString& host, const QString& path);

/// The page at path: first from the primary host with "?" + query, then, when that answer lacks
/// marker, from the secondary host without the query; both with the long wait. "" when neither
/// answer holds the marker. The first read takes readAhead's GET of its address when it holds one.
QString FetchMarkedPage(const QString& path, const QString& query, const QString& marker,
                        web::ReadAhead* readAhead = nullptr);

/// Whether page, an answer of FetchMarkedPage's reads, holds marker.
bool HoldsMarker(const QString& page, const QString& marker);

/// The address FetchMarkedPage reads first.
QString MarkedPageAddress(const QString& path, const QString& query);

/// Paths below "/soft/" that the program reads. folder is the server folder, used trimmed.
namespace path {
QString ToolFile(const QString& name); ///< "/soft/torvane/" + name
QString StartPage();
QString VersionFile();
QString ItemPageMarkers();
QString CollectionParameters(const QString& folder);
QString ShopPageMarkers(const QString& folder);
QString DescriptionPictureMarker(const QString& folder);
QString PictureHostMark(const QString& folder);
QString ToolFolderPage(const QString& tool); ///< "/soft/" + tool, opened in the browser only
} // namespace path

} // namespace vendor
