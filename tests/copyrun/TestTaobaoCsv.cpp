// The Taobao Assistant file: header block, line framing, cell rules and comma quoting, as bytes.
#include "copyrun/TaobaoCsv.h"
#include "support/UploadFileText.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The cells of a product that needs no quoting anywhere.
copyrun::ItemCells PlainProduct() {
    // Only these fields differ from a default ItemCells. Every other cell of the row checked in
    // row_plainProductBytes comes from the defaults of ItemCells and RunOptions or from the writer
    // itself. The data-driven tests start from here and change one field at a time.
    copyrun::ItemCells cells;
    cells.title = u"男士纯棉衬衫"_s;
    cells.cid = u"50011123"_s;
    cells.locationState = u"广东"_s;
    cells.locationCity = u"深圳"_s;
    cells.price = u"99.00"_s;
    cells.description = u"<p>纯棉</p>"_s;
    cells.picture = u"0cc175b9c0f1b6a831c399e269772661:1:0:|;"_s;
    cells.propAlias = u"1627207:28341:白色;"_s;
    cells.cateProps = u"20000:29534;"_s;
    cells.inputPids = u"13021751"_s;
    cells.inputValues = u"T01"_s;
    cells.foodparame = u"产地:深圳"_s;
    return cells;
}

// The product lines of a file: the text after the three header lines, split at its line feeds.
QStringList ProductLines(const QString& text) {
    // Splitting a file of a header and n rows gives 3 + n + 1 pieces, the last one empty after the
    // final line feed, and mid(3, size - 4) keeps the n rows. With one row there are 5 pieces and
    // mid(3, 1) keeps one; with no row there are 4 pieces and mid(3, 0) gives an empty list. A
    // line feed left inside a cell would make an extra piece, which the tests' line counts then
    // catch.
    QStringList lines = text.split(u'\n');
    return lines.mid(3, lines.size() - 4);
}

} // namespace

