// The version record tb.dat beside the program.
#include "release/VersionRecord.h"

#include "release/Log.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace release {

namespace {

// Offset 9 is the tenth byte counting from 1, so the six-byte field runs over bytes 10 to 15.
constexpr qint64 RecordOffset = 9;
constexpr qint64 RecordLength = 6;

} // namespace

QString VersionRecordPath(const QString& folder) {
    return QDir(folder).filePath(u"tb.dat"_s);
}

QString ReadRecordedVersion(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcRelease).noquote() << "could not read" << path << "-" << file.errorString();
        return {};
    }
    if (!file.seek(RecordOffset)) {
        return {};
    }
    // The field is written in ASCII digits, a point and blanks; anything else is no version.
    return QString::fromLatin1(file.read(RecordLength)).trimmed();
}

bool WriteVersionRecord(const QString& path, const QString& version) {
    QFile file(path);
    // ReadWrite creates a missing file and, unlike a truncating open, keeps the bytes already
    // there.
    if (!file.open(QIODevice::ReadWrite)) {
        qCWarning(lcRelease).noquote() << "could not write" << path << "-" << file.errorString();
        return false;
    }
    // The padding is only non-empty for a file shorter than 9 bytes. A 4-byte file gets 5 zero
    // bytes appended, so the field always begins exactly at offset 9.
    const QByteArray padding(std::max<qint64>(0, RecordOffset - file.size()), '\0');
    // The text is cut before it is padded: "2.3" becomes "2.3" plus three blanks, and "12.3456"
    // becomes "12.345".
    const QByteArray field = version.left(RecordLength).toLatin1().leftJustified(RecordLength, ' ');
    // Each step must succeed and write its full length, so a short write also gives false; &&
    // stops at the first failure.
    return file.seek(file.size()) && file.write(padding) == padding.size() &&
           file.seek(RecordOffset) && file.write(field) == RecordLength;
}

} // namespace release
