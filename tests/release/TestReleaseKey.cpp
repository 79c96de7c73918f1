// Which key program downloads must be signed with: the built-in one, replaced from the
// environment only in builds made for tests. Built twice, once as the tests build it and once as
// every other build does.
#include "release/ReleaseKey.h"
#include "support/ReleaseKeys.h"

#include <QTest>

class TestReleaseKey : public QObject {
    Q_OBJECT

private:
    static QByteArray builtInKey() { return QByteArray::fromHex(QUILLORY_RELEASE_PUBLIC_KEY); }

private Q_SLOTS:
    void cleanup() { qunsetenv(release::ReleaseKeyVariable); }

    void builtInKeyWithoutTheVariable() {
        qunsetenv(release::ReleaseKeyVariable);
        QCOMPARE(release::ReleasePublicKey(), builtInKey());
    }

    void variableCountsOnlyInTestBuilds() {
        testing::TrustSandboxKey();
        const QByteArray expected = QUILLORY_RELEASE_KEY_FROM_ENV
                                        ? QByteArray::fromHex(testing::SandboxPublicKey())
                                        : builtInKey();
        QCOMPARE(release::ReleasePublicKey(), expected);
    }

    void variableThatIsNoKeyVerifiesNothingInTestBuilds() {
        qputenv(release::ReleaseKeyVariable, "not a key");
        QCOMPARE(release::ReleasePublicKey(),
                 QUILLORY_RELEASE_KEY_FROM_ENV ? QByteArray() : builtInKey());
    }
};

QTEST_GUILESS_MAIN(TestReleaseKey)
#include "TestReleaseKey.moc"
