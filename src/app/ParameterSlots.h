// Server-side parameters: the parameter-page format, the start page's slots and the server folder.
#pragma once

#include <QString>
#include <QStringList>

namespace app {

inline constexpr int ParameterSlotCount = 66;

/// The slots before the start page is read: slot 0 "bb1.0", 1 to 16 the vendor's other tools,
/// the rest empty.
QStringList DefaultParameterSlots();

/// Fills target from pairs of value "#" index "#". Pairs whose index does not read as a number
/// (rounded half to even) or lies outside target are skipped; a later pair overwrites an
/// earlier one. The text before the first "#" is a value like any other.
void ParseParameterPage(const QString& page, QStringList& target);

/// The server folder named by slot 1: shorter than 16 characters it is used as it is; from 16 on
/// the server keeps two pairs of characters exchanged, which are exchanged back here.
QString ServerFolderFromSlot(const QString& slot);

/// The server-side values every operation reads, filled once at start.
struct VendorParameters {
    QStringList slots = DefaultParameterSlots();
    QString serverFolder;
};

} // namespace app
