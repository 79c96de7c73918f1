// Names of stored item pictures: base name, digest and digest with extension.
#include "images/PictureFileName.h"
#include "web/Md5.h"

#include <QTest>

using namespace Qt::StringLiterals;
using images::PictureNameForm;

// Registers the enum so QTest can hold it in a data column.
Q_DECLARE_METATYPE(images::PictureNameForm)

class TestPictureFileName : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pictureFileName_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<PictureNameForm>("form");
        QTest::addColumn<QString>("expected");

        const QString address = u"http://img10.360buyimg.com/n1/g5/M00/abc.jpg"_s;
        QTest::newRow("base name") << address << PictureNameForm::BaseName << u"abc"_s;
        // The Digest form drops the extension, so only "abc" is hashed.
        QTest::newRow("digest") << address << PictureNameForm::Digest << web::Md5Hex(u"abc"_s);
        QTest::newRow("digest with extension")
            << address << PictureNameForm::DigestWithExtension << web::Md5Hex(u"abc"_s) + u".jpg"_s;
        // The base name is hashed and the extension is appended in its original case.
        QTest::newRow("extension keeps its case")
            << u"http://h/p/Photo.JPEG"_s << PictureNameForm::DigestWithExtension
            << web::Md5Hex(u"Photo"_s) + u".JPEG"_s;
        // The split is at the last dot, so "a.b" survives whole.
        QTest::newRow("only the last dot splits")
            << u"http://h/p/a.b.gif"_s << PictureNameForm::BaseName << u"a.b"_s;

        // A CSV path gives the picture folder's name.
        QTest::newRow("windows path")
            << u"D:\\out\\shop.csv"_s << PictureNameForm::BaseName << u"shop"_s;
        // Once a forward slash is present, a backslash is an ordinary character inside the last
        // part.
        QTest::newRow("backslash ignored when a slash exists")
            << u"http://h/a\\b.jpg"_s << PictureNameForm::BaseName << u"a\\b"_s;
        // With no slash or backslash, the text after the colon is the last part.
        QTest::newRow("colon as the last resort")
            << u"C:name.txt"_s << PictureNameForm::BaseName << u"name"_s;
        QTest::newRow("no separator") << u"plain.png"_s << PictureNameForm::BaseName << u"plain"_s;

        // Without a dot in the last part every form is the digest of that part.
        QTest::newRow("no dot, base-name form")
            << u"http://h.com/pic/12345"_s << PictureNameForm::BaseName << web::Md5Hex(u"12345"_s);
        QTest::newRow("no dot, digest with extension")
            << u"http://h.com/pic/12345"_s << PictureNameForm::DigestWithExtension
            << web::Md5Hex(u"12345"_s);
        QTest::newRow("dot only in the folder")
            << u"http://h.com/a.b/name"_s << PictureNameForm::Digest << web::Md5Hex(u"name"_s);
        // The last part is empty, so every form becomes the digest of an empty part.
        QTest::newRow("ends in a separator")
            << u"http://h.com/"_s << PictureNameForm::BaseName << web::Md5Hex(QString());

        // Empty text gives an empty name, not a digest.
        QTest::newRow("empty") << QString() << PictureNameForm::Digest << QString();
        // Text of spaces only is treated like empty text.
        QTest::newRow("blank") << u"   "_s << PictureNameForm::DigestWithExtension << QString();
    }
    void pictureFileName() {
        QFETCH(QString, text);
        QFETCH(PictureNameForm, form);
        QFETCH(QString, expected);
        QCOMPARE(images::PictureFileName(text, form), expected);
    }

    // Only the last part is used, so pictures with the same file name on different hosts and in
    // different folders share one stored name.
    void pictureFileName_sameNameInOtherFoldersGivesSameName() {
        QCOMPARE(images::PictureFileName(u"http://a.com/x/p1.jpg"_s,
                                         PictureNameForm::DigestWithExtension),
                 images::PictureFileName(u"http://b.com/y/z/p1.jpg"_s,
                                         PictureNameForm::DigestWithExtension));
    }

    // The digest is expected in upper-case hex, the same as Md5Hex gives in the rows above.
    void pictureFileName_digestIsUpperCase() {
        // MD5 of "abc" is 900150983cd24fb0d6963f7d28e17f72.
        QCOMPARE(images::PictureFileName(u"http://h/abc.jpg"_s, PictureNameForm::Digest),
                 u"900150983CD24FB0D6963F7D28E17F72"_s);
    }

    // Unlike PictureFileName, this hashes the whole address rather than its last part, uses
    // lower-case hex and always adds ".tbi".
    void listPictureFileName() {
        const QString address = u"http://img10.360buyimg.com/n1/abc.jpg"_s;
        const QString name = images::ListPictureFileName(address);
        // 32 hex digits plus the 4 characters of ".tbi" make 36.
        QCOMPARE(name.size(), 36);
        QCOMPARE(name, web::Md5Hex(address).toLower() + u".tbi"_s);
        QCOMPARE(images::ListPictureFileName(u"abc"_s), u"900150983cd24fb0d6963f7d28e17f72.tbi"_s);
    }
};

QTEST_MAIN(TestPictureFileName)
#include "TestPictureFileName.moc"
