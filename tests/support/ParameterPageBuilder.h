// Vendor parameter pages built for tests.
#pragma once

#include "web/Gbk.h"

#include <QByteArray>
#include <QMap>
#include <QString>

namespace testing {

/// Values by index, as a parameter page gives them.
using ParameterValues = QMap<int, QString>;

/// The page as the vendor serves it, in GBK: its marker (at an index no array holds), then
/// value "#" index "#" for every value. Values hold no "#".
inline QByteArray ParameterPage(const QString& marker, const ParameterValues& values) {
    QString page = marker + QStringLiteral("#-1#");
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        Q_ASSERT(!it.value().contains(u'#'));
        page += it.value() + u'#' + QString::number(it.key()) + u'#';
    }
    return web::ToGbk(page);
}

} // namespace testing
