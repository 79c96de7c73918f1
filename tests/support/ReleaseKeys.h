// The sandbox's test signing key, which the tests make the programs trust.
#pragma once

#include "TestPaths.h"

#include <QFile>
#include <QString>

namespace testing {

/// The file of the sandbox's test key pair with this extension ("secret" or "public").
inline QString SandboxKeyFile(const QString& extension) {
    return QString::fromUtf8(QUILLORY_SANDBOX_KEYS "/sandbox-test-key.") + extension;
}

/// The sandbox's public test key in hex.
inline QByteArray SandboxPublicKey() {
    QFile file(SandboxKeyFile(QStringLiteral("public")));
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
}

/// Makes this process, and the programs it starts, take downloads signed with the test key.
inline void TrustSandboxKey() {
    qputenv("QUILLORY_RELEASE_KEY", SandboxPublicKey());
}

} // namespace testing
