// The signature check every program download must pass before it is stored or started.
#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

namespace release {

/// True when signature is the Ed25519ph signature, by the release key, of version (a version
/// text such as "2.3"), a line feed and what body holds from its current position on: a download
/// is taken only as the version it was signed for, so an older release cannot pass for a newer
/// one. body is read in pieces, so a download is checked on the disk without being held whole.
bool IsSignedRelease(QIODevice& body, const QByteArray& signature, const QString& version);

} // namespace release
