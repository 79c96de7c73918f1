// A skin's sources: a folder of PNG pictures and a numbers file, as a designer edits them.
#pragma once

#include "skin/SkinFile.h"

namespace skin {

/// The name of the numbers file inside a sources folder.
inline constexpr char16_t kNumbersFileName[] = u"numbers.txt";

struct SkinSourcesResult {
    SkinEntries entries;
    QString problem; ///< empty when the folder made a whole skin
};

/// Every "NAME.png" of folder becomes the picture NAME (its bytes as they are); every line
/// "NAME VALUE" of the numbers file the number NAME. VALUE is decimal, or hexadecimal after
/// "0x"; colours are 0xBBGGRR. Blank lines and lines starting with "#" are skipped. The problem
/// names the first file or line that cannot go into a skin file.
SkinSourcesResult ReadSkinSources(const QString& folder);

} // namespace skin
