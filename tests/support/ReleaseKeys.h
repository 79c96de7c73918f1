// The sandbox's test signing key, which the tests make the programs trust, and the sandbox that
// announces and serves releases.
#pragma once

#include "TestPaths.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTest>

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

/// Rows of the sandbox's program downloads that no program may take, in a column "downloads".
inline void AddRefusedDownloadRows() {
    QTest::addColumn<QString>("downloads");
    QTest::newRow("tampered") << QStringLiteral("tampered");
    QTest::newRow("unsigned") << QStringLiteral("unsigned");
    QTest::newRow("older release served as the announced one") << QStringLiteral("older");
}

/// A sandbox without shops that announces version announced and serves its program downloads as
/// downloads says ("signed", "tampered", "unsigned" or "older").
inline QStringList UpgradeSandboxOptions(const QString& announced,
                                         const QString& downloads = QStringLiteral("signed")) {
    return {QStringLiteral("--shops"),
            QStringLiteral("0"),
            QStringLiteral("--big-shop-size"),
            QStringLiteral("1"),
            QStringLiteral("--announce"),
            announced,
            QStringLiteral("--program-downloads"),
            downloads};
}

} // namespace testing
