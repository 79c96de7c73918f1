// The public key every program download must be signed with.
#pragma once

#include <QByteArray>

namespace release {

/// The environment variable that replaces the built-in public key (64 hex digits) in builds made
/// with QUILLORY_RELEASE_KEY_FROM_ENV, the test builds; every other build ignores it.
inline constexpr char ReleaseKeyVariable[] = "QUILLORY_RELEASE_KEY";

/// The key downloads must be signed with: the built-in vendor key, or in test builds the
/// environment's QUILLORY_RELEASE_KEY when it is set; empty when the text is not a key, so that
/// nothing verifies.
QByteArray ReleasePublicKey();

} // namespace release
