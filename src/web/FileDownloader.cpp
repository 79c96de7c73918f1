// Stores what an address answers in a file, after telling what kind of picture it is.
#include "web/FileDownloader.h"

#include "web/Log.h"
#include "web/Network.h"
#include "web/WholeFile.h"

#include <array>

using namespace Qt::StringLiterals;

namespace web {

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

QString WithPictureExtension(const QString& target, const QString& type) {
    const qsizetype slash =
        target.contains(u'/') ? target.lastIndexOf(u'/') : target.lastIndexOf(u'\\');
    const qsizetype dot = target.lastIndexOf(u'.');
    const QString stem = dot > slash ? target.left(dot) : target;
    return stem + u'.' + type;
}

namespace {

bool StoresAnyAnswer(const QString& target) {
    return target.endsWith(u".tbi"_s) || target.endsWith(u".exe"_s) || target.endsWith(u".rar"_s);
}

} // namespace

namespace {

QString Download(const QString& address, const QString& target, bool storesAnyAnswer) {
    if (!address.startsWith(u"http://"_s)) {
        return {};
    }
    QString requested = address;
    for (const QString& cut : {u"?"_s, u"_.web"_s}) {
        const qsizetype at = requested.indexOf(cut);
        if (at >= 0) {
            requested.truncate(at);
        }
    }

    const Attempt attempt = GetTwice(QUrl(requested), CurrentWaitLimits().longWait);
    if (attempt.shortfall() != Shortfall::None) {
        qCWarning(lcWeb).noquote()
            << "gave up downloading" << requested << "-" << attempt.shortfallText();
        return {};
    }
    QString result;
    QString path = target;
    if (storesAnyAnswer) {
        result = u"1"_s;
    } else {
        result = PictureType(attempt.body);
        if (result.isEmpty()) {
            qCWarning(lcWeb).noquote() << "did not store" << requested << "- not a picture";
            return {};
        }
        path = WithPictureExtension(target, result);
    }
    return WriteWholeFile(path, attempt.body) ? result : QString();
}

} // namespace

QString DownloadToFile(const QString& address, const QString& target) {
    return Download(address, target, StoresAnyAnswer(target));
}

QString DownloadAsSentToFile(const QString& address, const QString& target) {
    return Download(address, target, true);
}

QString DownloadPictureToFile(const QString& address, const QString& target) {
    return Download(address, target, false);
}

} // namespace web
