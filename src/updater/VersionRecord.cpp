// The version record tb.dat: the announced version, and where the installed one is written.
#include "updater/VersionRecord.h"

#include "updater/Fetch.h"
#include "updater/VendorServer.h"

#include <QFile>
#include <cmath>

using namespace Qt::StringLiterals;

namespace updater {

namespace {

// The field's place in tb.dat: bytes 10 to 15, counting the first byte as 1.
constexpr qint64 RecordOffset = 9;
constexpr qint64 RecordLength = 6;

} // namespace

QString FetchAnnouncedVersion() {
    const auto body = Fetch(VendorAddress(u"s_ver.txt"_s), CurrentWaitLimits().shortWait);
    bool isNumber = false;
    // The version file holds digits only; anything else is not a number.
    const double value = body ? QString::fromLatin1(*body).trimmed().toDouble(&isNumber) : 0;
    if (!isNumber || !std::isfinite(value)) {
        return {};
    }
    return QString::number(std::round(value * 10) / 10, 'f', 1);
}

bool WriteVersionRecord(const QString& path, const QString& version) {
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)) {
        return false;
    }
    const QByteArray padding(std::max<qint64>(0, RecordOffset - file.size()), '\0');
    const QByteArray field = version.left(RecordLength).toLatin1().leftJustified(RecordLength, ' ');
    return file.seek(file.size()) && file.write(padding) == padding.size() &&
           file.seek(RecordOffset) && file.write(field) == RecordLength;
}

} // namespace updater
