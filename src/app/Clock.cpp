// The one place the program asks what time it is, so tests can fix the moment.
#include "app/Clock.h"

#include <QMutex>

namespace app {

namespace {

QMutex clockMutex;
QDateTime fixedMoment;

} // namespace

QDateTime Now() {
    const QMutexLocker lock(&clockMutex);
    return fixedMoment.isValid() ? fixedMoment : QDateTime::currentDateTime();
}

QDate Today() {
    return Now().date();
}

void SetClock(const QDateTime& moment) {
    const QMutexLocker lock(&clockMutex);
    fixedMoment = moment;
}

} // namespace app
