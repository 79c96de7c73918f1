// The vendor's side of the program downloads: its secret key and the signatures beside them.
#include "ReleaseSigning.h"

#include <QFile>
#include <sodium.h>

namespace sandbox {

// Gives an empty array when the file cannot be opened or does not hold exactly one secret key
// written in hex.
QByteArray ReadSigningKey(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray text = file.read(1024).trimmed();
    const QByteArray key = QByteArray::fromHex(text);
    // fromHex skips characters that are not hex digits, so writing the key back as hex and
    // comparing it with the lowercased text rejects any such text, and the size check rejects a
    // key of the wrong length.
    return key.size() == crypto_sign_SECRETKEYBYTES && key.toHex() == text.toLower() ? key
                                                                                     : QByteArray();
}

QByteArray SignRelease(const QByteArray& secretKey, const QString& version,
                       const QByteArray& body) {
    if (sodium_init() < 0) {
        return {};
    }
    // For version 2.2 and a 3-byte body, the signed message is 7 bytes: "2.2", a line feed, then
    // the body.
    const QByteArray message = version.toLatin1() + '\n' + body;
    crypto_sign_state state;
    // The init, update and final calls give the prehashed Ed25519ph form, which a checker must
    // verify with the matching multi-part calls.
    crypto_sign_init(&state);
    crypto_sign_update(&state, reinterpret_cast<const unsigned char*>(message.constData()),
                       static_cast<unsigned long long>(message.size()));
    QByteArray signature(crypto_sign_BYTES, '\0');
    crypto_sign_final_create(&state, reinterpret_cast<unsigned char*>(signature.data()), nullptr,
                             reinterpret_cast<const unsigned char*>(secretKey.constData()));
    return signature;
}

} // namespace sandbox
