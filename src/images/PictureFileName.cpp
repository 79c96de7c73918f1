// Names under which item pictures are stored.
#include "images/PictureFileName.h"

#include "web/Md5.h"
#include "web/TextMarkers.h"

using namespace Qt::StringLiterals;

namespace images {

QString PictureFileName(const QString& text, PictureNameForm form) {
    if (web::IsBlank(text)) {
        return {};
    }
    // The first separator kind found wins: a text holding any "/" ignores backslashes and colons,
    // so "a\b/c.jpg" gives separator 3 and base name "c".
    qsizetype separator = text.lastIndexOf(u'/');
    if (separator < 0) {
        separator = text.lastIndexOf(u'\\');
    }
    if (separator < 0) {
        separator = text.lastIndexOf(u':');
    }
    const qsizetype dot = text.lastIndexOf(u'.');
    // No dot, or a dot only before the separator, means no extension; with neither a dot nor a
    // separator both are -1, so the whole text is hashed.
    if (dot <= separator) {
        return web::Md5Hex(text.mid(separator + 1));
    }
    const QString baseName = text.mid(separator + 1, dot - separator - 1);
    switch (form) {
    case PictureNameForm::BaseName:
        return baseName;
    case PictureNameForm::Digest:
        return web::Md5Hex(baseName);
    case PictureNameForm::DigestWithExtension:
        return web::Md5Hex(baseName) + text.mid(dot);
    }
    // Reached only by a form value outside the three named ones.
    return {};
}

QString ListPictureFileName(const QString& address) {
    return web::Md5Hex(address).toLower() + u".tbi"_s;
}

} // namespace images
