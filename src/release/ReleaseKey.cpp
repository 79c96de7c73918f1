// The public key every program download must be signed with.
#include "release/ReleaseKey.h"

#include "release/Log.h"

#include <sodium.h>

namespace release {

namespace {

QByteArray KeyText() {
#if QUILLORY_RELEASE_KEY_FROM_ENV
    // Test builds only: whoever can set the user's environment would otherwise choose the key.
    if (qEnvironmentVariableIsSet(ReleaseKeyVariable)) {
        return qgetenv(ReleaseKeyVariable).trimmed();
    }
#endif
    return QByteArray(QUILLORY_RELEASE_PUBLIC_KEY);
}

} // namespace

QByteArray ReleasePublicKey() {
    const QByteArray text = KeyText();
    const QByteArray key = QByteArray::fromHex(text);
    if (key.size() != crypto_sign_PUBLICKEYBYTES || key.toHex() != text.toLower()) {
        qCWarning(lcRelease) << "the release key is not" << crypto_sign_PUBLICKEYBYTES
                             << "bytes in hex: no download can be verified";
        return {};
    }
    return key;
}

} // namespace release
