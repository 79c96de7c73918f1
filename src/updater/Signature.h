// The signature check the new executable must pass before it is stored.
#pragma once

#include <QByteArray>
#include <QString>

namespace updater {

/// The environment variable that replaces the built-in public key (64 hex digits), the same one
/// Quillory reads.
inline constexpr char ReleaseKeyVariable[] = "QUILLORY_RELEASE_KEY";

/// True when signature is the Ed25519 signature, by the release key (the environment's
/// QUILLORY_RELEASE_KEY when set, else the built-in vendor key), of version, a line feed and
/// body: a download is taken only as the version it was signed for.
bool IsSignedRelease(const QByteArray& body, const QByteArray& signature, const QString& version);

} // namespace updater
