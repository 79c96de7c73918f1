// The generated catalogue as the sandbox serves it: the same seed gives the same bytes, pictures
// of every kind, the faults of chosen items, the gateway's signature check and the overlay.

#include "SandboxClient.h"
#include "shop/RequestSigning.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace {

// App key and secret used to sign gateway requests. The wrong-app-key row changes only the first
// character of the key.
const QString kAppKey = u"0=TBUqj"_s;
const QString kSecret = u"7=ijdcm"_s;

// Gives an empty object when the file cannot be opened or parsed, because fromJson then returns a
// null document.
QJsonObject readManifest(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Returns the first item whose note contains the text, or an empty object. Lookups on an empty
// object yield empty strings.
QJsonObject itemWithNote(const QJsonObject& manifest, const QString& notePart) {
    for (const QJsonValue& item : manifest[u"items"_s].toArray()) {
        if (item[u"note"_s].toString().contains(notePart)) {
            return item.toObject();
        }
    }
    return {};
}

// Returns the first item whose pageFault equals the name exactly, or an empty object.
QJsonObject itemWithFault(const QJsonObject& manifest, const QString& fault) {
    for (const QJsonValue& item : manifest[u"items"_s].toArray()) {
        if (item[u"pageFault"_s].toString() == fault) {
            return item.toObject();
        }
    }
    return {};
}

// A taobao.item.get request as the program sends it, signed by the program's own rule; the
// timestamp's blank travels as "+".
QString gatewayAddress(const QString& appKey, const QString& itemId, const QString& fields,
                       const QString& timestamp, int signChange = 0) {
    // The parameters are listed in name order. The signature and the query are both built from
    // this list in this same order.
    const QList<shop::RequestParameter> parameters = {
        {u"app_key"_s, appKey},      {u"fields"_s, fields},
        {u"format"_s, u"xml"_s},     {u"method"_s, u"taobao.item.get"_s},
        {u"num_iid"_s, itemId},      {u"sign_method"_s, u"md5"_s},
        {u"timestamp"_s, timestamp}, {u"v"_s, u"2.0"_s},
    };
    QString sign = shop::SignRequest(kSecret, parameters);
    if (signChange != 0) {
        // Sets the sixth character to 0, or to 1 when it already is 0. The signature then differs
        // in exactly one place, which needs a signature of at least six characters.
        sign[5] = QChar(sign[5] == u'0' ? u'1' : u'0');
    }
    QString query;
    for (const auto& [name, value] : parameters) {
        // Percent-encodes each value except blanks, then turns every blank into +, as the
        // timestamp travels. Each pair ends with &, so sign follows directly.
        query += name + u'=' + QString::fromLatin1(QUrl::toPercentEncoding(value, " ")) + u'&';
    }
    query.replace(u' ', u'+');
    // Absolute address, as the proxy client needs.
    return u"http://gw.api.taobao.com/router/rest?"_s + query + u"sign="_s + sign;
}

} // namespace

