// Names under which item pictures are stored.
#pragma once

#include <QString>

namespace images {

enum class PictureNameForm {
    BaseName,           ///< the name between the last separator and the last dot
    Digest,             ///< upper-case Md5Hex of that name
    DigestWithExtension ///< the digest followed by the dot and the extension
};

/// The name part of an address or path in the chosen form. The separator is the last "/", else
/// the last "\", else the last ":". Without a dot after the separator every form gives the
/// upper-case Md5Hex of the text after the separator; a blank text gives "".
QString PictureFileName(const QString& text, PictureNameForm form);

/// The file of a main or property picture in the picture folder: the lower-case Md5Hex of the
/// full address and ".tbi", so that it matches the digest in the picture list.
QString ListPictureFileName(const QString& address);

} // namespace images
