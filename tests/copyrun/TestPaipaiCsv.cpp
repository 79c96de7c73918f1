// The Paipai Assistant file: caption line, row framing, picture names, quoting, description files.
#include "copyrun/PaipaiCsv.h"
#include "support/UploadFileText.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Worked out here from the UTF-8 bytes; the texts used hold no "+".
QString Digest(const QString& text) {
    // QCryptographicHash's toHex gives lowercase hex, so every expected name reads "{" plus 32
    // lowercase hex digits plus "}", followed by whatever extension the row was given.
    return QString::fromLatin1(
        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

// Each n gives its own address and so its own digest; Picture(3), for example, ends in "/p3.jpg".
QString Picture(int n) {
    return u"http://img10.360buyimg.example/n1/p%1.jpg"_s.arg(n);
}

// A main picture list of count pictures, each entry ended by ";".
QString PictureList(int count) {
    QString list;
    // Counting starts at 1, so PictureList(0) is an empty string and PictureList(2) is
    // "…p1.jpg;…p2.jpg;".
    for (int n = 1; n <= count; ++n) {
        list += Picture(n) + u';';
    }
    return list;
}

// The baseline cells that every row test starts from; tests overwrite only the field they vary, so
// all other columns keep these values.
copyrun::ItemCells PlainProduct() {
    copyrun::ItemCells cells;
    cells.title = u"男士纯棉衬衫"_s;
    cells.locationState = u"广东"_s;
    cells.locationCity = u"深圳"_s;
    cells.price = u"99.00"_s;
    cells.description = u"<p>纯棉</p>"_s;
    cells.mainPictures = PictureList(2);
    // Values the Paipai row has no column for.
    cells.cid = u"50011123"_s;
    cells.propAlias = u"1627207:28341:白色;"_s;
    return cells;
}

// The rows of a file: what follows each carriage return, with the header before the first.
QStringList Rows(const QString& text) {
    // Each row is written with a leading carriage return, so splitting gives the header first and
    // then one entry per row; for "H\rA\rB" the result is ["A","B"].
    return text.split(u'\r').mid(1);
}

} // namespace

// Each test writes through a fresh UploadFile into its own QTemporaryDir and reads the result back
// as decoded text (UploadText) or as raw bytes (ReadBytes).
class TestPaipaiCsv : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void header_isByteOrderMarkAndCaptionsWithoutLineEnd() {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"shop.csv"_s);
        copyrun::UploadFile file;
        QVERIFY(file.create(path));
        QVERIFY(copyrun::WritePaipaiHeader(file));
        file.close();

        const QString captions =
            u"id\t商品名称\t出售方式\t商品类目\t店铺类目\t商品数量\t商品重量\t有效期\t定时上架\t"
            u"新旧程度\t价格\t加价幅度\t省\t市\t运费承担\t平邮\t快递\tEMS\t购买限制\t付款方式\t"
            u"有发票\t有保修\t支持财付通\t自动重发\t错误原因\t图片\t图片2\t图片3\t图片4\t图片5\t"
            u"商品详情\t上架选项\t皮肤风格\t属性\t诚保\t假一陪三\t橱窗\t库存属性\t产品ID\t商家编码"
            u"\t"
            u"尺码对照表\t版本\t货到付款运费模板\t快速发货\t7天免邮包退"_s;
        // This guards the literal itself: 44 tabs means 45 captions.
        QCOMPARE(captions.count(u'\t'), 44);
        const QString text = UploadText(path);
        // Comparing the split lists first makes a failure point at the single caption that differs
        // before the whole-string comparison runs.
        QCOMPARE(text.split(u'\t'), captions.split(u'\t'));
        QCOMPARE(text, captions);
        // The file opens with the UTF-16 little-endian byte order mark.
        QCOMPARE(testing::ReadBytes(path).left(2), QByteArray("\xFF\xFE"));
        // Two bytes for the mark plus two per UTF-16 unit proves that nothing follows the last
        // caption, neither a line end nor a tab.
        QCOMPARE(testing::ReadBytes(path).size(), 2 + 2 * captions.size());
    }

    void row_plainProductBytes() {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"shop.csv"_s);
        copyrun::UploadFile file;
        QVERIFY(file.create(path));
        QVERIFY(copyrun::WritePaipaiHeader(file));
        // This is measured after the header and before the row, and the file is still open, so the
        // test relies on the header already being readable on disk; mid(headerUnits) then isolates
        // the row.
        const qsizetype headerUnits = UploadText(path).size();
        // The extension list is matched to the pictures by position: the first picture gets ".JPG"
        // and the second ".GIF". The third argument names the description file.
        QVERIFY(copyrun::WritePaipaiRow(file, PlainProduct(), u"男士纯棉衬衫"_s,
                                        {u".JPG"_s, u".GIF"_s}));
        file.close();

        // The row starts with "\r" and ends with a tab. The picture columns hold "{digest}.ext",
        // and the description column holds the digest of the third argument plus ".htm". The cid
        // and propAlias values appear nowhere in it.
        const QString expected =
            u"\r-1\t男士纯棉衬衫\tb\t\t\t100\t0\t7\t\t1\t99.00\t\t广东\t深圳\t1\t0\t0\t0\t\t0\t2\t2\t1\t1\t\t"_s +
            u'{' + Digest(Picture(1)) + u"}.JPG\t{"_s + Digest(Picture(2)) + u"}.GIF\t\t\t\t{"_s +
            Digest(u"男士纯棉衬衫"_s) +
            u"}.htm\t1\t0\t\t0\t0\t0\t\t0\t\t0\t拍拍助理2012 [79]\t0\t0\t0\t\t"_s;
        QCOMPARE(UploadText(path).mid(headerUnits), expected);
        // Mark plus header plus row, at two bytes per unit, means the file holds nothing beyond
        // this single row.
        QCOMPARE(testing::ReadBytes(path).size(), 2 + 2 * (headerUnits + expected.size()));
    }

    void row_pictureNames_data() {
        QTest::addColumn<QString>("mainPictures");
        QTest::addColumn<QStringList>("extensions");
        QTest::addColumn<QStringList>("names");

        const QString d1 = u'{' + Digest(Picture(1)) + u'}';
        const QString d2 = u'{' + Digest(Picture(2)) + u'}';
        const QString d5 = u'{' + Digest(Picture(5)) + u'}';

        // With no pictures, all five picture columns are empty; QStringList(5) is five empty
        // strings.
        QTest::newRow("none") << QString() << QStringList() << QStringList(5);
        QTest::newRow("two") << PictureList(2) << QStringList{u".JPG"_s, u".PNG"_s}
                             << QStringList{d1 + u".JPG"_s, d2 + u".PNG"_s, {}, {}, {}};
        // Only five picture columns exist, so pictures six and seven and the sixth extension leave
        // no trace.
        QTest::newRow("seven, first five named")
            << PictureList(7)
            << QStringList{u".JPG"_s, u".JPG"_s, u".JPG"_s, u".JPG"_s, u".GIF"_s, u".JPG"_s}
            << QStringList{d1 + u".JPG"_s, u'{' + Digest(Picture(2)) + u"}.JPG"_s,
                           u'{' + Digest(Picture(3)) + u"}.JPG"_s,
                           u'{' + Digest(Picture(4)) + u"}.JPG"_s, d5 + u".GIF"_s};
        // A lone "." extension is written as it is after the braces.
        QTest::newRow("failed download keeps lone dot")
            << PictureList(2) << QStringList{u"."_s, u".JPG"_s}
            << QStringList{d1 + u"."_s, d2 + u".JPG"_s, {}, {}, {}};
        // With fewer extensions than pictures, the unmatched picture is still named, as bare
        // braces.
        QTest::newRow("not downloaded has no extension")
            << PictureList(2) << QStringList{u".JPG"_s}
            << QStringList{d1 + u".JPG"_s, d2, {}, {}, {}};
        // The last entry counts as a picture even without a closing ";".
        QTest::newRow("list without final semicolon")
            << Picture(1) + u';' + Picture(2) << QStringList{u".JPG"_s, u".JPG"_s}
            << QStringList{d1 + u".JPG"_s, d2 + u".JPG"_s, {}, {}, {}};
        // An address without a scheme is digested as written; a null extension leaves bare braces.
        QTest::newRow("relative address named too")
            << u"//img.example/a.jpg;"_s << QStringList{QString()}
            << QStringList{u'{' + Digest(u"//img.example/a.jpg"_s) + u'}', {}, {}, {}, {}};
    }
    void row_pictureNames() {
        QFETCH(QString, mainPictures);
        QFETCH(QStringList, extensions);
        QFETCH(QStringList, names);

        copyrun::ItemCells cells = PlainProduct();
        cells.mainPictures = mainPictures;
        QTemporaryDir dir;
        const QString path = dir.filePath(u"shop.csv"_s);
        copyrun::UploadFile file;
        QVERIFY(file.create(path));
        QVERIFY(copyrun::WritePaipaiHeader(file));
        QVERIFY(copyrun::WritePaipaiRow(file, cells, u"衬衫"_s, extensions));

        const QStringList rows = Rows(UploadText(path));
        QCOMPARE(rows.size(), 1);
        const QStringList written = rows.at(0).split(u'\t');
        // The row ends with a tab, so the split gives PaipaiColumnCount + 1 fields and the last
        // one is empty.
        QCOMPARE(written.size(), copyrun::PaipaiColumnCount + 1);
        // Fields 25 to 29 line up with the five picture captions of the header.
        QCOMPARE(written.mid(25, 5), names);
    }

    void row_cells_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("writtenTitle");
        QTest::addColumn<QString>("writtenPrice");
        // The rows show the rules: a comma wraps the value in double quotes, a lone quote triggers
        // no quoting, and each tab, CR or LF becomes one blank, so "\r\n" turns into two blanks.
        QTest::newRow("plain") << u"衬衫"_s << u"99.00"_s << u"衬衫"_s << u"99.00"_s;
        QTest::newRow("comma quoted")
            << u"衬衫,白"_s << u"1,099.00"_s << u"\"衬衫,白\""_s << u"\"1,099.00\""_s;
        QTest::newRow("quote alone not quoted") << u"6\"衬衫"_s << u"9"_s << u"6\"衬衫"_s << u"9"_s;
        QTest::newRow("tab and line breaks become blanks")
            << u"衬\t衫\r\n白"_s << u"9\n"_s << u"衬 衫  白"_s << u"9 "_s;
    }
    void row_cells() {
        QFETCH(QString, title);
        QFETCH(QString, price);
        QFETCH(QString, writtenTitle);
        QFETCH(QString, writtenPrice);

        copyrun::ItemCells cells = PlainProduct();
        cells.title = title;
        cells.price = price;
        cells.quantity = u"37"_s;
        QTemporaryDir dir;
        const QString path = dir.filePath(u"shop.csv"_s);
        copyrun::UploadFile file;
        QVERIFY(file.create(path));
        QVERIFY(copyrun::WritePaipaiHeader(file));
        QVERIFY(copyrun::WritePaipaiRow(file, cells, u"衬衫"_s, {}));

        const QString text = UploadText(path);
        // No line feed appears anywhere, even when the title carried one.
        QVERIFY(!text.contains(u'\n'));
        const QStringList rows = Rows(text);
        QCOMPARE(rows.size(), 1);
        const QStringList written = rows.at(0).split(u'\t');
        QCOMPARE(written.size(), copyrun::PaipaiColumnCount + 1);
        QCOMPARE(written.at(1), writtenTitle);
        // Field 5 lines up with the quantity caption; 37 is set so that this column is proven to
        // come from the cells.
        QCOMPARE(written.at(5), u"37"_s);
        QCOMPARE(written.at(10), writtenPrice);
    }

    void rows_carriageReturnBeforeEachNoLineFeedAnywhere() {
        copyrun::ItemCells five = PlainProduct();
        five.mainPictures = PictureList(5);
        const copyrun::ItemCells two = PlainProduct();

        QTemporaryDir dir;
        const QString path = dir.filePath(u"shop.csv"_s);
        copyrun::UploadFile file;
        QVERIFY(file.create(path));
        QVERIFY(copyrun::WritePaipaiHeader(file));
        // Six extensions for five pictures; the sixth is never used.
        QVERIFY(copyrun::WritePaipaiRow(file, five, u"a"_s, QStringList(6, u".JPG"_s)));
        QVERIFY(copyrun::WritePaipaiRow(file, two, u"b"_s, QStringList(6, u".JPG"_s)));
        file.close();

        const QString text = UploadText(path);
        QVERIFY(!text.contains(u'\n'));
        // The header runs straight into the first row: its last caption, then "\r", then the row's
        // "-1" id.
        QVERIFY(text.contains(u"\t7天免邮包退\r-1\t"_s));
        // The file ends with the last row's closing fields, with no line end after them.
        QVERIFY(text.endsWith(u"\t0\t\t"_s));
        const QStringList rows = Rows(text);
        QCOMPARE(rows.size(), 2);
        for (const QString& row : rows) {
            // Every row carries the same number of tabs, whatever its picture count.
            QCOMPARE(row.count(u'\t'), copyrun::PaipaiColumnCount);
            QVERIFY(row.endsWith(u'\t'));
        }
        const QStringList second = rows.at(1).split(u'\t');
        // The second row has two pictures, so the second picture column is filled and the
        // remaining three are empty.
        QVERIFY(!second.at(26).isEmpty());
        QCOMPARE(second.mid(27, 3), QStringList(3));
    }

    // The file was never created, so both writes return false and leave an error text behind.
    void write_failureIsReported() {
        copyrun::UploadFile file;
        QVERIFY(!copyrun::WritePaipaiHeader(file));
        QVERIFY(!copyrun::WritePaipaiRow(file, PlainProduct(), u"a"_s, {}));
        QVERIFY(!file.errorString().isEmpty());
    }

    void description_writtenInGbkWithMarkFolder() {
        QTemporaryDir dir;
        const QString folder = dir.path();
        // The description is written as GBK with "\r\n" appended, and the text is otherwise kept
        // byte for byte, backslashes included. An empty folder named by the title is made beside
        // the file.
        QVERIFY(copyrun::WritePaipaiDescription(
            folder, u"男士衬衫"_s, u"<p>纯棉</p><img src=\"D:\\out\\shop\\{a}.JPG\">"_s));

        const QString name = u'{' + Digest(u"男士衬衫"_s) + u"}.htm"_s;
        QCOMPARE(copyrun::PaipaiDescriptionFileName(u"男士衬衫"_s), name);
        // 纯 is B4 BF and 棉 is C3 DE in GBK.
        QCOMPARE(testing::ReadBytes(dir.filePath(name)),
                 QByteArray("<p>\xB4\xBF\xC3\xDE</p><img src=\"D:\\out\\shop\\{a}.JPG\">\r\n"));
        const QFileInfo mark(dir.filePath(u"男士衬衫"_s));
        QVERIFY(mark.isDir());
        QVERIFY(QDir(mark.filePath()).isEmpty());
    }

    void description_sameTitleFolderKeepsFirst() {
        QTemporaryDir dir;
        // The first call leaves a folder named by the title; the second call finds it, writes
        // nothing and still returns true.
        QVERIFY(copyrun::WritePaipaiDescription(dir.path(), u"衬衫"_s, u"first"_s));
        QVERIFY(copyrun::WritePaipaiDescription(dir.path(), u"衬衫"_s, u"second, longer"_s));
        QCOMPARE(testing::ReadBytes(dir.filePath(copyrun::PaipaiDescriptionFileName(u"衬衫"_s))),
                 QByteArray("first\r\n"));
    }

    void description_existingFileOfThatNameMarksItWritten() {
        QTemporaryDir dir;
        QFile earlier(dir.filePath(u"衬衫"_s));
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.close();
        // Any existing entry with the title's name, even a plain file, counts as already written:
        // true is returned and no .htm file appears.
        QVERIFY(copyrun::WritePaipaiDescription(dir.path(), u"衬衫"_s, u"text"_s));
        QVERIFY(!QFileInfo::exists(dir.filePath(copyrun::PaipaiDescriptionFileName(u"衬衫"_s))));
    }

    void description_emptyTitleFolderNameWritesNothing() {
        QTemporaryDir dir;
        // An empty title returns true and writes nothing at all.
        QVERIFY(copyrun::WritePaipaiDescription(dir.path(), QString(), u"text"_s));
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    void description_folderThatCannotBeMadeSkipsFile() {
        QTemporaryDir dir;
        // Longer than any file system takes for one name.
        const QString tooLong(300, u'a');
        // When the folder cannot be made, false is returned and the description file is not
        // written either.
        QVERIFY(!copyrun::WritePaipaiDescription(dir.path(), tooLong, u"text"_s));
        QVERIFY(QDir(dir.path()).isEmpty());

        // A parent folder that does not exist gives false and creates nothing, not even that
        // parent.
        QVERIFY(!copyrun::WritePaipaiDescription(dir.filePath(u"missing"_s), u"衬衫"_s, u"x"_s));
        QVERIFY(QDir(dir.path()).isEmpty());
    }
};

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestPaipaiCsv)
#include "TestPaipaiCsv.moc"
