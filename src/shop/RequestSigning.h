// The timestamp and signature every marketplace API request carries.
#pragma once

#include "app/Clock.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <utility>

namespace shop {

using RequestParameter = std::pair<QString, QString>;

/// dateTime (the program's clock by default) as yyyy-MM-dd HH:mm:ss, independent of the locale.
QString ApiTimestamp(const QDateTime& dateTime = app::Now());

/// Md5Hex of secret, every name and value in ascending byte order of the names, secret. Values
/// enter raw (as held before any percent-encoding); outer blanks of the timestamp are dropped.
QString SignRequest(const QString& secret, QList<RequestParameter> parameters);

} // namespace shop
