// What a copy run checks before it starts: a list to copy and an upload file name it takes.
#pragma once

#include <QString>
#include <QStringView>

namespace copyrun {

/// Why a run over an empty list does not start: it would only make an empty upload file.
inline constexpr QStringView EmptyListMessage = u"网址列表中没有商品，请先添加网址或导入网址";

/// Why a run over entries list entries into csvPath does not start, in the user's words; "" when
/// it may start.
QString StartRefusal(int entries, const QString& csvPath);

} // namespace copyrun
