// The watermark settings and their file "setsy.txt" in the program folder.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace images {

enum class WatermarkMode { Text, Picture };

/// The values of the watermark window, as texts as typed; the renderer converts them.
struct WatermarkSettings {
    WatermarkMode mode = WatermarkMode::Text;
    QString text = QStringLiteral("Merivo");
    QString fontSize = QStringLiteral("16");
    QString transparency = QStringLiteral("30");
    QString red = QStringLiteral("255");
    QString green = QStringLiteral("0");
    QString blue = QStringLiteral("0");
    QString left = QStringLiteral("50");
    QString top = QStringLiteral("50");
    QString picturePath;
};

/// The longest watermark text the text field keeps.
inline constexpr qsizetype MaxWatermarkTextLength = 20;

/// A typed watermark text as its field keeps it: every "#" removed, and emptied when it is then
/// longer than MaxWatermarkTextLength (the window tells the user so).
QString KeptWatermarkText(const QString& typed);

/// The settings a "setsy.txt" holding bytes gives. Fields its first line lacks keep their
/// defaults (an empty line gives the defaults); a transparency, left or top that is not a number
/// whose nearest whole number lies from 1 to 100 reads as "50"; a first field other than
/// "文字水印" selects picture mode; the text is cleaned as a save cleans it, and kept even when it
/// is too long for its field (the field's check refuses it with its message). Loading what
/// WatermarkSettingsBytes makes of the result gives the result again.
WatermarkSettings ReadWatermarkSettings(QByteArrayView bytes);

/// The line of "setsy.txt" for settings: the ten fields joined by "#" (the text cleaned with
/// CleanField, the rest as typed), in GBK, with CR LF. Every "#", CR and LF is removed from each
/// field, so that the line loads back field for field.
QByteArray WatermarkSettingsBytes(const WatermarkSettings& settings);

/// ReadWatermarkSettings of "setsy.txt" in folder; the defaults when there is no such file.
WatermarkSettings LoadWatermarkSettings(const QString& folder);

/// Replaces "setsy.txt" in folder with WatermarkSettingsBytes of settings. False when the file
/// could not be written; the old file then stays whole.
[[nodiscard]] bool SaveWatermarkSettings(const WatermarkSettings& settings, const QString& folder);

} // namespace images
