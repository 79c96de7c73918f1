// Telling JD's login and verification page from its item pages.
#include "TestPaths.h"
#include "item/VerificationPage.h"
#include "support/SandboxServer.h"
#include "web/Network.h"
#include "web/PageFetcher.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QList>
#include <QPair>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The login page as JD answers it when the form posts from a script and asks for no code.
const QString kPlainLoginPage =
    u"<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\" />"
    u"<title>京东-欢迎登录</title></head><body><form id=\"formlogin\" method=\"post\" "
    u"onsubmit=\"return false;\"><input type=\"text\" id=\"loginname\" name=\"loginname\" />"
    u"<input type=\"password\" id=\"nloginpwd\" name=\"nloginpwd\" /><input type=\"button\" "
    u"id=\"loginsubmit\" value=\"登 录\" /></form></body></html>"_s;

// A login form under another title, as a smaller login box writes it.
const QString kLoginBox =
    u"<html><head><title>京东-登录</title></head><body><form id=\"loginform\" method=\"post\" "
    u"action=\"https://passport.jd.com/uc/loginService?nr=1\"><input id=\"loginname\" />"
    u"</form></body></html>"_s;

// A page that asks only for the code, without a login.
const QString kCodeOnlyPage =
    u"<html><head><title>京东</title></head><body><p>您的访问过于频繁，请输入验证码。</p>"
    u"<img id=\"JD_Verification1\" src=\"https://authcode.jd.com/verify/image?a=1&amp;acid=7\" />"
    u"<input type=\"text\" id=\"authcode\" /></body></html>"_s;

// An item page whose header links to the login and whose details speak of a code and a check.
const QString kItemWithCodeWords =
    u"<html><head><title>防伪白酒 500ml【行情 报价 价格 评测】-京东</title></head><body>"
    u"<li id=\"loginbar\">您好，欢迎来到京东！<a href=\"https://passport.jd.com/new/login.aspx?"
    u"ReturnUrl=http%3A%2F%2Fitem.jd.com%2F1000123.html\">[登录]</a></li>"
    u"<div id=\"name\"><h1>防伪白酒 500ml</h1></div><ul class=\"detail-list\">"
    u"<li>防伪：瓶盖内附防伪验证码，刮开涂层登录官网查询</li><li>包装通过安全验证</li></ul>"
    u"</body></html>"_s;

QString FixtureText(const QString& name) {
    QFile file(QStringLiteral(QUILLORY_TEST_DATA) + u"/itempage/"_s + name);
    // Returns an empty string when the fixture file cannot be opened.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Pages whose answers wait past the short limit or are empty tell nothing about their text.
bool AnswersWithText(const QJsonObject& item) {
    // Items with no pageFault, or with any fault other than these four, count as answering with
    // text.
    const QString fault = item[u"pageFault"_s].toString();
    return fault != u"slow-once"_s && fault != u"silent"_s && fault != u"closed"_s &&
           fault != u"empty"_s;
}

} // namespace

// initTestCase fetches the sandbox pages once, and the data function turns them into rows beside
// the fixed pages. This relies on QtTest running initTestCase before any data function.
class TestVerificationPage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        web::SetWaitLimits({2000ms, 4000ms});
        QString firstItem;
        {
            // This sandbox lives only inside the braces, so it stops before the blocking sandbox
            // starts and the two never run at once.
            testing::SandboxServer sandbox;
            QVERIFY(sandbox.started());
            const QJsonObject manifest = sandbox.manifest();
            QHash<QString, QJsonObject> items;
            // Items are indexed by id so that each shop's item list can be resolved to item
            // objects.
            for (const QJsonValue item : manifest[u"items"_s].toArray()) {
                items.insert(item[u"id"_s].toString(), item.toObject());
            }
            for (const QJsonValue shop : manifest[u"shops"_s].toArray()) {
                const QJsonArray ids = shop[u"items"_s].toArray();
                // Every item of a shop noted as a special case is fetched. From other shops only
                // the first item and items with a page fault are fetched.
                const bool showcase = shop[u"note"_s].toString().contains(u"special case"_s);
                for (const QJsonValue id : ids) {
                    const QJsonObject item = items.value(id.toString());
                    const QString fault = item[u"pageFault"_s].toString();
                    if ((showcase || !fault.isEmpty() || id == ids.first()) &&
                        AnswersWithText(item)) {
                        const QString page =
                            web::FetchPage(item[u"address"_s].toString(), web::WaitMode::Short);
                        QVERIFY2(!page.isEmpty(), qPrintable(id.toString()));
                        // The row name is the id with the fault, or with the item's note when
                        // there is no fault. It is trimmed in case the note is empty.
                        const QString what = fault.isEmpty() ? item[u"note"_s].toString() : fault;
                        m_sandboxItemPages.append(
                            {u"%1 %2"_s.arg(id.toString(), what).trimmed(), page});
                    }
                }
            }
            QVERIFY(!m_sandboxItemPages.isEmpty());
            // The first manifest item's id is handed to the blocking sandbox through
            // --verification-from. That item's page, fetched next, is expected to be the
            // verification page.
            firstItem = manifest[u"items"_s].toArray().first()[u"id"_s].toString();
        }
        testing::SandboxServer blocking({u"--verification-from"_s, firstItem});
        QVERIFY(blocking.started());
        m_sandboxVerificationPage =
            web::FetchPage(u"http://item.jd.com/"_s + firstItem + u".html"_s, web::WaitMode::Short);
        QVERIFY(!m_sandboxVerificationPage.isEmpty());
    }

    void recognisesTheVerificationPage_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("verification");

        // Four pages are expected to be verification pages. After them come item pages whose login
        // links and code words must not be taken for one, and an empty page, which is not one
        // either.
        QTest::newRow("sandbox's verification page") << m_sandboxVerificationPage << true;
        QTest::newRow("login page without code") << kPlainLoginPage << true;
        QTest::newRow("login form under another title") << kLoginBox << true;
        QTest::newRow("code asked without a login") << kCodeOnlyPage << true;

        QTest::newRow("item page fixture") << FixtureText(u"item.htm"_s) << false;
        QTest::newRow("item page speaking of codes and the login") << kItemWithCodeWords << false;
        // One row is added per collected sandbox item page; std::as_const keeps the range loop
        // from detaching the list.
        for (const auto& [name, page] : std::as_const(m_sandboxItemPages)) {
            QTest::newRow(qPrintable(u"sandbox item "_s + name)) << page << false;
        }
        QTest::newRow("empty page") << QString() << false;
    }

    void recognisesTheVerificationPage() {
        QFETCH(QString, page);
        QFETCH(bool, verification);
        QCOMPARE(item::IsVerificationPage(page), verification);
    }

private:
    QList<QPair<QString, QString>> m_sandboxItemPages; // row name, page
    // Fetched in initTestCase from the blocking sandbox.
    QString m_sandboxVerificationPage;
};

QTEST_GUILESS_MAIN(TestVerificationPage)
#include "TestVerificationPage.moc"
