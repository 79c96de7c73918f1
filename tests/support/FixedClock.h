// Fixes the program's clock while a test runs.
#pragma once

#include "app/Clock.h"

#include <QString>

namespace testing {

/// Sets the program's clock to moment for the object's life. The default moment is a second
/// before midnight on a leap day, so a date that does not come from the clock shows.
class FixedClock {
public:
    explicit FixedClock(const QDateTime& moment = QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59)))
        : m_moment(moment) {
        app::SetClock(moment);
    }
    ~FixedClock() { app::SetClock(QDateTime()); }

    FixedClock(const FixedClock&) = delete;
    FixedClock& operator=(const FixedClock&) = delete;

    /// The fixed day as the program writes dates: yyyy-MM-dd.
    QString day() const { return m_moment.date().toString(QStringLiteral("yyyy-MM-dd")); }

private:
    QDateTime m_moment;
};

} // namespace testing
