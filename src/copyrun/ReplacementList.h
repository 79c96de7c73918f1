// The user's five find-and-replace pairs, their settings file "re.txt" and how they are applied.
#pragma once

#include <QString>
#include <array>

namespace copyrun {

struct ReplacementPair {
    QString find; ///< inactive when blank
    QString replacement;
};

/// Pairs one to five in the order they are applied.
struct ReplacementList {
    std::array<ReplacementPair, 5> pairs;
};

/// The pairs saved in "re.txt" in the program folder: its first line split at "^", the pieces
/// before the last filling find 1, replacement 1, find 2 ... in turn. A missing file leaves every
/// pair empty, a short line the later ones; pieces beyond the tenth are ignored.
ReplacementList LoadReplacementList();

/// Writes the pairs as the one line of "re.txt" in the program folder (GBK, each text followed by
/// "^", CR LF), replacing the file only when the whole line is written; false when it failed.
/// Every "^", CR and LF is removed from each text, so that the line loads back text for text.
[[nodiscard]] bool SaveReplacementList(const ReplacementList& list);

/// text with, for pairs one to five in turn, every occurrence of a non-blank find text (as it
/// stands, blanks included, case-sensitive) replaced; later pairs see the earlier results.
QString ApplyReplacements(const QString& text, const ReplacementList& list);

} // namespace copyrun
