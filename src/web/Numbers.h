// Numbers typed as text: read as decimals, rounded half to even where a whole number is needed.
#pragma once

#include <QString>
#include <optional>

namespace web {

/// text (surrounding blanks allowed) as a finite decimal number; nothing when it does not read.
std::optional<double> ReadDecimal(const QString& text);

/// text as the nearest whole number, a half going to the even neighbour.
std::optional<long long> ReadWholeNumber(const QString& text);

/// True when text reads as a whole number (ReadWholeNumber) from lowest to highest.
bool IsWholeNumberWithin(const QString& text, long long lowest, long long highest);

} // namespace web
