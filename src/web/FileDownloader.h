// Stores what an address answers in a file, after telling what kind of picture it is.
#pragma once

#include <QByteArray>
#include <QString>

namespace web {

/// "JPG", "GIF", "BMP", "PNG" or "ICO" from the leading bytes; "" for anything else.
QString PictureType(const QByteArray& bytes);

/// Fetches address (without its query and without anything from "_.web" on) and stores the body.
/// A target ending in ".tbi", ".exe" or ".rar" takes any answer and the result is "1"; any other
/// target takes only a recognised picture, stored with the type as its extension in capitals,
/// and the result is the type. "" when nothing was stored: no "http://" at the start, no whole
/// answer within two long-wait attempts, an empty body, a non-picture for a picture target, or a
/// file that could not be written (no partial file is left; an existing file is replaced whole).
[[nodiscard]] QString DownloadToFile(const QString& address, const QString& target);

/// DownloadToFile with the picture rule for every target: whatever the target's extension, only
/// a recognised picture is stored, under the type's extension. For addresses taken from web
/// text, which must not decide that an answer is stored as sent.
[[nodiscard]] QString DownloadPictureToFile(const QString& address, const QString& target);

/// DownloadToFile that stores any answer under target as it is, whatever target's extension: for
/// program files, whose names on some systems have no extension. The result is "1" or "".
[[nodiscard]] QString DownloadAsSentToFile(const QString& address, const QString& target);

/// target with its extension replaced by (or, without one, extended by) "." + type.
QString WithPictureExtension(const QString& target, const QString& type);

} // namespace web
