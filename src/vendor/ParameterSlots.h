// The start page's parameter slots: their defaults, what each slot read stands for, and the
// server folder derived from them.
#pragma once

#include <QString>
#include <QStringList>

namespace vendor {

inline constexpr int ParameterSlotCount = 66;

/// The slots that some operation reads; the others only carry the vendor's own labels.
namespace Slot {
enum : int {
    ApiGateway = 0,         ///< address of the marketplace API gateway
    ServerFolderSource = 1, ///< the scrambled server folder
    ApiSignMethod = 3,      ///< "sign_method" of every API request
    ApiVersion = 4,         ///< "v" of every API request
    ApiFormat = 5,          ///< "format" of every API request
    StartAddress = 7,       ///< the product address shown in the address box at start
    // Description pictures: a picture tag's end, the attribute before its address, the address's
    // end; then start and end of the second kind of picture address.
    PictureTagEnd = 29,
    PictureAddressAttribute = 30,
    PictureAddressEnd = 31,
    SecondPictureStart = 32,
    SecondPictureEnd = 33,
    JdLinkMark = 36,      ///< marks a JD link in a description
    TutorialAddress = 37, ///< the tutorial page behind the "软件教程" labels
    // The description page: its id (first marker), the address template with "{id}", the second
    // and end marker of both the id and the address, the cut's start and end, a text replaced by
    // another, and the first marker of the address itself.
    DescriptionIdFirst = 38,
    DescriptionTemplate = 39,
    DescriptionSecond = 40,
    DescriptionEnd = 41,
    DescriptionCutStart = 42,
    DescriptionCutEnd = 43,
    DescriptionFind = 44,
    DescriptionReplace = 45,
    DescriptionAddressFirst = 48,
};
} // namespace Slot

/// The slots before the start page is read: slot 0 "bb1.0", 1 to 16 the vendor's other tools,
/// the rest empty.
QStringList DefaultParameterSlots();

/// The server folder named by the slot: shorter than 16 characters it is used as it is; from 16 on
/// the server keeps two pairs of characters exchanged, which are exchanged back here.
QString ServerFolderFromSlot(const QString& slot);

/// The server-side values every operation reads, filled once at start.
struct VendorParameters {
    QStringList slots = DefaultParameterSlots();
    QString serverFolder;
};

} // namespace vendor
