// The upload file: creation, little-endian units, prefixes on disk, failures; and cell writing.
#include "copyrun/UploadFile.h"
#include "support/UploadFileText.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestUploadFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A new file holds only the two mark bytes, and errorString is empty after success.
    void create_holdsOnlyByteOrderMark() {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"shop.csv"_s);
        copyrun::UploadFile file;
        QVERIFY(file.create(path));
        QVERIFY(file.isOpen());
        QVERIFY(file.errorString().isEmpty());
        QCOMPARE(testing::ReadBytes(path), QByteArray("\xFF\xFE"));
    }

    // create truncates the old file: none of its 1000 bytes remain, only the mark and "ab" in 6
    // bytes.
    void create_replacesLongerFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"shop.csv"_s);
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write(QByteArray(1000, 'x'));
        }
        copyrun::UploadFile file;
        QVERIFY(file.create(path));
        QVERIFY(file.append(u"ab"_s));
        QCOMPARE(testing::ReadBytes(path), QByteArray("\xFF\xFE"
                                                      "a\0b\0",
                                                      6));
    }

    // Units are written as they are, without checks. 中 (U+4E2D) becomes 2D 4E, the emoji's pair
    // D83D DE00 becomes 3D D8 00 DE, and the lone 0xD800 becomes 00 D8. The 2 mark bytes plus 6
    // units of 2 bytes make 14.
    void append_writesUnitsLittleEndianUnchanged() {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"shop.csv"_s);
        copyrun::UploadFile file;
        QVERIFY(file.create(path));
        // A CJK character, a tab, a surrogate pair and a lone high surrogate.
        QString text = u"A中\t\U0001F600"_s;
        text.append(QChar(char16_t(0xD800)));
        QVERIFY(file.append(text));
        QCOMPARE(testing::ReadBytes(path), QByteArray("\xFF\xFE"
                                                      "A\x00"
                                                      "\x2D\x4E"
                                                      "\x09\x00"
                                                      "\x3D\xD8\x00\xDE"
                                                      "\x00\xD8",
                                                      14));
    }

    // Each append reaches the disk at once, so a reader sees it while the file stays open.
    void append_isOnDiskBeforeClose() {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"shop.csv"_s);
        copyrun::UploadFile file;
        QVERIFY(file.create(path));
        QVERIFY(file.append(u"first\n"_s));
        QCOMPARE(UploadText(path), u"first\n"_s);
        QVERIFY(file.append(u"second\n"_s));
        QCOMPARE(UploadText(path), u"first\nsecond\n"_s);
        QVERIFY(file.isOpen());
    }

    // A missing folder is not created: the file stays closed and later appends fail.
    void create_failsInMissingFolder() {
        QTemporaryDir dir;
        copyrun::UploadFile file;
        QVERIFY(!file.create(dir.filePath(u"missing/shop.csv"_s)));
        QVERIFY(!file.isOpen());
        QVERIFY(!file.errorString().isEmpty());
        QVERIFY(!file.append(u"x"_s));
    }

    // /dev/full accepts the open but fails every write, so create must report the failed mark
    // write as its own failure.
    void create_failsWhenByteOrderMarkCannotBeWritten() {
        if (!QFile::exists(u"/dev/full"_s)) {
            QSKIP("no /dev/full on this system");
        }
        copyrun::UploadFile file;
        QVERIFY(!file.create(u"/dev/full"_s));
        QVERIFY(!file.errorString().isEmpty());
    }

    // append fails both before create and after close. After close, the file keeps only its mark.
    void append_refusedWhenClosed() {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"shop.csv"_s);
        copyrun::UploadFile file;
        QVERIFY(!file.append(u"x"_s));
        QVERIFY(!file.errorString().isEmpty());

        QVERIFY(file.create(path));
        QVERIFY(file.errorString().isEmpty());
        file.close();
        QVERIFY(!file.append(u"x"_s));
        QCOMPARE(testing::ReadBytes(path), QByteArray("\xFF\xFE"));
    }

    // A comma anywhere wraps the cell in quotes without doubling quotes inside it. Tab, CR and LF
    // each become one blank, and other control characters are removed.
    void uploadCell_data() {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("written");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("plain") << u"男士衬衫 XL"_s << u"男士衬衫 XL"_s;
        QTest::newRow("comma") << u"a,b"_s << u"\"a,b\""_s;
        QTest::newRow("comma only") << u","_s << u"\",\""_s;
        // The full-width comma U+FF0C does not count as a comma for the wrapping rule.
        QTest::newRow("full-width comma stays unquoted") << u"a，b"_s << u"a，b"_s;
        QTest::newRow("quotes alone are not quoted") << u"a\"b"_s << u"a\"b"_s;
        QTest::newRow("comma and quotes, quotes not doubled") << u"\"a,b\""_s << u"\"\"a,b\"\""_s;
        QTest::newRow("tab") << u"a\tb"_s << u"a b"_s;
        QTest::newRow("CR LF, each a blank") << u"a\r\nb"_s << u"a  b"_s;
        // The line feed becomes a blank, and the comma still wraps the cell.
        QTest::newRow("line break and comma") << u"a,\nb"_s << u"\"a, b\""_s;
        QTest::newRow("other control characters go") << u"a\0b\001c\037d\177e"_s << u"abcde"_s;
    }
    void uploadCell() {
        QFETCH(QString, cell);
        QFETCH(QString, written);
        QCOMPARE(copyrun::UploadCell(cell), written);
    }
};

QTEST_GUILESS_MAIN(TestUploadFile)
#include "TestUploadFile.moc"
