// The signature check every program download must pass before it is stored or started.
#pragma once

#include <QByteArray>
#include <QString>

namespace upgrade {

/// The environment variable that replaces the built-in public key (64 hex digits).
inline constexpr char ReleaseKeyVariable[] = "QUILLORY_RELEASE_KEY";

/// The public key downloads must be signed with: the environment's QUILLORY_RELEASE_KEY when it
/// is set, else the built-in vendor key; empty when the text is not a key, so nothing verifies.
QByteArray ReleasePublicKey();

/// True when signature is the Ed25519 signature, by the release key, of version (a version text
/// such as "2.3"), a line feed and body: a download is taken only as the version it was signed
/// for, so an older release cannot pass for a newer one.
bool IsSignedRelease(const QByteArray& body, const QByteArray& signature, const QString& version);

} // namespace upgrade
