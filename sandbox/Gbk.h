#pragma once
// The legacy Chinese code page that JD's and the vendor's pages were written in.

#include <QByteArray>
#include <QString>

namespace sandbox {

QByteArray ToGbk(const QString& text);

} // namespace sandbox
