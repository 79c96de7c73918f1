// The checks the watermark fields run on every change, as messages the user is shown.
#pragma once

#include <QString>

namespace images {

/// The watermark text as its field keeps a keystroke: every "#" (the settings file's separator)
/// removed at once.
QString WithoutHashes(const QString& typed);

/// "" when text (without "#") is at most MaxWatermarkTextLength characters long, otherwise the
/// message; the field is then emptied.
QString WatermarkTextProblem(const QString& text);

/// "" when text is a number whose nearest whole number lies from 12 to 72, otherwise the message.
QString FontSizeProblem(const QString& text);

/// "" when text is a number whose nearest whole number lies from 1 to 100 (transparency, left and
/// top), otherwise the message.
QString PercentProblem(const QString& text);

} // namespace images
