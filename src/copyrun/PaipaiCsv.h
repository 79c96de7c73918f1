// The Paipai Assistant upload file: its caption line, one row per copied product, and the
// description file each product refers to.
#pragma once

#include "copyrun/ItemCells.h"
#include "copyrun/UploadFile.h"

#include <QList>
#include <QStringList>
#include <optional>

namespace copyrun {

/// Cells in every product row of the Paipai file (the last one is always empty).
inline constexpr int PaipaiColumnCount = 46;
/// Pictures a Paipai row names at most.
inline constexpr int PaipaiPictureCount = 5;

/// The caption line: 45 captions, tab-separated, with no line end (each row brings its own
/// carriage return).
QString PaipaiHeader();

/// Appends PaipaiHeader. The file's create() has already written the byte order mark. False when
/// the write fails.
[[nodiscard]] bool WritePaipaiHeader(UploadFile& file);

/// "{" + lower-case MD5 digest of the title folder name + "}.htm".
QString PaipaiDescriptionFileName(const QString& titleFolderName);

/// A main picture's stored name without its extension: "{" + lower-case MD5 digest of its
/// address + "}".
QString PaipaiPictureBaseName(const QString& address);

/// The names of the product's first five main pictures: PaipaiPictureBaseName of the piece and
/// the piece's extension (pictureExtensions[n] for piece n; none when the list is short).
/// mainPictures is split at ";", the empty piece after a final ";" left out.
QStringList PaipaiPictureNames(const QString& mainPictures, const QStringList& pictureExtensions);

/// The 46 cells of one product row, before the comma quoting of the file. The pictures come from
/// cells.mainPictures; pictureExtensions are those the run's picture download found.
QStringList PaipaiRow(const ItemCells& cells, const QString& titleFolderName,
                      const QStringList& pictureExtensions);

/// Appends a carriage return and PaipaiRow's cells, each written by UploadCell and followed by a
/// tab. False when the write fails.
[[nodiscard]] bool WritePaipaiRow(UploadFile& file, const ItemCells& cells,
                                  const QString& titleFolderName,
                                  const QStringList& pictureExtensions);

/// The byte offsets in the Paipai file open in file, which begins with its caption line (see
/// ReadUploadStart), where each whole product row ends; the last row is whole with all its tabs.
/// Nothing when the file cannot be read.
std::optional<QList<qint64>> PaipaiRowEnds(QIODevice& file);

/// PaipaiRowEnds of the file at path.
std::optional<QList<qint64>> PaipaiRowEnds(const QString& path);

/// Writes description, in GBK and followed by CR LF, to PaipaiDescriptionFileName in
/// pictureFolder, unless pictureFolder already holds a file or folder named titleFolderName: that
/// marks a description of the same title as written, and it is kept. Otherwise that folder is
/// created first as the mark. Returns false when the folder or the file could not be made; the
/// run goes on regardless, and its row still names the file.
[[nodiscard]] bool WritePaipaiDescription(const QString& pictureFolder,
                                          const QString& titleFolderName,
                                          const QString& description);

} // namespace copyrun
