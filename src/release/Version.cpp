// Version numbers as both programs read them, and the rule that no upgrade goes back.
#include "release/Version.h"

#include <cmath>

namespace release {

namespace {

constexpr double MaxVersion = 10000;

// Compared as the texts the programs write, so that 2.25 and 2.3 are the same release.
double Rounded(double value) {
    return std::round(value * 10) / 10;
}

} // namespace

std::optional<double> ReadVersion(const QString& text) {
    bool isNumber = false;
    const double value = text.trimmed().toDouble(&isNumber);
    if (!isNumber || !std::isfinite(value) || value < 0 || value >= MaxVersion) {
        return std::nullopt;
    }
    return value;
}

QString FormatVersion(double value) {
    return QString::number(Rounded(value), 'f', 1);
}

bool MayInstall(const QString& version, const QString& recorded) {
    const std::optional<double> candidate = ReadVersion(version);
    if (!candidate) {
        return false;
    }
    const double lowest = std::max(Rounded(*ReadVersion(QString::fromUtf16(ProgramVersion))),
                                   Rounded(ReadVersion(recorded).value_or(0)));
    return Rounded(*candidate) >= lowest;
}

} // namespace release
