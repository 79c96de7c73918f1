// The Taobao Assistant upload file: its header block and one line per copied product.
#pragma once

#include "app/RunOptions.h"
#include "copyrun/ItemCells.h"
#include "copyrun/UploadFile.h"

#include <QList>
#include <QStringList>
#include <optional>

namespace copyrun {

/// Cells in every line of the Taobao Assistant file.
inline constexpr int TaobaoColumnCount = 58;

/// The header block: "version 1.00", the field names, the captions; each line ended by a line
/// feed.
QString TaobaoHeader();

/// Appends TaobaoHeader in one piece. The file's create() has already written the byte order
/// mark. False when the write fails (file.errorString() says why).
[[nodiscard]] bool WriteTaobaoHeader(UploadFile& file);

/// The 58 cells of one product line, before the comma quoting of the file.
QStringList TaobaoRow(const ItemCells& cells, const app::RunOptions& options);

/// Appends one product line: TaobaoRow's cells, each written by UploadCell, tab-separated, ended
/// by a line feed. False when the write fails.
[[nodiscard]] bool WriteTaobaoRow(UploadFile& file, const ItemCells& cells,
                                  const app::RunOptions& options);

/// The byte offsets in the Taobao file open in file, which begins with its header block (see
/// ReadUploadStart), where each whole product line ends; a line without its line feed is not
/// whole. Nothing when the file cannot be read.
std::optional<QList<qint64>> TaobaoRowEnds(QIODevice& file);

/// TaobaoRowEnds of the file at path.
std::optional<QList<qint64>> TaobaoRowEnds(const QString& path);

} // namespace copyrun
