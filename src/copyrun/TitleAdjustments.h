// The product title's clean-up and the folder name made from it.
#pragma once

#include <QString>

namespace copyrun {

/// text without the characters a file name cannot hold: \ / : | * < # > & " ? and the control
/// characters U+0000 to U+001F and U+007F (tab, line feed and carriage return among them).
/// Everything else stays.
QString StripNameChars(const QString& text);

/// title with every ASCII comma turned into a blank and every middle dot "·" removed; never
/// shortened.
QString CleanTitle(const QString& title);

/// The title folder's name: the first 58 characters of the cleaned title (57 when the 58th is the
/// first half of a surrogate pair) without name characters and blanks. A name that is empty, "."
/// or "..", a reserved device name or that ends in a dot gives way to itemId (cleaned the same
/// way; "" if that is unusable too), so the folder always lies inside the picture folder.
QString TitleFolderName(const QString& cleanedTitle, const QString& itemId);

} // namespace copyrun
