// The user's five find-and-replace pairs, their settings file "re.txt" and how they are applied.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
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

/// The pairs a "re.txt" holding bytes gives: its first line split at "^", the pieces before the
/// last filling find 1, replacement 1, find 2 ... in turn. A short line leaves the later pairs
/// empty; pieces beyond the tenth are ignored.
ReplacementList ReadReplacementList(QByteArrayView bytes);

/// The line of "re.txt" for list: GBK, each text followed by "^", CR LF. Every "^", CR and LF is
/// removed from each text, so that the line loads back text for text.
QByteArray ReplacementListBytes(const ReplacementList& list);

/// ReadReplacementList of "re.txt" in folder; every pair empty when there is no such file.
ReplacementList LoadReplacementList(const QString& folder);

/// Replaces "re.txt" in folder with ReplacementListBytes of list, only when the whole line is
/// written; false when it failed.
[[nodiscard]] bool SaveReplacementList(const ReplacementList& list, const QString& folder);

/// text with, for pairs one to five in turn, every occurrence of a non-blank find text (as it
/// stands, blanks included, case-sensitive) replaced; later pairs see the earlier results.
QString ApplyReplacements(const QString& text, const ReplacementList& list);

} // namespace copyrun
