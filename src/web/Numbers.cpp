// Numbers typed as text: read as decimals, rounded half to even where a whole number is needed.
#include "web/Numbers.h"

#include "web/TextMarkers.h"

#include <cmath>
#include <limits>

namespace web {

std::optional<double> ReadDecimal(const QString& text) {
    bool ok = false;
    const double value = TrimBlanks(text).toDouble(&ok);
    if (!ok || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<long long> ReadWholeNumber(const QString& text) {
    const std::optional<double> value = ReadDecimal(text);
    if (!value || std::fabs(*value) > static_cast<double>(std::numeric_limits<int>::max())) {
        return std::nullopt;
    }
    // The default rounding mode of the floating-point environment is to nearest, ties to even.
    return std::llrint(*value);
}

bool IsWholeNumberWithin(const QString& text, long long lowest, long long highest) {
    const std::optional<long long> value = ReadWholeNumber(text);
    return value && *value >= lowest && *value <= highest;
}

} // namespace web
