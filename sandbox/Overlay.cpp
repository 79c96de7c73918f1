// Files under DIR/<host>/<path>, served before the generated catalogue.
#include "Overlay.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace sandbox {

namespace {

// The type comes only from the lower-cased suffix: "PNG" gives image/png, "htm" and "html" give
// text/html, and an unknown suffix gives application/octet-stream.
QByteArray contentType(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"jpg"_s || suffix == u"jpeg"_s) {
        return "image/jpeg";
    }
    if (suffix == u"gif"_s || suffix == u"png"_s || suffix == u"bmp"_s) {
        return "image/" + suffix.toLatin1();
    }
    if (suffix == u"txt"_s) {
        return "text/plain";
    }
    return suffix.startsWith(u"htm"_s) ? "text/html" : "application/octet-stream";
}

} // namespace

// An empty folder leaves m_folder empty, which turns answer off. Any other folder is made
// absolute, so that the prefix test in answer compares absolute paths.
Overlay::Overlay(const QString& folder)
    : m_folder(folder.isEmpty() ? QString() : QDir(folder).absolutePath()) {}

std::optional<HttpResponse> Overlay::answer(const HttpRequest& request) const {
    // The host must be non-empty, contain no "/" and not start with ".", so it names exactly one
    // folder directly under m_folder and cannot be ".." or similar.
    if (m_folder.isEmpty() || request.host.isEmpty() || request.host.contains(u'/') ||
        request.host.startsWith(u'.')) {
        return std::nullopt;
    }
    const QString root = m_folder + u'/' + request.host;
    QString path = QDir::cleanPath(root + request.path);
    // cleanPath drops a trailing "/", so a request for a folder gets index.html appended only
    // after cleaning.
    if (request.path.endsWith(u'/')) {
        path += u"/index.html"_s;
    }
    // cleanPath resolves "..": whatever it leaves outside the host's folder is not served.
    if (!path.startsWith(root + u'/')) {
        return std::nullopt;
    }
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return HttpResponse::withBody(200, contentType(path), file.readAll());
}

} // namespace sandbox
