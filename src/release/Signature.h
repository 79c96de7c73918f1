// The signature check every program download must pass before it is stored or started.
#pragma once

#include <QByteArray>
#include <QString>

namespace release {

/// True when signature is the Ed25519 signature, by the release key, of version (a version text
/// such as "2.3"), a line feed and body: a download is taken only as the version it was signed
/// for, so an older release cannot pass for a newer one.
bool IsSignedRelease(const QByteArray& body, const QByteArray& signature, const QString& version);

} // namespace release
