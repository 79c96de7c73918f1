// The checks the option fields run on every change, as messages the user is shown.
#pragma once

#include <QString>

namespace app {

/// "" when text is an accepted price percentage (a number whose nearest whole number lies from
/// 1 to 1000000), otherwise the message for it.
QString PricePercentProblem(const QString& text);

/// "" when text is an accepted number of decimals (1 to 5), otherwise the message.
QString PriceDecimalsProblem(const QString& text);

/// "" when text is a number, otherwise the message.
QString StockValueProblem(const QString& text);

/// "" when the CSV path ends in ".csv" as written, otherwise the message.
QString CsvPathProblem(const QString& text);

} // namespace app
