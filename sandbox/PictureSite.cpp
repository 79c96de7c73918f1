// The picture hosts: JD's picture servers, the marketplace's picture space and its placeholder.
#include "PictureSite.h"

#include "Hosts.h"
#include "Pictures.h"

using namespace Qt::StringLiterals;

namespace sandbox {

namespace {

// This path is answered as a 16×16 PNG on any host, before any catalogue lookup.
const QString kPlaceholderPath = u"/tps/i3/T1FHuIXcNkXXXXXXXX-16-16.png"_s;

// JD's size folders: n0 is the full picture, the others thumbnails.
QSize sizeFor(const QString& path) {
    if (path.startsWith(u"/n0/"_s)) {
        return {800, 800};
    }
    if (path.startsWith(u"/n1/"_s)) {
        return {350, 350};
    }
    if (path.startsWith(u"/n2/"_s)) {
        return {160, 160};
    }
    if (path.startsWith(u"/n5/"_s)) {
        return {50, 50};
    }
    if (path.startsWith(u"/n9/"_s)) {
        return {25, 25};
    }
    return {750, 500}; // description pictures
}

// Kinds the switch does not list, LargeJpeg and BrokenJpeg among them, are sent as JPEG.
QByteArray contentType(PictureKind kind) {
    switch (kind) {
    case PictureKind::Gif:
        return "image/gif";
    case PictureKind::Bmp:
    case PictureKind::HeavyBmp:
        return "image/bmp";
    case PictureKind::Png:
    case PictureKind::HeavyPng:
        return "image/png";
    case PictureKind::Ico:
    case PictureKind::TwoImageIco:
        return "image/x-icon";
    default:
        return "image/jpeg"; // also for the GIF named .jpg
    }
}

} // namespace

PictureSite::PictureSite(const Catalogue& catalogue) : m_catalogue(catalogue) {}

// Static, because it looks only at the request: a host ending in either picture domain, or the
// placeholder path on any host.
bool PictureSite::handles(const HttpRequest& request) {
    return request.host.endsWith(hosts::kJdPictureDomain) ||
           request.host.endsWith(hosts::kMarketPictureDomain) || request.path == kPlaceholderPath;
}

HttpResponse PictureSite::answer(const HttpRequest& request) {
    if (request.path == kPlaceholderPath) {
        return HttpResponse::withBody(200, "image/png", bytes(PictureKind::Png, QSize(16, 16), 0));
    }
    // The last path segment names the picture; the folder, such as n0 or n5, only chooses its
    // size.
    QString name = request.path.section(u'/', -1);
    // A thumbnail address x.jpg_40x40.jpg names the picture x.jpg.
    if (const qsizetype thumb = name.indexOf(u".jpg_"_s); thumb >= 0) {
        // For "x.jpg_40x40.jpg", ".jpg_" is found at 1, and truncating to 1+4 keeps "x.jpg".
        name.truncate(thumb + 4);
    }
    // Names the catalogue does not know, and those of kind NotAPicture, get a 404 HTML page.
    const PictureKind* kind = m_catalogue.picture(name);
    if (!kind || *kind == PictureKind::NotAPicture) {
        return HttpResponse::withBody(404, "text/html",
                                      "<html><body>404 Not Found - picture</body></html>");
    }
    // The folder gives the size, and some kinds then override it with a fixed size. GIF, BMP and
    // PNG are capped at 200×200, so n0's 800×800 becomes 200×200 while n5's 50×50 stays.
    QSize size = sizeFor(request.path);
    switch (*kind) {
    case PictureKind::LargeJpeg:
        size = {1200, 900};
        break;
    case PictureKind::HeavyBmp:
        size = {640, 560}; // 24-bit: over 1000 KB
        break;
    case PictureKind::HeavyPng:
        size = {620, 620};
        break;
    case PictureKind::Ico:
        size = {48, 48};
        break;
    case PictureKind::Gif:
    case PictureKind::Bmp:
    case PictureKind::Png:
        size = size.boundedTo({200, 200});
        break;
    default:
        break;
    }
    // The variant is the last character's code modulo 8: a name ending in "g" (103) gives 7. Each
    // kind and size thus has at most eight drawings in the cache.
    const quint32 variant = name.isEmpty() ? 0 : quint32(name.back().unicode() % 8);
    return HttpResponse::withBody(200, contentType(*kind), bytes(*kind, size, variant));
}

// The key joins the kind's number, the size and the variant, such as "3/200x200/7". The first
// request draws the picture and later ones return the stored bytes.
const QByteArray& PictureSite::bytes(PictureKind kind, QSize size, quint32 variant) {
    const QString key =
        u"%1/%2x%3/%4"_s.arg(int(kind)).arg(size.width()).arg(size.height()).arg(variant);
    auto it = m_drawn.find(key);
    if (it != m_drawn.end()) {
        return *it;
    }
    QByteArray drawn;
    switch (kind) {
    case PictureKind::Gif:
    case PictureKind::GifNamedJpg:
        drawn = DrawPicture(PictureFormat::Gif, size, variant);
        break;
    case PictureKind::Bmp:
    case PictureKind::HeavyBmp:
        drawn = DrawPicture(PictureFormat::Bmp, size, variant);
        break;
    case PictureKind::Png:
        drawn = DrawPicture(PictureFormat::Png, size, variant);
        break;
    case PictureKind::HeavyPng:
        drawn = DrawPicture(PictureFormat::Png, size, variant, true);
        break;
    case PictureKind::Ico:
        drawn = DrawPicture(PictureFormat::Ico, size, variant);
        break;
    case PictureKind::BrokenJpeg:
        // Starts with the JPEG start-of-image and APP0 markers, followed only by 300 filler bytes,
        // so the data ends inside its first segment.
        drawn = QByteArray("\xff\xd8\xff\xe0", 4) + QByteArray(300, '\x5a');
        break;
    case PictureKind::TwoImageIco:
        // Reserved 0, type 1, count 2: the program's signature wants a count of 1.
        drawn = QByteArray("\x00\x00\x01\x00\x02\x00", 6) + QByteArray(64, '\0');
        break;
    default:
        drawn = DrawPicture(PictureFormat::Jpeg, size, variant);
        break;
    }
    // Returns a reference to the copy held in m_drawn, not to the local drawn.
    return *m_drawn.insert(key, drawn);
}

} // namespace sandbox
