// Page reads, their two attempts and limits, and final addresses, against the sandbox market.
#include "support/SandboxServer.h"
#include "web/Network.h"
#include "web/PageFetcher.h"

#include <QElapsedTimer>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

class TestPageFetcher : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::SandboxServer> m_sandbox;

    static QString Fault(const QString& path) { return u"http://fault.test/_fault/"_s + path; }

private Q_SLOTS:
    void initTestCase() {
        m_sandbox = std::make_unique<testing::SandboxServer>();
        QVERIFY(m_sandbox->started());
        web::SetWaitLimits({300ms, 600ms});
    }
    void cleanupTestCase() { m_sandbox.reset(); }

    void addressWithoutHttp_makesNoRequest_data() {
        QTest::addColumn<QString>("address");
        QTest::newRow("empty") << QString();
        QTest::newRow("blank") << u"   "_s;
        QTest::newRow("no scheme") << u"fault.test/_fault/echo"_s;
        QTest::newRow("secure scheme") << u"https://fault.test/_fault/echo"_s;
    }
    void addressWithoutHttp_makesNoRequest() {
        QFETCH(QString, address);
        const qsizetype before = m_sandbox->requests().size();
        QCOMPARE(web::FetchPage(address, web::WaitShort), QString());
        QVERIFY(!web::FetchPageUtf8(address, web::WaitShort).failed());
        QCOMPARE(m_sandbox->requests().size(), before);
    }

    void decodesGbkAndUtf8() {
        QVERIFY(web::FetchPage(Fault(u"gbk"_s), web::WaitShort).contains(u"中文页面"_s));
        const web::Utf8Page page = web::FetchPageUtf8(Fault(u"utf8"_s), web::WaitShort);
        QVERIFY(!page.failed());
        QVERIFY(page.text.contains(u"中文页面"_s));
    }

    void errorPageBody_isReturned() {
        QCOMPARE(web::FetchPage(Fault(u"404"_s), web::WaitShort), u"<html>not found here</html>"_s);
        QCOMPARE(web::FetchPageUtf8(Fault(u"404"_s), web::WaitShort).text,
                 u"<html>not found here</html>"_s);
    }

    void emptyAnswer_isEmptyText() {
        QCOMPARE(web::FetchPage(Fault(u"empty"_s), web::WaitShort), QString());
        const web::Utf8Page page = web::FetchPageUtf8(Fault(u"empty"_s), web::WaitShort);
        QVERIFY(!page.failed());
        QCOMPARE(page.text, QString());
    }

    void noAnswer_costsTwoAttemptsOfTheLimit_data() {
        QTest::addColumn<int>("waitMode");
        QTest::addColumn<int>("limitMs");
        QTest::newRow("short") << int(web::WaitShort) << 300;
        QTest::newRow("long") << int(web::WaitLong) << 600;
    }
    void noAnswer_costsTwoAttemptsOfTheLimit() {
        QFETCH(int, waitMode);
        QFETCH(int, limitMs);
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(web::FetchPage(Fault(u"silent"_s), waitMode), QString());
        const qint64 elapsed = clock.elapsed();
        QVERIFY2(elapsed >= 2 * limitMs - 20, qPrintable(QString::number(elapsed)));
        QVERIFY2(elapsed < 2 * limitMs + 1500, qPrintable(QString::number(elapsed)));
    }

    void lateFirstAnswer_secondAttemptSucceeds() {
        const QString address = Fault(u"slow-once?key=fetch&ms=900"_s);
        QCOMPARE(web::FetchPage(address, web::WaitShort), u"slow answer"_s);
    }

    void answerLaterThanBothAttempts_isEmpty() {
        QCOMPARE(web::FetchPage(Fault(u"slow?ms=1500"_s), web::WaitShort), QString());
    }

    void closedConnection_isAnErrorOnlyForUtf8() {
        QCOMPARE(web::FetchPage(Fault(u"close"_s), web::WaitShort), QString());
        QVERIFY(web::FetchPageUtf8(Fault(u"close"_s), web::WaitShort).failed());
    }

    void resolveFinalAddress_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("expected");
        const QString target = u"http://item.test/_fault/echo"_s;
        const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(target));
        QTest::newRow("http redirect") << Fault(u"redirect?to="_s + encoded) << target;
        QTest::newRow("meta refresh") << Fault(u"refresh?to="_s + encoded) << target;
        QTest::newRow("plain page") << target << target;
        QTest::newRow("not http") << u"ftp://x/"_s << QString();
    }
    void resolveFinalAddress() {
        QFETCH(QString, address);
        QFETCH(QString, expected);
        QCOMPARE(web::ResolveFinalAddress(address), expected);
    }

    void resolveFinalAddress_neverLoading_keepsTheAddress() {
        QCOMPARE(web::ResolveFinalAddress(Fault(u"silent"_s)), Fault(u"silent"_s));
    }
};

QTEST_GUILESS_MAIN(TestPageFetcher)
#include "TestPageFetcher.moc"