class TestSandboxCatalogue : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        // The shared sandbox uses seed 7 and writes its manifest into m_folder. Every later
        // function picks its items from that manifest.
        QVERIFY(m_sandbox.server().started());
        m_manifest = readManifest(m_folder.filePath(u"manifest.json"_s));
        QVERIFY(!m_manifest[u"items"_s].toArray().isEmpty());
    }

    void sameSeedGivesTheSameBytes() {
        // Needs a manifest with at least 41 items and at least 4 shops.
        const QJsonObject item = m_manifest[u"items"_s].toArray().at(40).toObject();
        const QJsonObject shop = m_manifest[u"shops"_s].toArray().at(3).toObject();
        const QJsonObject category = shop[u"categories"_s].toArray().at(0).toObject();
        const QString id = item[u"id"_s].toString();
        const QString food = itemWithNote(m_manifest, u"food item with"_s)[u"id"_s].toString();
        // One address for each kind of page the sandbox serves, each built from manifest entries
        // the way the program builds it.
        const QStringList addresses = {
            item[u"address"_s].toString(),
            u"http://p.3.cn/prices/get?skuid=J_"_s + id + u"&type=1&callback=cnp"_s,
            u"http://d.3.cn/desc/"_s + id + u"?cdn=2&callback=showdesc"_s,
            u"http://st.3.cn/seller/address?skuid="_s + id + u"&callback=sellerAddr"_s,
            shop[u"home"_s].toString(),
            u"http://module-jshop.jd.com/module/getModuleHtml.html?appId="_s +
                shop[u"appId"_s].toString() + u"&pageNo=2&pageSize=24&shopId="_s +
                shop[u"shopId"_s].toString() + u"&venderId="_s + shop[u"venderId"_s].toString(),
            category[u"address"_s].toString() + u"&page=2"_s,
            item[u"mainPictures"_s].toArray().at(0).toString(),
            m_manifest[u"ownShops"_s].toArray().at(0)[u"home"_s].toString() +
                u"category.htm?search=y"_s,
            gatewayAddress(kAppKey, food, u"props,input_pids,input_str"_s,
                           u"2014-10-07 09:05:03"_s),
        };
        QTemporaryDir folder;
        const QString again = folder.filePath(u"again.json"_s);
        const QString other = folder.filePath(u"other.json"_s);
        // A second sandbox with the same seed writes its own manifest, and a third one uses seed
        // 8.
        SandboxClient same({u"--seed"_s, u"7"_s, u"--manifest"_s, again});
        SandboxClient different({u"--seed"_s, u"8"_s, u"--manifest"_s, other});
        for (const QString& address : addresses) {
            const auto first = m_sandbox.fetch(address);
            QCOMPARE(first.status, 200);
            // More than 20 bytes rules out empty or stub answers. The failing address is printed.
            QVERIFY2(first.body.size() > 20, qPrintable(address));
            // The second sandbox with the same seed must serve exactly the same bytes for each
            // address.
            QCOMPARE(same.fetch(address).body, first.body);
        }
        // The same seed also writes an equal manifest.
        QCOMPARE(readManifest(again), m_manifest);
        const QJsonObject changed = readManifest(other);
        QVERIFY(!changed.isEmpty());
        QVERIFY(changed[u"items"_s] != m_manifest[u"items"_s]);
        // Item 40 of the seed-8 manifest is fetched from both sandboxes, and the two bodies must
        // differ.
        const QString otherAddress = changed[u"items"_s].toArray().at(40)[u"address"_s].toString();
        QVERIFY(different.fetch(otherAddress).body != m_sandbox.fetch(otherAddress).body);
    }

    void pictures_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QByteArray>("leading");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<bool>("large");

        const QJsonArray main =
            itemWithNote(m_manifest, u"main pictures of every type"_s)[u"mainPictures"_s].toArray();
        const QJsonArray description =
            itemWithNote(m_manifest, u"description pictures that fail"_s)[u"descriptionPictures"_s]
                .toArray();
        // These sizes confirm that the indexes used in the rows below exist.
        QCOMPARE(main.size(), 10);
        QCOMPARE(description.size(), 7);
        // Description pictures are objects with an address field, while main pictures are plain
        // strings.
        auto descriptionAddress = [&](int i) { return description[i][u"address"_s].toString(); };
        QTest::newRow("jpeg") << main[0].toString() << QByteArray("\xff\xd8") << true << false;
        QTest::newRow("gif") << main[1].toString() << QByteArray("GIF89a") << true << false;
        QTest::newRow("bmp") << main[2].toString() << QByteArray("BM") << true << false;
        QTest::newRow("png") << main[3].toString() << QByteArray("\x89PNG") << true << false;
        // The explicit length keeps the zero bytes.
        QTest::newRow("ico") << main[4].toString() << QByteArray("\0\0\1\0\1\0", 6) << true
                             << false;
        QTest::newRow("jpeg over 1000 pixels")
            << main[5].toString() << QByteArray("\xff\xd8") << true << true;
        QTest::newRow("bmp over 1000 KB") << main[6].toString() << QByteArray("BM") << true << true;
        QTest::newRow("png over 1000 KB")
            << main[7].toString() << QByteArray("\x89PNG") << true << true;
        QTest::newRow("no picture") << main[8].toString() << QByteArray("<html>") << false << false;
        // The manifest stores this address starting with //, so a scheme is put in front before
        // fetching.
        QTest::newRow("address beginning with //")
            << u"http:"_s + main[9].toString() << QByteArray("\xff\xd8") << true << false;
        QTest::newRow("gif named .jpg")
            << descriptionAddress(0) << QByteArray("GIF89a") << true << false;
        QTest::newRow("broken jpeg")
            << descriptionAddress(1) << QByteArray("\xff\xd8") << false << false;
        QTest::newRow("icon with two images")
            << descriptionAddress(2) << QByteArray("\0\0\1\0\2\0", 6) << false << false;
        QTest::newRow("description picture that fails")
            << descriptionAddress(3) << QByteArray("<html>") << false << false;
        QTest::newRow("picture space")
            << descriptionAddress(5) << QByteArray("\xff\xd8") << true << false;
        QTest::newRow("picture space, failing")
            << descriptionAddress(6) << QByteArray("<html>") << false << false;
        // A fixed address that does not come from the manifest.
        QTest::newRow("placeholder on the marketplace's picture host")
            << u"http://img01.taobaocdn.com/tps/i3/T1FHuIXcNkXXXXXXXX-16-16.png"_s
            << QByteArray("\x89PNG") << true << false;
    }

    void pictures() {
        QFETCH(QString, address);
        QFETCH(QByteArray, leading);
        QFETCH(bool, readable);
        QFETCH(bool, large);
        const auto answer = m_sandbox.fetch(address);
        // On failure, prints the first 16 bytes of the body in hex.
        QVERIFY2(answer.body.startsWith(leading), answer.body.left(16).toHex().constData());
        // Qt's JPEG reader warns on a broken file. The warning is announced only for unreadable
        // bodies that start like a JPEG, because an announced message that never comes also fails
        // the row.
        if (!readable && answer.body.startsWith("\xff\xd8")) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"JPEG"_s));
        }
        const QImage image = QImage::fromData(answer.body);
        QCOMPARE(!image.isNull(), readable);
        // Large means wider or taller than 1000 pixels, or a body over 1000 KiB. A null image has
        // zero width and height, so for it only the body size counts.
        const bool bigPicture =
            image.width() > 1000 || image.height() > 1000 || answer.body.size() > 1000 * 1024;
        QCOMPARE(bigPicture, large);
    }

    void thumbnailAddressNamesItsPicture() {
        const QJsonObject item = itemWithNote(m_manifest, u"colour blocks"_s);
        const QString picture = item[u"properties"_s].toArray().at(1)[u"picture"_s].toString();
        const auto full = m_sandbox.fetch(picture);
        QVERIFY(full.body.startsWith("\xff\xd8"));
        // The _40x40.jpg suffix must return the same bytes as the full picture.
        QCOMPARE(m_sandbox.fetch(picture + u"_40x40.jpg"_s).body, full.body);
    }

    // A JD page of 2014 writes a colour block as
    // <div class="item  selected"><b></b><a href="#none" title="白"><img data-img="1" src="…"
    // width="25" height="25" alt="白 "><i>白</i></a></div>, with no marketplace key in it.
    void colourBlocksAsJdWritesThem() {
        const QJsonObject item = itemWithNote(m_manifest, u"colour blocks as JD writes them"_s);
        QCOMPARE(item[u"colourBlockForm"_s].toString(), u"jd"_s);
        const QJsonObject first = item[u"properties"_s].toArray().at(0).toObject();
        const QString name = first[u"name"_s].toString();
        // Item pages are GBK-encoded, so the body is decoded before it is searched.
        const QString page =
            QStringDecoder("GBK").decode(m_sandbox.fetch(item[u"address"_s].toString()).body);
        // Builds the block character for character, including the two blanks in the class and the
        // blank after the name in alt.
        const QString block = u"<div class=\"item  selected\"><b></b><a href=\"#none\" title=\""_s +
                              name + u"\"><img data-img=\"1\" src=\""_s +
                              first[u"picture"_s].toString() +
                              u"\" width=\"25\" height=\"25\" alt=\""_s + name + u" \"><i>"_s +
                              name + u"</i></a></div>"_s;
        QVERIFY2(page.contains(block), qPrintable(block));
        QVERIFY(!page.contains(u"data-pv"_s));
    }

    void itemPageFaults_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("finished");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("contains");
        // The server never answers, so the 500 ms limit aborts the fetch and the status stays 0.
        QTest::newRow("silent") << u"silent"_s << false << 0 << QString();
        // The connection ends with no HTTP status.
        QTest::newRow("closed") << u"closed"_s << true << 0 << QString();
        QTest::newRow("error page") << u"error-page"_s << true << 404 << u"京东"_s;
        QTest::newRow("empty") << u"empty"_s << true << 200 << QString();
        QTest::newRow("redirected") << u"redirected"_s << true << 302 << u"moved"_s;
        QTest::newRow("meta refresh") << u"meta-refresh"_s << true << 200 << u"refresh"_s;
        QTest::newRow("no markers") << u"no-markers"_s << true << 200 << u"商品已下柜"_s;
        QTest::newRow("utf-8") << u"utf-8"_s << true << 200 << u"charset=utf-8"_s;
    }

    void itemPageFaults() {
        QFETCH(QString, fault);
        QFETCH(bool, finished);
        QFETCH(int, status);
        QFETCH(QString, contains);
        const QJsonObject item = itemWithFault(m_manifest, fault);
        // The 500 ms limit keeps the silent row short.
        const auto answer = m_sandbox.fetch(item[u"address"_s].toString(), 500);
        QCOMPARE(answer.finished, finished);
        QCOMPARE(answer.status, status);
        const QString body = fault == u"utf-8"_s
                                 ? QString::fromUtf8(answer.body)
                                 : QString(QStringDecoder("GBK").decode(answer.body));
        // An empty expected text means that the body must be empty as well.
        QCOMPARE(body.isEmpty(), contains.isEmpty());
        QVERIFY(body.contains(contains));
        // Among these faulty pages, only the utf-8 one carries the name block.
        QCOMPARE(body.contains(u"<div id=\"name\">"_s), fault == u"utf-8"_s);
        if (fault == u"redirected"_s) {
            // Follows the Location header by hand because the client does not follow redirects.
            // The target page must show the item's title.
            const auto target = m_sandbox.fetch(QString::fromUtf8(answer.location));
            const QString page = QStringDecoder("GBK").decode(target.body);
            QVERIFY(page.contains(item[u"titleRead"_s].toString()));
        }
    }

    void slowItemPageIsSlowOnce() {
        const QString address = itemWithFault(m_manifest, u"slow-once"_s)[u"address"_s].toString();
        // The first fetch gives up after 300 ms. The second one, allowed 4 s, must finish with
        // 200, so the delay happens only once.
        QVERIFY(!m_sandbox.fetch(address, 300).finished);
        const auto second = m_sandbox.fetch(address, 4000);
        QVERIFY(second.finished);
        QCOMPARE(second.status, 200);
    }

    void gateway_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("expected");

        const QJsonObject food = itemWithNote(m_manifest, u"food item with"_s);
        const QString id = food[u"id"_s].toString();
        const QString unknown =
            itemWithNote(m_manifest, u"unknown to the gateway"_s)[u"id"_s].toString();
        const QString fields = u"props,input_pids,input_str"_s;
        const QString time = u"2014-10-07 09:05:03"_s;
        // The expected XML holds the food item's properties, input ids and input values as the
        // manifest records them.
        QTest::newRow("signed") << gatewayAddress(kAppKey, id, fields, time)
                                << u"<props>"_s + food[u"cateProps"_s].toString() +
                                       u"</props><input_pids>"_s + food[u"inputPids"_s].toString() +
                                       u"</input_pids><input_str>"_s +
                                       food[u"inputValues"_s].toString() + u"</input_str>"_s;
        QTest::newRow("signature off by one character")
            << gatewayAddress(kAppKey, id, fields, time, 1) << u"<error_response><code>25</code>"_s;
        QTest::newRow("wrong app key") << gatewayAddress(u"1=TBUqj"_s, id, fields, time)
                                       << u"<error_response><code>29</code>"_s;
        // Signed correctly but with a timestamp of another form, which the gateway refuses.
        QTest::newRow("timestamp of another form")
            << gatewayAddress(kAppKey, id, fields, u"2014/10/07 09:05"_s)
            << u"<error_response><code>31</code>"_s;
        QTest::newRow("item the gateway does not know")
            << gatewayAddress(kAppKey, unknown, fields, time)
            << u"<sub_code>isv.item-get-service-error:ITEM_NOT_FOUND</sub_code>"_s;
        QTest::newRow("food security")
            << gatewayAddress(kAppKey, id, u"food_security"_s, time)
            << u"<product_date_end>"_s + food[u"productDateEnd"_s].toString() +
                   u"</product_date_end><product_date_start>"_s +
                   food[u"productDateStart"_s].toString() + u"</product_date_start>"_s;
    }

    void gateway() {
        QFETCH(QString, address);
        QFETCH(QString, expected);
        const auto answer = m_sandbox.fetch(address);
        QCOMPARE(answer.status, 200);
        const QString text = QString::fromUtf8(answer.body);
        // Every gateway answer, errors included, is XML sent with status 200.
        QVERIFY2(text.startsWith(u"<?xml"_s), answer.body.constData());
        QVERIFY2(text.contains(expected), answer.body.constData());
    }

    void overlayComesFirst() {
        QTemporaryDir overlay;
        const QString id = m_manifest[u"items"_s].toArray().at(0)[u"id"_s].toString();
        // Overlay files are laid out as one folder per host with the page path below it.
        QVERIFY(QDir(overlay.path()).mkpath(u"item.jd.com"_s));
        QFile saved(overlay.filePath(u"item.jd.com/"_s + id + u".html"_s));
        QVERIFY(saved.open(QIODevice::WriteOnly));
        saved.write("<html>saved page</html>");
        saved.close();
        // A file beside the host folders, which the encoded .. path below must not reach.
        QFile outside(overlay.filePath(u"secret.txt"_s));
        QVERIFY(outside.open(QIODevice::WriteOnly));
        outside.write("not to be served");
        outside.close();

        SandboxClient sandbox({u"--overlay"_s, overlay.path()});
        // The saved overlay page is served instead of the generated one.
        QCOMPARE(sandbox.fetch(u"http://item.jd.com/"_s + id + u".html"_s).body,
                 QByteArray("<html>saved page</html>"));
        // Everything else still comes from the catalogue, and nothing outside the host's folder.
        QCOMPARE(sandbox.fetch(u"http://p.3.cn/prices/get?skuid=J_"_s + id).status, 200);
        // %2E%2E encodes .., and the answer must not contain the outside file's text.
        QVERIFY(!sandbox.fetch(u"http://item.jd.com/%2E%2E/secret.txt"_s).body.contains("secret"));
    }

private:
    QTemporaryDir m_folder;
    // Declared after m_folder, and members are initialised in declaration order, so the folder
    // exists before the sandbox writes its manifest into it.
    SandboxClient m_sandbox{
        {u"--seed"_s, u"7"_s, u"--manifest"_s, m_folder.filePath(u"manifest.json"_s)}};
    // Filled in initTestCase and only read afterwards.
    QJsonObject m_manifest;
};

QTEST_GUILESS_MAIN(TestSandboxCatalogue)
#include "TestSandboxCatalogue.moc"
