// Stores what an address answers in a file, after telling what kind of picture it is.
#include "web/FileDownloader.h"

#include "web/DownloadQueue.h"

#include <array>

using namespace Qt::StringLiterals;

namespace web {

// Compares the leading bytes with the five signatures in table order and returns the first match's
// type. It returns empty when none matches, including when bytes is shorter than every signature.
QString PictureType(const QByteArray& bytes) {
    struct Signature {
        QByteArrayView leading;
        const char16_t* type;
    };
    static const std::array<Signature, 5> signatures{{
        {QByteArrayView("\xFF\xD8", 2), u"JPG"},
        {QByteArrayView("GI", 2), u"GIF"},
        {QByteArrayView("BM", 2), u"BMP"},
        {QByteArrayView("\x89P", 2), u"PNG"},
        {QByteArrayView("\x00\x00\x01\x00\x01", 5), u"ICO"},
    }};
    for (const Signature& signature : signatures) {
        if (bytes.startsWith(signature.leading)) {
            return QString::fromUtf16(signature.type);
        }
    }
    return {};
}

// The last "/" counts when the target has one, else the last "\"; an extension is replaced only
// when its dot follows that separator. "x/y.png" with JPG gives "x/y.JPG", "a.b\item" gives
// "a.b\item.JPG", and "item" gives "item.JPG".
QString WithPictureExtension(const QString& target, const QString& type) {
    const qsizetype slash =
        target.contains(u'/') ? target.lastIndexOf(u'/') : target.lastIndexOf(u'\\');
    const qsizetype dot = target.lastIndexOf(u'.');
    const QString stem = dot > slash ? target.left(dot) : target;
    return stem + u'.' + type;
}

namespace {

// A one-connection queue: run() returns only after the download has ended, so result already holds
// what Store gave, which is empty on failure, "1", or the picture type.
QString DownloadAlone(const QString& address, const QString& target, StoreRule rule) {
    QString result;
    DownloadQueue queue(1);
    queue.add(address, target, rule, [&result](const QString& stored) { result = stored; });
    queue.run();
    return result;
}

} // namespace

QString DownloadToFile(const QString& address, const QString& target) {
    return DownloadAlone(address, target, StoreRule::ByTarget);
}

QString DownloadAsSentToFile(const QString& address, const QString& target) {
    return DownloadAlone(address, target, StoreRule::AsSent);
}

QString DownloadPictureToFile(const QString& address, const QString& target) {
    return DownloadAlone(address, target, StoreRule::PictureOnly);
}

} // namespace web
