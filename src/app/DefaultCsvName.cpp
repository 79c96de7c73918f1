// The CSV path proposed after an import or a collection run.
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

} // namespace app
