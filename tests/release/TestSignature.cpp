// The signature check of program downloads, read from the disk in pieces, against files signed
// by the release script with the sandbox's test key.
#include "release/Signature.h"
#include "support/Files.h"
#include "support/ReleaseKeys.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Larger than the pieces the check reads, and not a multiple of them.
QByteArray LargeRelease() {
    QByteArray body;
    // Grows by the next counter and a blank until the size reaches at least 700 KiB plus 17 bytes.
    // Every call builds the same bytes, so bodies built later in the rows match the file that was
    // signed.
    for (int i = 0; body.size() < 700 * 1024 + 17; ++i) {
        body += QByteArray::number(i) + ' ';
    }
    return body;
}

} // namespace

class TestSignature : public QObject {
    Q_OBJECT

private:
    // Holds the signed file and every body that gets checked. All functions share it, and it is
    // removed with the test object.
    QTemporaryDir m_folder;
    QString m_release;
    // The bytes read from the .sig file that the script writes beside the release.
    // signatureOfTheWrongSizeIsRefused shortens it and then restores it.
    QByteArray m_signature;

    // Writes the body over the same file each time, then opens it for reading. The && chain
    // reaches the signature check only once both the write and the open have succeeded.
    bool check(const QByteArray& body, const QString& version) const {
        const QString path = m_folder.filePath(u"checked"_s);
        QFile file(path);
        return testing::WriteBytes(path, body) && file.open(QIODevice::ReadOnly) &&
               release::IsSignedRelease(file, m_signature, version);
    }

private Q_SLOTS:
    void initTestCase() {
        testing::TrustSandboxKey();
        m_release = m_folder.filePath(u"torvane.jpg"_s);
        QVERIFY(testing::WriteBytes(m_release, LargeRelease()));
        // Runs the release script with the sandbox secret key, version 2.3 and the file. The
        // script must exit with 0 before any row runs.
        QCOMPARE(QProcess::execute(QString::fromUtf8(QUILLORY_SIGN_RELEASE),
                                   {testing::SandboxKeyFile(u"secret"_s), u"2.3"_s, m_release}),
                 0);
        m_signature = testing::ReadBytes(m_release + u".sig"_s);
    }

    void check_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("taken");
        const QByteArray release = LargeRelease();
        QByteArray changedLate = release;
        // Only the final byte differs, so this row is refused only if the check reads past every
        // earlier piece to the end.
        changedLate[changedLate.size() - 1] = 'X';
        QTest::newRow("as signed") << release << u"2.3"_s << true;
        QTest::newRow("another version") << release << u"2.4"_s << false;
        QTest::newRow("last byte changed") << changedLate << u"2.3"_s << false;
        // One byte short of the signed length, with every remaining byte unchanged.
        QTest::newRow("cut short") << release.chopped(1) << u"2.3"_s << false;
        QTest::newRow("empty") << QByteArray() << u"2.3"_s << false;
    }
    void check() {
        QFETCH(QByteArray, body);
        QFETCH(QString, version);
        QFETCH(bool, taken);
        QCOMPARE(check(body, version), taken);
    }

    void signatureOfTheWrongSizeIsRefused() {
        // Reads the signature from disk again before QVERIFY. A failing QVERIFY returns at once,
        // so restoring first keeps the shortened signature from reaching later functions.
        m_signature.chop(1);
        const bool taken = check(LargeRelease(), u"2.3"_s);
        m_signature = testing::ReadBytes(m_release + u".sig"_s);
        QVERIFY(!taken);
    }
};

QTEST_GUILESS_MAIN(TestSignature)
#include "TestSignature.moc"
