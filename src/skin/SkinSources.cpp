// A skin's sources: a folder of PNG pictures and a numbers file, as a designer edits them.
#include "skin/SkinSources.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace skin {

namespace {

// Files come in name order; the first that cannot be opened or read back stops the scan, and what
// it already inserted is left for the caller to clear.
QString ReadPictures(const QDir& folder, SkinEntries& entries) {
    const QStringList files = folder.entryList({u"*.png"_s}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        QFile picture(folder.filePath(file));
        if (!picture.open(QIODevice::ReadOnly)) {
            return file + u": "_s + picture.errorString();
        }
        // One byte over the limit is enough to make an oversized picture's skin file too large, so
        // ReadSkin refuses it.
        const QByteArray bytes = picture.read(kMaxFileBytes + 1);
        // Only what the reader takes: a skin file it refused would draw nothing.
        const QString name = file.chopped(4);
        // The picture is wrapped alone in a skin file and read back, so the name, PNG signature,
        // sides and pixel budget pass the same checks as at load.
        if (ReadSkin(SkinFileBytes({{name, bytes}})).pictures.isEmpty()) {
            return file + u": not a PNG picture of at most %1 pixels a side, or a bad name"_s.arg(
                              kMaxPictureSide);
        }
        entries.insert(name, bytes);
    }
    return {};
}

// Line numbers count every line, skipped ones included, so the problem points at the line as the
// file shows it.
QString ReadNumbers(const QString& path, SkinEntries& entries) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return path + u": "_s + file.errorString();
    }
    static const QRegularExpression line(u"^(\\S{1,%1})\\s+(\\S+)$"_s.arg(kMaxNameLength));
    int number = 0;
    while (!file.atEnd()) {
        ++number;
        const QString text = QString::fromUtf8(file.readLine()).trimmed();
        if (text.isEmpty() || text.startsWith(u'#')) {
            continue;
        }
        const QRegularExpressionMatch match = line.match(text);
        // On a line the pattern rejects, captured(2) is empty and toInt fails, so it is reported
        // as a bad line.
        const QString digits = match.captured(2);
        bool ok = false;
        const qint32 value =
            digits.startsWith(u"0x"_s) ? digits.mid(2).toInt(&ok, 16) : digits.toInt(&ok, 10);
        // A name already taken, also by a picture, is refused.
        if (!ok || entries.contains(match.captured(1))) {
            return u"%1:%2: expected a new NAME and a number: %3"_s.arg(path).arg(number).arg(text);
        }
        entries.insert(match.captured(1), value);
    }
    return {};
}

} // namespace

SkinSourcesResult ReadSkinSources(const QString& folder) {
    SkinSourcesResult result;
    const QDir dir(folder);
    if (!dir.exists()) {
        result.problem = folder + u": no such folder"_s;
        return result;
    }
    result.problem = ReadPictures(dir, result.entries);
    if (result.problem.isEmpty()) {
        result.problem =
            ReadNumbers(dir.filePath(QString::fromUtf16(kNumbersFileName)), result.entries);
    }
    // The count covers pictures and numbers together.
    if (result.problem.isEmpty() && result.entries.size() > qsizetype(kMaxEntries)) {
        result.problem = u"more than %1 entries"_s.arg(kMaxEntries);
    }
    if (!result.problem.isEmpty()) {
        // On any problem no entries are returned at all.
        result.entries.clear();
    }
    return result;
}

} // namespace skin
