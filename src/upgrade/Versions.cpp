// Version numbers: the built-in one, the vendor's announcement and the one tb.dat records.
#include "upgrade/Versions.h"

#include "upgrade/Log.h"
#include "vendor/VendorServer.h"
#include "web/Gbk.h"
#include "web/Numbers.h"
#include "web/PageFetcher.h"
#include "web/TextMarkers.h"

#include <QFile>
#include <cmath>

using namespace Qt::StringLiterals;

namespace upgrade {

namespace {

// The field's place in tb.dat: bytes 10 to 15, counting the first byte as 1.
constexpr qint64 RecordOffset = 9;
constexpr qint64 RecordLength = 6;

// A version the vendor could announce; anything outside is a hostile or broken file, and a huge
// value would not even format as a number.
constexpr double MaxVersion = 10000;

} // namespace

QString FormatVersion(double value) {
    return QString::number(std::round(value * 10) / 10, 'f', 1);
}

std::optional<QString> FetchAnnouncedVersion() {
    const QString address =
        vendor::VendorAddress(vendor::CurrentVendorHosts().primary, vendor::path::VersionFile());
    // A version file commonly ends with a line break.
    const QString body = web::FetchPage(address, web::WaitMode::Long).trimmed();
    const std::optional<double> value = web::ReadDecimal(body);
    if (!value || *value < 0 || *value >= MaxVersion) {
        qCWarning(lcUpgrade).noquote() << "no version number in" << address;
        return std::nullopt;
    }
    return FormatVersion(*value);
}

QString ReadRecordedVersion(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)) {
        qCWarning(lcUpgrade).noquote() << "could not open" << path << "-" << file.errorString();
        return {};
    }
    if (!file.seek(RecordOffset)) {
        return {};
    }
    return web::TrimBlanks(web::FromGbk(file.read(RecordLength)));
}

} // namespace upgrade
