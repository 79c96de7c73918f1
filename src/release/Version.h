// Version numbers as both programs read them, and the rule that no upgrade goes back.
#pragma once

#include <QString>
#include <optional>

namespace release {

/// This build's own version; no release below it is installed.
inline constexpr char16_t ProgramVersion[] = u"" QUILLORY_PROGRAM_VERSION;

/// text, blanks around it allowed, as a version number: a finite decimal number from 0 to below
/// 10000. Anything else is a hostile or broken text, and a huge value would not even format.
std::optional<double> ReadVersion(const QString& text);

/// value as a version text: one decimal, rounded half away from zero ("2.36" gives "2.4").
QString FormatVersion(double value);

/// True when version reads as a version number no lower than this build's own version and no
/// lower than recorded (the version tb.dat holds) when that reads as one: whatever the user
/// answers, an upgrade never installs an older release. The same version may be installed again.
bool MayInstall(const QString& version, const QString& recorded);

} // namespace release
