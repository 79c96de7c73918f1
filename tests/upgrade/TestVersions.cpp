// Version texts and the version record tb.dat as the upgrade check reads them.
#include "upgrade/Versions.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Checks FormatVersion and ReadRecordedVersion directly, without any server.
class TestVersions : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Values are formatted to one decimal: 2.36 becomes 2.4, 2.25 becomes 2.3 because halves round
    // away from zero, and whole numbers keep their ".0".
    void formatVersion_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("one decimal") << 2.3 << u"2.3"_s;
        QTest::newRow("rounded up") << 2.36 << u"2.4"_s;
        QTest::newRow("half away from zero") << 2.25 << u"2.3"_s;
        QTest::newRow("whole number") << 3.0 << u"3.0"_s;
    }
    void formatVersion() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(upgrade::FormatVersion(value), text);
    }

    void recordedVersion_data() {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("version");
        // "ABCDEFGHI" is nine bytes, so "2.2   " fills bytes 10 to 15. The trailing blanks are
        // dropped, and the bytes after 15 are ignored.
        QTest::newRow("bytes 10 to 15") << QByteArray("ABCDEFGHI2.2   XYZ") << u"2.2"_s;
        // A field of blanks and a file too short to hold the field both give a null QString.
        QTest::newRow("six blanks") << QByteArray(9, '\0') + "      " << QString();
        QTest::newRow("too short") << QByteArray("ABC") << QString();
    }
    void recordedVersion() {
        QFETCH(QByteArray, contents);
        QFETCH(QString, version);
        QTemporaryDir folder;
        const QString path = folder.filePath(u"tb.dat"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size());
        file.close();
        QCOMPARE(upgrade::ReadRecordedVersion(path), version);
        // The size is compared after reading, which shows that ReadRecordedVersion does not
        // rewrite or truncate the record.
        QCOMPARE(file.size(), contents.size());
    }
};

QTEST_GUILESS_MAIN(TestVersions)
#include "TestVersions.moc"