// Each test writes into its own QTemporaryDir, so no file outlives it or is shared between tests.
class TestTaobaoCsv : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void header_isByteOrderMarkAndThreeLines() {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"shop.csv"_s);
        copyrun::UploadFile file;
        QVERIFY(file.create(path));
        QVERIFY(copyrun::WriteTaobaoHeader(file));
        file.close();

        // One name per column, in file order, tab-separated as in the file.
        const QString names =
            u"title\tcid\tseller_cids\tstuff_status\tlocation_state\tlocation_city\t"
            u"item_type\tprice\tauction_increment\tnum\tvalid_thru\tfreight_payer\t"
            u"post_fee\tems_fee\texpress_fee\thas_invoice\thas_warranty\t"
            u"approve_status\thas_showcase\tlist_time\tdescription\tcateProps\t"
            u"postage_id\thas_discount\tmodified\tupload_fail_msg\tpicture_status\t"
            u"auction_point\tpicture\tvideo\tskuProps\tinputPids\tinputValues\t"
            u"outer_id\tpropAlias\tauto_fill\tnum_id\tlocal_cid\tnavigation_type\t"
            u"user_name\tsyncStatus\tis_lighting_consigment\tis_xinpin\tfoodparame\t"
            u"features\tbuyareatype\tglobal_stock_type\tglobal_stock_country\t"
            u"sub_stock_type\titem_size\titem_weight\tsell_promise\t"
            u"custom_design_flag\twireless_desc\tbarcode\tsku_barcode\tnewprepay\t"
            u"subtitle"_s;
        const QString captions =
            u"宝贝名称\t宝贝类目\t店铺类目\t新旧程度\t省\t城市\t出售方式\t宝贝价格\t加价幅度\t"
            u"宝贝数量\t有效期\t运费承担\t平邮\tEMS\t快递\t发票\t保修\t放入仓库\t橱窗推荐\t"
            u"开始时间\t宝贝描述\t宝贝属性\t邮费模版ID\t会员打折\t修改时间\t上传状态\t图片状态\t"
            u"返点比例\t新图片\t视频\t销售属性组合\t用户输入ID串\t用户输入名-值对\t商家编码\t"
            u"销售属性别名\t代充类型\t数字ID\t本地ID\t宝贝分类\t账户名称\t宝贝状态\t闪电发货\t"
            u"新品\t食品专项\t尺码库\t采购地\t库存类型\t国家地区\t库存计数\t物流体积\t物流重量\t"
            u"退换货承诺\t定制工具\t无线详情\t商品条形码\tsku 条形码\t7天退货\t宝贝卖点"_s;
        // Checking both expectations against TaobaoColumnCount first means a name dropped from
        // this test fails here, rather than as a confusing mismatch further down.
        QCOMPARE(names.split(u'\t').size(), copyrun::TaobaoColumnCount);
        QCOMPARE(captions.split(u'\t').size(), copyrun::TaobaoColumnCount);
        // Header lines, unlike product rows, have no tab before their line feed.
        const QString expected = u"version 1.00\n"_s + names + u'\n' + captions + u'\n';

        const QString text = UploadText(path);
        // Line by line and cell by cell first, so that a failure names the column.
        QCOMPARE(text.split(u'\n').value(1).split(u'\t'), names.split(u'\t'));
        QCOMPARE(text.split(u'\n').value(2).split(u'\t'), captions.split(u'\t'));
        QCOMPARE(text, expected);
        // FF FE is the UTF-16 little-endian byte order mark.
        QCOMPARE(testing::ReadBytes(path).left(2), QByteArray("\xFF\xFE"));
        // The size is two bytes for the mark plus two per UTF-16 unit. For example, "version
        // 1.00\n" is 13 units and so 26 bytes. Any extra byte, such as a CR before each LF, would
        // break the count.
        QCOMPARE(testing::ReadBytes(path).size(), 2 + 2 * expected.size());
    }

    void row_plainProductBytes() {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"shop.csv"_s);
        copyrun::UploadFile file;
        QVERIFY(file.create(path));
        QVERIFY(copyrun::WriteTaobaoHeader(file));
        // This is measured after the header and before the row, so mid(headerUnits) below leaves
        // exactly the row.
        const qsizetype headerUnits = UploadText(path).size();
        QVERIFY(copyrun::WriteTaobaoRow(file, PlainProduct(), app::RunOptions()));
        file.close();

        // Description and propAlias come out wrapped in quotes even without a comma, while the
        // picture cell does not. seller_cids, the third cell, is empty under default RunOptions.
        // The row ends in a tab, leaving the last column empty, then a line feed.
        const QString expected =
            u"男士纯棉衬衫\t50011123\t\t1\t广东\t深圳\t1\t99."
            u"00\t0\t100\t\t2\t15\t20\t15\t0\t0\t1\t1\t"
            u"\t\"<p>纯棉</p>\"\t20000:29534;\t\t0\t\t\t1;1;\t\t"
            u"0cc175b9c0f1b6a831c399e269772661:1:0:|;\t\tno\t13021751\tT01\t\t"
            u"\"1627207:28341:白色;\"\t0\t\t0\t2\t\t1\t0\t0\t产地:深圳\tmysize_tp:-1\t0\t-1\t\t\t"
            u"bulk:0.000000\t0\t0\t\t\t0000000000000\t"
            u"0000000000000;0000000000000;0000000000000;0000000000000\t0\t\n"_s;
        const QString line = UploadText(path).mid(headerUnits);
        // Cell by cell first, so that a failure names the column.
        QCOMPARE(line.split(u'\t'), expected.split(u'\t'));
        QCOMPARE(line, expected);
        // The bytes on disk are exactly the mark, the header and this one row, two bytes per unit.
        QCOMPARE(testing::ReadBytes(path).size(), 2 + 2 * (headerUnits + expected.size()));
    }

    // Each row gives the field set, the value put there, the zero-based column where it lands (0
    // title, 2 seller_cids, 7 price, 9 num, 20 description, 28 picture, 34 propAlias, 39
    // user_name), and the text expected in that column.
    void row_cells_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("written");

        QTest::newRow("title with comma quoted")
            << u"title"_s << u"衬衫,白色"_s << 0 << u"\"衬衫,白色\""_s;
        QTest::newRow("title with two blanks unquoted")
            << u"title"_s << u"衬衫  白色"_s << 0 << u"衬衫  白色"_s;
        QTest::newRow("title tab becomes blank")
            << u"title"_s << u"衬衫\t白色"_s << 0 << u"衬衫 白色"_s;
        // CR and LF each become one blank, so CR LF gives two.
        QTest::newRow("title line break becomes blanks")
            << u"title"_s << u"衬衫\r\n白色"_s << 0 << u"衬衫  白色"_s;

        // The description's own rule doubles inner quotes and wraps the whole: <img src="a.jpg">
        // becomes "<img src=""a.jpg"">".
        QTest::newRow("description quote doubled") << u"description"_s << u"<img src=\"a.jpg\">"_s
                                                   << 20 << u"\"<img src=\"\"a.jpg\"\">\""_s;
        QTest::newRow("description empty") << u"description"_s << QString() << 20 << u"\"\""_s;
        // The description is wrapped first by its own rule. The comma then makes the comma rule
        // wrap it again, without doubling the quotes already there, which leaves two quotes on
        // each side.
        QTest::newRow("description comma wrapped twice")
            << u"description"_s << u"<p>a,b</p>"_s << 20 << u"\"\"<p>a,b</p>\"\""_s;
        QTest::newRow("description line breaks become blanks")
            << u"description"_s << u"<p>\r\n</p>\n"_s << 20 << u"\"<p>  </p> \""_s;

        // An empty propAlias, like an empty description, still comes out as a pair of quotes.
        QTest::newRow("propAlias empty") << u"propAlias"_s << QString() << 34 << u"\"\""_s;
        // propAlias is wrapped but, unlike description, its inner quote stays single.
        QTest::newRow("propAlias quote not doubled")
            << u"propAlias"_s << u"1:2:a\"b;"_s << 34 << u"\"1:2:a\"b;\""_s;

        // The category ids come from RunOptions, not ItemCells. Their commas make the comma rule
        // wrap them.
        QTest::newRow("seller_cids two ids")
            << u"shopCategoryIds"_s << u",11,12,"_s << 2 << u"\",11,12,\""_s;
        QTest::newRow("seller_cids untrimmed")
            << u"shopCategoryIds"_s << u" ,7, "_s << 2 << u"\" ,7, \""_s;
        // Trimmed, "  5 " is one character, and it is written as an empty cell. A longer value is
        // written with its blanks kept, as the row before shows.
        QTest::newRow("seller_cids of one character dropped")
            << u"shopCategoryIds"_s << u"  5 "_s << 2 << QString();
        QTest::newRow("seller_cids empty") << u"shopCategoryIds"_s << QString() << 2 << QString();

        // The box's own prompt text counts as nothing typed, and the cell stays empty.
        QTest::newRow("user_name default box text")
            << u"ownShopAddress"_s << u"输入自己店的首页网址"_s << 39 << QString();
        // The surrounding blank, quotes and tab are removed.
        QTest::newRow("user_name cleaned")
            << u"ownShopAddress"_s << u" \"http://shop1.example.com/\"\t"_s << 39
            << u"http://shop1.example.com/"_s;
        QTest::newRow("user_name empty") << u"ownShopAddress"_s << QString() << 39 << QString();

        // ';', ':' and '|' need no quoting, so the picture string passes through unchanged.
        QTest::newRow("picture cell as given")
            << u"picture"_s
            << u"0cc175b9c0f1b6a831c399e269772661:1:0:|;92eb5ffee6ae2fec3ad71c777531578f:1:1:|;"_s
            << 28
            << u"0cc175b9c0f1b6a831c399e269772661:1:0:|;92eb5ffee6ae2fec3ad71c777531578f:1:1:|;"_s;
        QTest::newRow("price never quoted") << u"price"_s << u"1234.50"_s << 7 << u"1234.50"_s;
        QTest::newRow("quantity") << u"quantity"_s << u"37"_s << 9 << u"37"_s;
    }
    void row_cells() {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(int, column);
        QFETCH(QString, written);

        // Starting from PlainProduct means only the field under test differs, and only its column
        // is compared.
        copyrun::ItemCells cells = PlainProduct();
        app::RunOptions options;
        if (field == u"title"_s) {
            cells.title = value;
        } else if (field == u"description"_s) {
            cells.description = value;
        } else if (field == u"propAlias"_s) {
            cells.propAlias = value;
        } else if (field == u"picture"_s) {
            cells.picture = value;
        } else if (field == u"price"_s) {
            cells.price = value;
        } else if (field == u"quantity"_s) {
            cells.quantity = value;
        } else if (field == u"shopCategoryIds"_s) {
            options.shopCategoryIds = value;
        } else if (field == u"ownShopAddress"_s) {
            options.ownShopAddress = value;
        } else {
            // A misspelt field name in the data fails the row instead of silently testing the
            // plain product.
            QFAIL("unknown field");
        }

        QTemporaryDir dir;
        const QString path = dir.filePath(u"shop.csv"_s);
        copyrun::UploadFile file;
        QVERIFY(file.create(path));
        QVERIFY(copyrun::WriteTaobaoHeader(file));
        QVERIFY(copyrun::WriteTaobaoRow(file, cells, options));

        const QStringList lines = ProductLines(UploadText(path));
        // One product line proves no line feed survived in the cell. The column count checked next
        // proves no tab did.
        QCOMPARE(lines.size(), 1);
        const QStringList writtenCells = lines.at(0).split(u'\t');
        QCOMPARE(writtenCells.size(), copyrun::TaobaoColumnCount);
        QCOMPARE(writtenCells.at(column), written);
    }

    // templateId decides both postage_id (column 22) and the three fee cells post_fee, ems_fee and
    // express_fee (columns 12 to 14).
    void row_postageTemplate_data() {
        QTest::addColumn<QString>("templateId");
        QTest::addColumn<QString>("postageId");
        QTest::addColumn<QString>("fees");

        // Trimmed to fewer than three characters, the id counts as absent: postage_id stays empty
        // and the fees stay 15, 20 and 15.
        QTest::newRow("empty") << QString() << QString() << u"15 20 15"_s;
        QTest::newRow("two characters") << u"12"_s << QString() << u"15 20 15"_s;
        QTest::newRow("two characters among blanks") << u"  12  "_s << QString() << u"15 20 15"_s;
        // From three trimmed characters on, the id is written as typed, blanks included, and the
        // three fees are emptied.
        QTest::newRow("three characters") << u"123"_s << u"123"_s << u"  "_s;
        QTest::newRow("written untrimmed") << u" 123 "_s << u" 123 "_s << u"  "_s;
        // "1 2" counts as three characters, the inner blank among them.
        QTest::newRow("inner blank counts") << u"1 2"_s << u"1 2"_s << u"  "_s;
    }
    void row_postageTemplate() {
        QFETCH(QString, templateId);
        QFETCH(QString, postageId);
        QFETCH(QString, fees);

        app::RunOptions options;
        options.postageTemplateId = templateId;
        QTemporaryDir dir;
        const QString path = dir.filePath(u"shop.csv"_s);
        copyrun::UploadFile file;
        QVERIFY(file.create(path));
        QVERIFY(copyrun::WriteTaobaoHeader(file));
        QVERIFY(copyrun::WriteTaobaoRow(file, PlainProduct(), options));

        const QStringList cells = ProductLines(UploadText(path)).value(0).split(u'\t');
        QCOMPARE(cells.size(), copyrun::TaobaoColumnCount);
        QCOMPARE(cells.at(22), postageId);
        // The three fee cells are joined with blanks: 15, 20 and 15 give "15 20 15", while three
        // empty cells give two blanks.
        QCOMPARE(QStringList(cells.mid(12, 3)).join(u' '), fees);
    }

    void rows_eachOneLineOf58CellsEndingInTabAndLineFeed() {
        // Each awkward value puts a comma, tab, CR, LF or quote into a different field, so any one
        // that escaped its cell would add a line or a column.
        copyrun::ItemCells awkward = PlainProduct();
        awkward.title = u"a,\tb"_s;
        awkward.description = u"<p>\"x\",\r\n\ty</p>"_s;
        awkward.propAlias = u"1:2:\n;"_s;
        awkward.foodparame = u"\r"_s;
        awkward.inputValues = u",,"_s;
        app::RunOptions options;
        // This tab sits in a value taken from RunOptions rather than ItemCells.
        options.shopCategoryIds = u",1,\t2,"_s;

        QTemporaryDir dir;
        const QString path = dir.filePath(u"shop.csv"_s);
        copyrun::UploadFile file;
        QVERIFY(file.create(path));
        QVERIFY(copyrun::WriteTaobaoHeader(file));
        QVERIFY(copyrun::WriteTaobaoRow(file, awkward, options));
        QVERIFY(copyrun::WriteTaobaoRow(file, PlainProduct(), options));
        file.close();

        const QString text = UploadText(path);
        // No CR from any field reaches the file, and the file ends with the second row's closing
        // tab and line feed.
        QVERIFY(!text.contains(u'\r'));
        QVERIFY(text.endsWith(u"\t\n"_s));
        const QStringList lines = ProductLines(text);
        QCOMPARE(lines.size(), 2);
        for (const QString& line : lines) {
            QCOMPARE(line.split(u'\t').size(), copyrun::TaobaoColumnCount);
        }
        // The tab becomes a blank, and the comma still wraps the title in quotes.
        QCOMPARE(lines.at(0).split(u'\t').at(0), u"\"a, b\""_s);
    }

    void write_failureIsReported() {
        copyrun::UploadFile file;
        // The file was never created, so both writers must fail and leave a message in
        // errorString.
        QVERIFY(!copyrun::WriteTaobaoHeader(file));
        QVERIFY(!copyrun::WriteTaobaoRow(file, PlainProduct(), app::RunOptions()));
        QVERIFY(!file.errorString().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestTaobaoCsv)
#include "TestTaobaoCsv.moc"
