// Finding a description's picture addresses, and where a run puts its files.
#include "copyrun/RunFolders.h"
#include "copyrun/RunPictures.h"
#include "web/Paths.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Slots 29 to 33 as the vendor fills them for JD descriptions.
QStringList PictureSlots(const QString& backgroundStart = u"url("_s) {
    QStringList slots(66);
    slots[29] = u">"_s;
    slots[30] = u"src=\""_s;
    slots[31] = u"\""_s;
    slots[32] = backgroundStart;
    slots[33] = u")"_s;
    return slots;
}

} // namespace

class TestRunPictures : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void descriptionPictureAddresses_data() {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("marker");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QStringList>("slots");
        QTest::addColumn<QString>("expected");
        const QString a = u"http://p/a.jpg"_s;
        const QString b = u"http://p/b.jpg"_s;
        QTest::newRow("tags in order") << u"<img src=\"%1\"><img src=\"%2\">"_s.arg(a, b)
                                       << u"<img"_s << u"p/"_s << PictureSlots() << a + u'\t' + b;
        QTest::newRow("same picture twice listed once")
            << u"<img src=\"%1\"><img src=\"%1\">"_s.arg(a) << u"<img"_s << u"p/"_s
            << PictureSlots() << a;
        QTest::newRow("part of an earlier address not added")
            << u"<img src=\"%1x\"><img src=\"%1\">"_s.arg(a) << u"<img"_s << u"p/"_s
            << PictureSlots() << a + u'x';
        QTest::newRow("background addresses lose their query")
            << u"<img src=\"%1\"><div style=\"background:url(%2?v=2)\">"_s.arg(a, b) << u"<img"_s
            << u"p/"_s << PictureSlots() << a + u'\t' + b;
        QTest::newRow("tag without an address adds nothing")
            << u"<img alt=\"x\"><img src=\"%1\">"_s.arg(a) << u"<img"_s << u"p/"_s << PictureSlots()
            << a;
        QTest::newRow("empty background marker ends at once")
            << u"<img src=\"%1\">"_s.arg(a) << u"<img"_s << u"p/"_s << PictureSlots(QString()) << a;
        QTest::newRow("blank marker")
            << u"<img src=\"%1\">"_s.arg(a) << u" "_s << u"p/"_s << PictureSlots() << QString();
        QTest::newRow("blank mark") << u"<img src=\"%1\">"_s.arg(a) << u"<img"_s << QString()
                                    << PictureSlots() << QString();
        QTest::newRow("blank description")
            << u"  "_s << u"<img"_s << u"p/"_s << PictureSlots() << QString();
    }
    void descriptionPictureAddresses() {
        QFETCH(QString, description);
        QFETCH(QString, marker);
        QFETCH(QString, mark);
        QFETCH(QStringList, slots);
        QFETCH(QString, expected);
        QCOMPARE(copyrun::DescriptionPictureAddresses(description, marker, mark, slots), expected);
    }

    void runFolders_data() {
        QTest::addColumn<QString>("programFolder");
        QTest::addColumn<QString>("csvPath");
        QTest::addColumn<QString>("pictureFolder");
        QTest::addColumn<QString>("failureList");
        QTest::newRow("windows folder") << u"/tool"_s << u"D:\\out\\shop.csv"_s << u"D:\\out/shop"_s
                                        << u"D:\\out/shop/未下载成功的商品网址.txt"_s;
        QTest::newRow("no folder: the program's") << u"/tool"_s << u"shop.csv"_s << u"/tool/shop"_s
                                                  << u"/tool/shop/未下载成功的商品网址.txt"_s;
        QTest::newRow("no folder, program at a drive root")
            << u"D:\\"_s << u"shop.csv"_s << u"D:/shop"_s << u"D:/shop/未下载成功的商品网址.txt"_s;
        QTest::newRow("root folder")
            << u"/tool"_s << u"/shop.csv"_s << u"/shop"_s << u"/shop/未下载成功的商品网址.txt"_s;
    }
    void runFolders() {
        QFETCH(QString, programFolder);
        QFETCH(QString, csvPath);
        QFETCH(QString, pictureFolder);
        QFETCH(QString, failureList);
        web::SetProgramFolder(programFolder);
        const copyrun::RunFolders folders = copyrun::RunFoldersFor(csvPath);
        web::SetProgramFolder(QString());
        QCOMPARE(folders.pictureFolder, pictureFolder);
        QCOMPARE(folders.pictureFolderName, u"shop"_s);
        QCOMPARE(folders.failureList, failureList);
    }
};

QTEST_GUILESS_MAIN(TestRunPictures)
#include "TestRunPictures.moc"
