// The CSV path proposed after an import or a collection run, and the one a save dialog gives.
#pragma once

#include <QDateTime>
#include <QString>

namespace app {

/// The program folder joined with the current year, month, day, hour and minute in decimal
/// without leading zeros or separators, and ".csv" (at 09:07 on 5 March 2014: "20143597.csv").
QString DefaultCsvName();

/// The same name for a given folder and moment.
QString DefaultCsvName(const QString& folder, const QDateTime& now);

/// The CSV path for a name chosen in the save dialog: ".csv" is added when the name has another
/// extension or none; "" when the dialog was cancelled or the extension is in capitals.
QString CsvPathOfChosenName(const QString& chosen);

} // namespace app
