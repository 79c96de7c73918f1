// The CSV path proposed after an import or a collection run, and the one a save dialog gives.
#include "app/DefaultCsvName.h"

#include "app/Clock.h"
#include "web/Paths.h"

using namespace Qt::StringLiterals;

namespace app {

QString DefaultCsvName() {
    return DefaultCsvName(web::ProgramFolder(), Now());
}

QString DefaultCsvName(const QString& folder, const QDateTime& now) {
    const QDate date = now.date();
    const QTime time = now.time();
    QString name;
    for (const int part : {date.year(), date.month(), date.day(), time.hour(), time.minute()}) {
        name += QString::number(part);
    }
    return web::JoinPath(folder, name + u".csv"_s);
}

QString CsvPathOfChosenName(const QString& chosen) {
    const QString extension = u".csv"_s;
    if (chosen.isEmpty() || chosen.endsWith(extension)) {
        return chosen;
    }
    // A capitalised extension is refused as a typed path is: the user chose it on purpose.
    return chosen.endsWith(extension, Qt::CaseInsensitive) ? QString() : chosen + extension;
}

} // namespace app
