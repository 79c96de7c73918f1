// The version record tb.dat as both programs read and write it.
#include "release/VersionRecord.h"
#include "support/Files.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestVersionRecord : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_folder;

    // Path of the record inside the temporary folder. It is the same path in every test function.
    QString record() const { return release::VersionRecordPath(m_folder.path()); }

private Q_SLOTS:
    // Windows deletes no read-only file.
    void cleanup() {
        // Gives write permission back first, so the remove also works after
        // recordThatCannotBeWrittenReads has made the file read-only.
        QFile::setPermissions(record(), QFile::ReadOwner | QFile::WriteOwner);
        QFile::remove(record());
    }

    void read_data() {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("version");
        // The version field starts at offset 9 and is six characters long, padded with blanks.
        // Bytes before and after it are ignored.
        QTest::newRow("bytes 10 to 15") << QByteArray("ABCDEFGHI2.2   XYZ") << u"2.2"_s;
        // Six blanks in the field read as no version.
        QTest::newRow("six blanks") << QByteArray(9, '\0') + "      " << QString();
        // A file that ends before the field reads as no version.
        QTest::newRow("too short") << QByteArray("ABC") << QString();
    }
    void read() {
        QFETCH(QByteArray, contents);
        QFETCH(QString, version);
        QVERIFY(testing::WriteBytes(record(), contents));
        QCOMPARE(release::ReadRecordedVersion(record()), version);
        // Reading must leave every byte of the file unchanged.
        QCOMPARE(testing::ReadBytes(record()), contents);
    }

    // A record nobody may write (read-only, or immutable where permissions do not bind this
    // user) still reads.
    void recordThatCannotBeWrittenReads() {
        QVERIFY(testing::WriteBytes(record(), QByteArray(9, '\0') + "2.3   "));
        QVERIFY(QFile::setPermissions(record(), QFile::ReadOwner | QFile::ReadGroup));
        // If a read-write open still succeeds with the write bits removed, permissions do not bind
        // this user. The test then makes the file immutable with chattr instead.
        const bool immutable = QFile(record()).open(QIODevice::ReadWrite);
        if (immutable && QProcess::execute(u"chattr"_s, {u"+i"_s, record()}) != 0) {
            QSKIP("this user writes read-only files and cannot make one immutable here");
        }
        const QString version = release::ReadRecordedVersion(record());
        if (immutable) {
            // Clears the immutable flag before the version comparison, so cleanup can still remove
            // the file when that comparison fails.
            QCOMPARE(QProcess::execute(u"chattr"_s, {u"-i"_s, record()}), 0);
        }
        QCOMPARE(version, u"2.3"_s);
    }

    void missingRecordReadsAsNothingAndStaysMissing() {
        QCOMPARE(release::ReadRecordedVersion(record()), QString());
        // Reading a missing record must not create it.
        QVERIFY(!QFile::exists(record()));
    }

    void write_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QByteArray>("after");
        // A missing file is created with nine zero bytes in front of the field.
        QTest::newRow("from nothing") << QByteArray() << u"2.4"_s << QByteArray(9, '\0') + "2.4   ";
        QTest::newRow("other bytes kept")
            << QByteArray("ABCDEFGHI2.2   XYZ") << u"2.3"_s << QByteArray("ABCDEFGHI2.3   XYZ");
        // A four-byte file is padded with zero bytes up to offset 9. The explicit length of 15
        // keeps the embedded zeros in the QByteArray.
        QTest::newRow("short file grows") << QByteArray("ABCD") << u"2.3"_s
                                          << QByteArray("ABCD\0\0\0\0\0"
                                                        "2.3   ",
                                                        15);
        // Versions longer than six characters are cut, so 12345.6 is written as 12345.
        QTest::newRow("cut to six")
            << QByteArray() << u"12345.6"_s << QByteArray(9, '\0') + "12345.";
        // An empty version blanks all six bytes and keeps the bytes before them.
        QTest::newRow("no version")
            << QByteArray("ABCDEFGHI2.2   ") << QString() << QByteArray("ABCDEFGHI      ");
    }
    void write() {
        QFETCH(QByteArray, before);
        QFETCH(QString, version);
        QFETCH(QByteArray, after);
        // An empty before means that no file exists when the write starts.
        if (!before.isEmpty()) {
            QVERIFY(testing::WriteBytes(record(), before));
        }
        QVERIFY(release::WriteVersionRecord(record(), version));
        QCOMPARE(testing::ReadBytes(record()), after);
        // Reading back gives the first six characters, which for an empty version is an empty
        // string.
        QCOMPARE(release::ReadRecordedVersion(record()), version.left(6));
    }
};

QTEST_GUILESS_MAIN(TestVersionRecord)
#include "TestVersionRecord.moc"
