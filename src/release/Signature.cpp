// The signature check every program download must pass before it is stored or started.
#include "release/Signature.h"

#include "release/ReleaseKey.h"

#include <sodium.h>

namespace release {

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

} // namespace release
