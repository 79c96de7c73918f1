// The watermark settings and their file "setsy.txt" in the program folder.
#pragma once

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

/// The settings saved in "setsy.txt", or the defaults when there is no such file. Fields the
/// line lacks keep their defaults; a transparency, left or top that is not a number whose
/// nearest whole number lies from 1 to 100 reads as "50"; a first field other than "文字水印"
/// selects picture mode; the text is kept as its field keeps it.
WatermarkSettings LoadWatermarkSettings();

/// Replaces "setsy.txt" with one line of the ten fields joined by "#" (the text cleaned with
/// CleanField, the rest as typed), in GBK. Every "#", CR and LF is removed from each field, so
/// that the line loads back field for field. False when the file could not be written; the old
/// file then stays whole.
[[nodiscard]] bool SaveWatermarkSettings(const WatermarkSettings& settings);

} // namespace images
