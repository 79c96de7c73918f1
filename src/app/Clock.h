// The one place the program asks what time it is, so tests can fix the moment.
#pragma once

#include <QDate>
#include <QDateTime>

namespace app {

/// The local date and time: the system clock's, unless SetClock fixed it.
QDateTime Now();

/// The local date of Now().
QDate Today();

/// Makes Now() return moment from here on; an invalid moment hands back to the system clock.
void SetClock(const QDateTime& moment);

} // namespace app
