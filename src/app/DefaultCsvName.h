// The CSV path proposed after an import or a collection run.
#pragma once

#include <QDateTime>
#include <QString>

namespace app {

/// The program folder joined with the current year, month, day, hour and minute in decimal
/// without leading zeros or separators, and ".csv" (at 09:07 on 5 March 2014: "20143597.csv").
QString DefaultCsvName();

/// The same name for a given folder and moment.
QString DefaultCsvName(const QString& folder, const QDateTime& now);

} // namespace app
