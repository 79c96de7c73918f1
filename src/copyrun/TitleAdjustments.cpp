// The product title's clean-up and the folder name made from it.
#include "copyrun/TitleAdjustments.h"

#include "web/TextMarkers.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace copyrun {

namespace {

QString FolderNameFrom(const QString& text) {
    QString name = StripNameChars(web::CutToLength(text, 58));
    name.remove(u' ');
    return name;
}

// False for names the file system refuses or that point outside the folder they are made in.
// Blanks are gone already, so a trailing blank cannot occur.
bool IsUsableName(const QString& name) {
    if (name.isEmpty() || name.endsWith(u'.')) {
        return false; // covers "." and ".." too
    }
    static const QRegularExpression reservedDevice(
        u"^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9])(\\..*)?$"_s,
        QRegularExpression::CaseInsensitiveOption);
    return !reservedDevice.match(name).hasMatch();
}

} // namespace

QString StripNameChars(const QString& text) {
    static const QString refused = u"\\/:|*<#>&\"?"_s;
    QString stripped = text;
    stripped.removeIf([](QChar c) { return web::IsControlCharacter(c) || refused.contains(c); });
    return stripped;
}

QString CleanTitle(const QString& title) {
    QString cleaned = title;
    cleaned.replace(u',', u' ');
    cleaned.remove(u'\u00B7');
    return cleaned;
}

QString TitleFolderName(const QString& cleanedTitle, const QString& itemId) {
    const QString name = FolderNameFrom(cleanedTitle);
    if (IsUsableName(name)) {
        return name;
    }
    const QString idName = FolderNameFrom(itemId);
    return IsUsableName(idName) ? idName : QString();
}

} // namespace copyrun
