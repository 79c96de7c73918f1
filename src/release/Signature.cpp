// The signature check every program download must pass before it is stored or started.
#include "release/Signature.h"

#include "release/ReleaseKey.h"

#include <QIODevice>
#include <sodium.h>

namespace release {

namespace {

// Reading in 256 KiB pieces keeps a large download from being held in memory all at once.
constexpr qint64 PieceBytes = 256 * 1024;

void Add(crypto_sign_state& state, const QByteArray& piece) {
    crypto_sign_update(&state, reinterpret_cast<const unsigned char*>(piece.constData()),
                       static_cast<unsigned long long>(piece.size()));
}

} // namespace

bool IsSignedRelease(QIODevice& body, const QByteArray& signature, const QString& version) {
    const QByteArray key = ReleasePublicKey();
    // An empty key or a signature of the wrong size fails before any hashing is done.
    if (key.isEmpty() || signature.size() != crypto_sign_BYTES || sodium_init() < 0) {
        return false;
    }
    crypto_sign_state state;
    crypto_sign_init(&state);
    // The version text and a newline are hashed before the body, so one signature covers both; the
    // same body under another version does not verify.
    Add(state, version.toLatin1() + '\n');
    while (!body.atEnd()) {
        const QByteArray piece = body.read(PieceBytes);
        // An empty read before atEnd means the read failed; a body that was only partly read must
        // not pass.
        if (piece.isEmpty()) {
            return false;
        }
        Add(state, piece);
    }
    // This is libsodium's multi-part form of the check, so it only accepts signatures made with
    // crypto_sign_final_create over the same bytes.
    return crypto_sign_final_verify(&state,
                                    reinterpret_cast<const unsigned char*>(signature.constData()),
                                    reinterpret_cast<const unsigned char*>(key.constData())) == 0;
}

} // namespace release
