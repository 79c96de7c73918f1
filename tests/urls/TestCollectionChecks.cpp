// The checks before a collection: the mode text, item addresses, other marketplaces.
#include "support/FixtureServer.h"
#include "support/RecordingFrontend.h"
#include "urls/CollectionRun.h"
#include "urls/MarketplaceCheck.h"
#include "urls/UrlList.h"
#include "web/Network.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// Declaring the metatype is what allows CollectionMode to be used as a QTest data column type.
Q_DECLARE_METATYPE(urls::CollectionMode)

class TestCollectionChecks : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { web::SetWaitLimits({300ms, 600ms}); }

    // Marketplace names are searched as substrings anywhere in the address, whether in the host,
    // in the query or in a bare domain, and upper case is not matched. When one address holds
    // names from two groups, the group listed earlier in these rows wins. An address from none of
    // the groups gives no refusal, which is compared here as an empty tool.
    void checkMarketplace_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("tool");
        const QString taobao = u"skellan"_s;
        const QString paipai = u"vintrel"_s;
        QTest::newRow("Taobao item") << u"http://item.taobao.com/item.htm?id=1"_s << taobao;
        QTest::newRow("Tmall shop") << u"http://abc.tmall.com/"_s << taobao;
        QTest::newRow("Paipai item") << u"http://auction1.paipai.com/123"_s << paipai;
        QTest::newRow("QQ shop") << u"http://shop.qq.com/123"_s << paipai;
        QTest::newRow("QQ in a longer host") << u"http://buy.myqq.com.cn/x"_s << paipai;
        QTest::newRow("QQ in the query") << u"http://mall.jd.com/x?from=qq.com"_s << paipai;
        QTest::newRow("Alibaba offer") << u"http://detail.1688.com/offer/1.html"_s << u"orbast"_s;
        QTest::newRow("Taobao before Paipai") << u"http://paipai.com/?r=taobao.com"_s << taobao;
        QTest::newRow("Paipai before Alibaba") << u"http://1688.com/?r=qq.com"_s << paipai;
        QTest::newRow("no address at all") << u"tmall.com"_s << taobao;
        QTest::newRow("JD") << u"http://item.jd.com/1073536.html"_s << QString();
        QTest::newRow("upper case is not searched") << u"http://ITEM.TAOBAO.COM/"_s << QString();
    }
    void checkMarketplace() {
        QFETCH(QString, address);
        QFETCH(QString, tool);
        const auto refusal = urls::CheckMarketplace(address);
        QCOMPARE(refusal ? refusal->tool : QString(), tool);
    }

    void refusedAddress_showsItsMessageOpensTheToolAndChangesNothing_data() {
        QTest::addColumn<urls::CollectionMode>("mode");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("opened");
        QTest::newRow("item without http://")
            << urls::CollectionMode::Item << u"item.jd.com/1.html"_s
            << u"输入的商品网址有误，请检查！"_s << QString();
        QTest::newRow("item with a leading blank")
            << urls::CollectionMode::Item << u" http://item.jd.com/1.html"_s
            << u"输入的商品网址有误，请检查！"_s << QString();
        QTest::newRow("item: a JD shop address")
            << urls::CollectionMode::Item << u"http://mall.jd.com/index-1102.html"_s
            << u"输入的商品网址有误，请检查！"_s << QString();
        QTest::newRow("item: another site")
            << urls::CollectionMode::Item << u"http://www.example.com/item/1073536.html"_s
            << u"输入的商品网址有误，请检查！"_s << QString();
        QTest::newRow("Taobao shop")
            << urls::CollectionMode::Shop << u"http://shop1.taobao.com/"_s
            << u"你输入的是淘宝商品,请用另一个软件"_s << u"http://soft.quillory.com/soft/skellan"_s;
        QTest::newRow("Tmall item")
            << urls::CollectionMode::Item << u"http://detail.tmall.com/item.htm?id=1"_s
            << u"你输入的是淘宝商品,请用另一个软件"_s << u"http://soft.quillory.com/soft/skellan"_s;
        QTest::newRow("Paipai shop")
            << urls::CollectionMode::Shop << u"http://shop.paipai.com/123"_s
            << u"你输入的是拍拍商品,如果你需要拍拍商品复制到淘宝或拍拍,请用另一个软件"_s
            << u"http://soft.quillory.com/soft/vintrel"_s;
        QTest::newRow("QQ category")
            << urls::CollectionMode::Category << u"http://shop.qq.com/c?x=1"_s
            << u"你输入的是拍拍商品,如果你需要拍拍商品复制到淘宝或拍拍,请用另一个软件"_s
            << u"http://soft.quillory.com/soft/vintrel"_s;
        QTest::newRow("Alibaba item")
            << urls::CollectionMode::Item << u"http://detail.1688.com/offer/1.html"_s
            << u"你输入的是阿里巴巴商品,请用另一个软件"_s
            << u"http://soft.quillory.com/soft/orbast"_s;
    }
    // The list is given one entry beforehand, so the test can show that a refusal leaves it
    // unchanged. The empty request list, the missing busy and progress reports and the empty
    // csvPath show that a refusal happens before any network or file work.
    void refusedAddress_showsItsMessageOpensTheToolAndChangesNothing() {
        QFETCH(urls::CollectionMode, mode);
        QFETCH(QString, address);
        QFETCH(QString, message);
        QFETCH(QString, opened);
        testing::FixtureServer server;
        QVERIFY(server.started());
        urls::UrlList list;
        list.append(u"网址ID:5：五"_s);
        testing::RecordingFrontend frontend;
        const urls::CollectionOutcome outcome =
            urls::CollectionRun(list, frontend).run(mode, address, u"f"_s);
        QCOMPARE(frontend.messages, QStringList{message});
        QCOMPARE(frontend.openedAddresses, opened.isEmpty() ? QStringList() : QStringList{opened});
        QCOMPARE(outcome.refusal, opened.isEmpty()
                                      ? urls::CollectionOutcome::Refusal::NotAnItemAddress
                                      : urls::CollectionOutcome::Refusal::OtherMarketplace);
        QVERIFY(frontend.busyChanges.isEmpty());
        QVERIFY(frontend.progress.isEmpty());
        QVERIFY(outcome.csvPath.isEmpty());
        QCOMPARE(list.entries(), QStringList{u"网址ID:5：五"_s});
        QVERIFY(server.requestedAddresses().isEmpty());
    }

    void addressWithoutHttp_isNoItemCheckInTheCrawlingModes() {
        testing::FixtureServer server;
        QVERIFY(server.started());
        urls::UrlList list;
        testing::RecordingFrontend frontend;
        const urls::CollectionOutcome outcome =
            urls::CollectionRun(list, frontend)
                .run(urls::CollectionMode::Shop, u"mall.jd.com/index-1.html"_s, u"f"_s);
        QCOMPARE(outcome.refusal, urls::CollectionOutcome::Refusal::None);
        QVERIFY(frontend.messages.isEmpty());
        QCOMPARE(frontend.progress.last(), u"网址采集完成，成功采集0条记录，重复记录0条"_s);
    }
};

QTEST_GUILESS_MAIN(TestCollectionChecks)
#include "TestCollectionChecks.moc"
