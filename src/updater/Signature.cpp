// The signature check the new executable must pass before it is stored.
#include "updater/Signature.h"

#include <sodium.h>

namespace updater {

namespace {

// Empty when the key text is not a key, so that nothing verifies.
QByteArray ReleasePublicKey() {
    const QByteArray text = qEnvironmentVariableIsSet(ReleaseKeyVariable)
                                ? qgetenv(ReleaseKeyVariable).trimmed()
                                : QByteArray(QUILLORY_RELEASE_PUBLIC_KEY);
    const QByteArray key = QByteArray::fromHex(text);
    return key.size() == crypto_sign_PUBLICKEYBYTES && key.toHex() == text.toLower() ? key
                                                                                     : QByteArray();
}

} // namespace

bool IsSignedRelease(const QByteArray& body, const QByteArray& signature, const QString& version) {
    const QByteArray key = ReleasePublicKey();
    if (key.isEmpty() || signature.size() != crypto_sign_BYTES || sodium_init() < 0) {
        return false;
    }
    const QByteArray message = version.toLatin1() + '\n' + body;
    return crypto_sign_verify_detached(
               reinterpret_cast<const unsigned char*>(signature.constData()),
               reinterpret_cast<const unsigned char*>(message.constData()),
               static_cast<unsigned long long>(message.size()),
               reinterpret_cast<const unsigned char*>(key.constData())) == 0;
}

} // namespace updater
