// What JD answers in place of an item page once it blocks a client that asks too often.
#pragma once

#include <QString>

namespace item {

/// True when page is JD's login or verification page rather than an item page. JD sends a client
/// it takes for a robot there and answers every later item page the same way, so whoever reads
/// item pages can stop at the first one instead of failing every product after it.
bool IsVerificationPage(const QString& page);

} // namespace item
