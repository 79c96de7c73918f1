// One URL list entry: "网址ID:" + JD item id + "：" + product name, and its two parts.
#pragma once

#include <QString>

namespace urls {

/// "网址ID:" + id + "：" + name (an ASCII colon after the label, a full-width one after the id).
QString MakeEntry(const QString& id, const QString& name);

/// The text between the entry's first ":" and its first "：", without surrounding blanks; "" when
/// either colon is missing or the full-width one comes first.
QString EntryId(const QString& entry);

/// The text after the entry's first "："; "" when it has none.
QString EntryName(const QString& entry);

} // namespace urls
