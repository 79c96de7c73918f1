// Page reads, their two attempts and limits, and final addresses, against the sandbox market and
// an in-test server that answers late, never or cut short.
#include "support/FixtureServer.h"
#include "support/SandboxServer.h"
#include "web/Gbk.h"
#include "web/Network.h"
#include "web/PageFetcher.h"
#include "web/ReadAhead.h"
#include "web/WaitNotes.h"

#include <QTemporaryFile>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// Checks FetchPage, FetchPageUtf8, the early reads of ReadAhead, BytesToText and
// ResolveFinalAddress.
class TestPageFetcher : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::SandboxServer> m_sandbox;
    QTemporaryFile m_secret; ///< a local file no page may make the program read

    static QString Fault(const QString& path) { return u"http://fault.test/_fault/"_s + path; }

private Q_SLOTS:
    void initTestCase() {
        m_sandbox = std::make_unique<testing::SandboxServer>();
        QVERIFY(m_sandbox->started());
        QVERIFY(m_secret.open());
        m_secret.write("secret http://x\n");
        m_secret.flush();
    }
    void cleanupTestCase() { m_sandbox.reset(); }
    // Tests with an in-test server route through it and change the limits; the others get the
    // sandbox back.
    void init() {
        web::UseProxy(QUrl(m_sandbox->proxyAddress()));
        // The first limit is the short wait's and the second the long wait's, as
        // attempts_keepToTheWaitModesLimit shows with 100 ms and 5000 ms.
        web::SetWaitLimits({300ms, 600ms});
    }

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
        QCOMPARE(web::FetchPage(address, web::WaitMode::Short), QString());
        // A refused address does not count as a failure of FetchPageUtf8.
        QVERIFY(!web::FetchPageUtf8(address, web::WaitMode::Short).failed());
        // The request count is unchanged, so no request was sent.
        QCOMPARE(m_sandbox->requests().size(), before);
    }

    void decodesGbkAndUtf8() {
        // FetchPage reads this page as GBK; FetchPageUtf8 reads its own page as UTF-8 without
        // failing.
        QVERIFY(web::FetchPage(Fault(u"gbk"_s), web::WaitMode::Short).contains(u"中文页面"_s));
        const web::Utf8Page page = web::FetchPageUtf8(Fault(u"utf8"_s), web::WaitMode::Short);
        QVERIFY(!page.failed());
        QVERIFY(page.text.contains(u"中文页面"_s));
    }

    void errorPageBody_isReturned() {
        // The body of a 404 answer is returned as the page rather than dropped.
        QCOMPARE(web::FetchPage(Fault(u"404"_s), web::WaitMode::Short),
                 u"<html>not found here</html>"_s);
        QCOMPARE(web::FetchPageUtf8(Fault(u"404"_s), web::WaitMode::Short).text,
                 u"<html>not found here</html>"_s);
    }

    void emptyAnswer_isEmptyText() {
        // An empty body gives empty text and is no failure.
        QCOMPARE(web::FetchPage(Fault(u"empty"_s), web::WaitMode::Short), QString());
        const web::Utf8Page page = web::FetchPageUtf8(Fault(u"empty"_s), web::WaitMode::Short);
        QVERIFY(!page.failed());
        QCOMPARE(page.text, QString());
    }

    // An answer that comes after the short limit but well within the long one is missed by both
    // attempts of the short wait and taken by the first attempt of the long wait.
    void attempts_keepToTheWaitModesLimit_data() {
        QTest::addColumn<bool>("shortWait");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("requestsPerFetch");
        // Short wait: both 100 ms attempts miss the answer that comes after 1000 ms, so the text
        // is empty and two requests go out per fetch.
        QTest::newRow("short wait") << true << QString() << 2;
        // Long wait: the 5000 ms limit takes the answer on the first attempt.
        QTest::newRow("long wait") << false << u"late"_s << 1;
    }
    void attempts_keepToTheWaitModesLimit() {
        QFETCH(bool, shortWait);
        QFETCH(QString, text);
        const web::WaitMode waitMode = shortWait ? web::WaitMode::Short : web::WaitMode::Long;
        QFETCH(int, requestsPerFetch);
        testing::FixtureServer server;
        QVERIFY(server.started());
        const QString address = u"http://late.test/page"_s;
        server.serveLate(address, "late", 1000ms);
        // Overrides the limits set in init for this test only.
        web::SetWaitLimits({100ms, 5000ms});

        QCOMPARE(web::FetchPage(address, waitMode), text);
        const web::Utf8Page page = web::FetchPageUtf8(address, waitMode);
        QVERIFY(!page.failed()); // running out of time is no error of the request
        QCOMPARE(page.text, text);
        // Two fetches per row, FetchPage and FetchPageUtf8, so the short wait sends four requests
        // and the long wait two, all to the same address.
        QCOMPARE(server.requestedAddresses(), QStringList(2 * requestsPerFetch, address));
    }

    // A wait that lasts is reported with its attempt, and its end; a quick answer is not.
    void lastingWait_isReported() {
        testing::FixtureServer server;
        QVERIFY(server.started());
        server.serve(u"http://shop.test/quick"_s, "quick");
        server.serveLate(u"http://shop.test/slow"_s, "slow", 600ms);
        web::SetWaitLimits({300ms, 2000ms});
        // A wait is reported once it lasts longer than 100 ms; the quick answer comes before that
        // and leaves no note.
        web::SetWaitNoteDelay(100ms);
        QList<web::WaitNote> notes;
        // The reporter captures notes by reference, so it is cleared before notes goes out of
        // scope.
        web::SetWaitReporter([&](const web::WaitNote& note) { notes.append(note); });

        QCOMPARE(web::FetchPage(u"http://shop.test/quick"_s, web::WaitMode::Long), u"quick"_s);
        QVERIFY(notes.isEmpty());
        QCOMPARE(web::FetchPage(u"http://shop.test/slow"_s, web::WaitMode::Short), QString());
        web::SetWaitReporter({});
        // The note delay is set back so the short 100 ms does not carry into later tests.
        web::SetWaitNoteDelay(2000ms);

        QCOMPARE(notes.size(), 4); // both attempts ran out of time
        for (int i = 0; i < notes.size(); ++i) {
            QCOMPARE(notes.at(i).address, QUrl(u"http://shop.test/slow"_s));
            // Notes come in pairs per attempt: i = 0 and 1 belong to attempt 1, 2 and 3 to attempt
            // 2, and the second of each pair marks the end.
            QCOMPARE(notes.at(i).attempt, i / 2 + 1);
            // Each note carries the short limit, 300 ms, since the slow page was fetched with the
            // short wait.
            QCOMPARE(notes.at(i).limit, 300ms);
            QCOMPARE(notes.at(i).ended, i % 2 == 1);
        }
    }

    void noAnswer_costsTwoAttempts() {
        testing::FixtureServer server;
        QVERIFY(server.started());
        const QString address = u"http://silent.test/page"_s;
        server.serveSilence(address);
        // Both limits at 100 ms keep the two silent attempts short; even the long wait makes only
        // two requests.
        web::SetWaitLimits({100ms, 100ms});
        QCOMPARE(web::FetchPage(address, web::WaitMode::Long), QString());
        QCOMPARE(server.requestedAddresses(), QStringList(2, address));
    }

    // Reads sent ahead wait for their answers together; each serves one read of its address, a
    // later read or one not given the set goes out again, and the set abandons what no read took.
    void fetchEarly_sendsAheadForOneRead() {
        testing::FixtureServer server;
        QVERIFY(server.started());
        const QString first = u"http://early.test/first"_s;
        const QString second = u"http://early.test/second"_s;
        const QString unread = u"http://early.test/unread"_s;
        // Both pages answer after 100 ms; the third address never answers and is never read.
        server.serveLate(first, "first page", 100ms);
        server.serveLate(second, "second page", 100ms);
        server.serveSilence(unread);
        {
            web::ReadAhead early;
            // FetchEarly sends the request at once and keeps its answer in early for a later read
            // of that address.
            web::FetchEarly(first, web::WaitMode::Short, early);
            web::FetchEarly(second, web::WaitMode::Long, early);
            web::FetchEarly(unread, web::WaitMode::Long, early);
            // Passing the set lets this read take the answer sent ahead instead of asking again.
            QCOMPARE(web::FetchPage(first, web::WaitMode::Short, &early), u"first page"_s);
            // The second page's request went out when FetchEarly was called, before any read of
            // it.
            QVERIFY(server.requestedAddresses().contains(second));
            // A read not given the set sends its own request and leaves the early answer held.
            QCOMPARE(web::FetchPage(second, web::WaitMode::Long), u"second page"_s);
            // With the set, the held answer of the second page is taken.
            QCOMPARE(web::FetchPage(second, web::WaitMode::Long, &early), u"second page"_s);
            // The first page's early answer went to the first read, so this read goes out again.
            QCOMPARE(web::FetchPage(first, web::WaitMode::Short, &early), u"first page"_s);
        }
        // Once the block has closed, first and second were each asked twice and unread once; the
        // set gave up the request for unread, which no read took.
        QStringList requested = server.requestedAddresses();
        requested.sort();
        QCOMPARE(requested, (QStringList{first, first, second, second, unread}));
    }

    // A set is settled once every GET sent has ended, and says so as the last one ends.
    void fetchEarly_settledOnceEveryGetEnded() {
        testing::FixtureServer server;
        QVERIFY(server.started());
        const QString late = u"http://early.test/late"_s;
        const QString soon = u"http://early.test/soon"_s;
        // One answer comes after 100 ms and the other at once, so the set settles only when the
        // later one ends.
        server.serveLate(late, "late page", 100ms);
        server.serve(soon, "soon page");
        web::ReadAhead early;
        int settled = 0;
        // The callback counts how often the set reports being settled.
        early.whenSettled([&] { ++settled; });
        web::FetchEarly(late, web::WaitMode::Short, early);
        web::FetchEarly(soon, web::WaitMode::Short, early);
        // Right after sending, both GETs are still under way.
        QVERIFY(!early.settled());
        // QTRY_VERIFY polls until the callback has run.
        QTRY_VERIFY(settled > 0);
        QVERIFY(early.settled());
        // Settled means answered, not taken: the held answer still serves the read, and no second
        // request goes out.
        QCOMPARE(web::FetchPage(late, web::WaitMode::Short, &early), u"late page"_s);
        QCOMPARE(server.requestedAddresses().count(late), 1);
    }

    // A set holds at most MaxHeld GETs no read took: the oldest goes, and its read asks again.
    void fetchEarly_abandonsTheOldestBeyondTheCount() {
        testing::FixtureServer server;
        QVERIFY(server.started());
        const QString oldest = u"http://early.test/0"_s;
        server.serve(oldest, "oldest page");
        web::ReadAhead early;
        // The oldest request must reach the server before more are sent, so that its later request
        // counts as a second one.
        web::FetchEarly(oldest, web::WaitMode::Short, early);
        QTRY_VERIFY(server.requestedAddresses().contains(oldest));
        // MaxHeld more GETs leave MaxHeld + 1 untaken, one beyond the count, so the oldest is
        // dropped.
        for (std::size_t n = 1; n <= web::ReadAhead::MaxHeld; ++n) {
            web::FetchEarly(u"http://early.test/%1"_s.arg(n), web::WaitMode::Short, early);
        }
        // Its read asks again and gets the page, making two requests to it.
        QCOMPARE(web::FetchPage(oldest, web::WaitMode::Short, &early), u"oldest page"_s);
        QCOMPARE(server.requestedAddresses().count(oldest), 2);
    }

    // Answers that came and wait for their read hold at most MaxHeldBytes: beyond that the
    // oldest go before another GET is sent, and their reads ask again.
    void fetchEarly_abandonsTheOldestBeyondTheBytes() {
        // Megabytes take longer than the usual waits on a busy machine.
        web::SetWaitLimits({30s, 30s});
        testing::FixtureServer server;
        QVERIFY(server.started());
        const QString big = u"http://early.test/big"_s;
        const QString small = u"http://early.test/small"_s;
        // One byte over MaxHeldBytes, so this answer alone is beyond the bound once it has come.
        server.serve(big, QByteArray(web::ReadAhead::MaxHeldBytes + 1, 'x'));
        server.serve(small, "small page");
        web::ReadAhead early;
        bool came = false;
        // FetchEarlyThen calls its function when the answer has come; the test waits for that so
        // the big answer is held before the next GET.
        web::FetchEarlyThen(big, web::WaitMode::Long, early, [&](const QString&) { came = true; });
        QTRY_VERIFY_WITH_TIMEOUT(came, 30000);
        // Sending this GET drops the held big answer first, since it is over the byte bound.
        web::FetchEarly(small, web::WaitMode::Long, early);
        // The small page is served from the set as usual.
        QCOMPARE(web::FetchPage(small, web::WaitMode::Long, &early), u"small page"_s);
        QVERIFY(!early.settled()); // nothing under way, but the big page's read asks again
        // The big page's read asks again and gets all MaxHeldBytes + 1 characters.
        QCOMPARE(web::FetchPage(big, web::WaitMode::Long, &early).size(),
                 qsizetype(web::ReadAhead::MaxHeldBytes + 1));
        // Two requests to the big page: the early one and the repeat.
        QCOMPARE(server.requestedAddresses().count(big), 2);
    }

    void lateFirstAnswer_secondAttemptSucceeds() {
        // The address asks for the first answer after 900 ms, beyond the 300 ms short limit from
        // init; the test expects the second attempt to bring "slow answer".
        const QString address = Fault(u"slow-once?key=fetch&ms=900"_s);
        QCOMPARE(web::FetchPage(address, web::WaitMode::Short), u"slow answer"_s);
    }

    void closedConnection_isAnErrorOnlyForUtf8() {
        // A closed connection gives empty text from FetchPage but marks FetchPageUtf8 as failed.
        QCOMPARE(web::FetchPage(Fault(u"close"_s), web::WaitMode::Short), QString());
        QVERIFY(web::FetchPageUtf8(Fault(u"close"_s), web::WaitMode::Short).failed());
    }

    void bodyCutShort_isAnErrorOnlyForUtf8() {
        testing::FixtureServer server;
        QVERIFY(server.started());
        const QString address = u"http://cut.test/page"_s;
        server.serveCutShort(address, "<html>the first part");
        // FetchPage returns what came before the body was cut, while FetchPageUtf8 calls it
        // failed.
        QCOMPARE(web::FetchPage(address, web::WaitMode::Short), u"<html>the first part"_s);
        QVERIFY(web::FetchPageUtf8(address, web::WaitMode::Short).failed());
        QCOMPARE(server.requestedAddresses().size(), 2); // a failed request is not repeated
    }

    void bytesToText_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("charset");
        QTest::addColumn<QString>("text");
        // UTF-8 text with a non-ASCII sign decodes as given; the charset name is matched
        // regardless of case, as the next row shows.
        QTest::newRow("utf-8") << u"中文×"_s.toUtf8() << u"utf-8"_s << u"中文×"_s;
        QTest::newRow("UTF-8 in capitals") << u"中文"_s.toUtf8() << u"UTF-8"_s << u"中文"_s;
        // GBK bytes made by ToGbk read back under the name "gbk".
        QTest::newRow("gbk") << web::ToGbk(u"中文页面"_s) << u"gbk"_s << u"中文页面"_s;
        // Empty bytes give an empty string, which is still a value.
        QTest::newRow("empty") << QByteArray() << u"utf-8"_s << QString();
    }
    void bytesToText() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, charset);
        QFETCH(QString, text);
        // has_value tells a known character set with empty text apart from an unknown one.
        const std::optional<QString> decoded = web::BytesToText(bytes, charset);
        QVERIFY(decoded.has_value());
        QCOMPARE(*decoded, text);
    }

    void bytesToText_unknownCharacterSet_givesNothing() {
        // An unknown name gives std::nullopt instead of text decoded some other way.
        QVERIFY(!web::BytesToText("abc", u"no-such-set"_s).has_value());
    }

    void resolveFinalAddress_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("expected");
        const QString target = u"http://item.test/_fault/echo"_s;
        // The target is percent-encoded so it can stand as the "to" value in the query of the
        // redirect and refresh fault paths.
        const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(target));
        // An HTTP redirect and a meta refresh both lead to the echo page; a plain page is its own
        // final address.
        QTest::newRow("http redirect") << Fault(u"redirect?to="_s + encoded) << target;
        QTest::newRow("meta refresh") << Fault(u"refresh?to="_s + encoded) << target;
        QTest::newRow("plain page") << target << target;
        // A non-http address gives an empty string.
        QTest::newRow("not http") << u"ftp://x/"_s << QString();
    }
    void resolveFinalAddress() {
        QFETCH(QString, address);
        QFETCH(QString, expected);
        QCOMPARE(web::ResolveFinalAddress(address), expected);
    }

    // A page is read in the character set it declares; GBK is the default.
    void fetchPage_declaredCharset_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("contentType");
        const QString text = u"中文页面"_s;
        // Bodies begin with a declaration and end with the text; the check only looks at the end,
        // since the declaration stays in the page.
        QTest::newRow("utf-8 meta charset")
            << QByteArray("<meta charset=\"utf-8\">" + text.toUtf8()) << QByteArray("text/html");
        QTest::newRow("utf-8 http-equiv")
            << QByteArray("<meta http-equiv=\"Content-Type\" content=\"text/html; "
                          "charset=UTF-8\" />" +
                          text.toUtf8())
            << QByteArray("text/html");
        QTest::newRow("utf-8 header") << text.toUtf8() << QByteArray("text/html; charset=utf-8");
        // The header's charset wins over the meta tag: the meta says gbk, but the body and the
        // header are UTF-8.
        QTest::newRow("header before meta") << QByteArray("<meta charset=\"gbk\">" + text.toUtf8())
                                            << QByteArray("text/html; charset=utf-8");
        // An unquoted gb2312 declaration reads the GBK bytes.
        QTest::newRow("gb2312 meta")
            << QByteArray("<meta charset=gb2312>" + web::ToGbk(text)) << QByteArray("text/html");
        // Without any declaration the body is read as GBK, and likewise when the declared set is
        // unknown.
        QTest::newRow("undeclared") << web::ToGbk(text) << QByteArray("text/html");
        QTest::newRow("unknown charset")
            << QByteArray("<meta charset=\"no-such-set\">" + web::ToGbk(text))
            << QByteArray("text/html");
    }
    void fetchPage_declaredCharset() {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, contentType);
        testing::FixtureServer server;
        QVERIFY(server.started());
        server.serve(u"http://shop.test/page"_s, body, 200, contentType);
        const QString page = web::FetchPage(u"http://shop.test/page"_s, web::WaitMode::Short);
        // QVERIFY2 prints the decoded page when the check fails.
        QVERIFY2(page.endsWith(u"中文页面"_s), qPrintable(page));
    }

    void answerAboveTheBound_isRefused() {
        // 16 MiB take longer than the usual short wait on a busy machine or under wine.
        web::SetWaitLimits({30s, 30s});
        testing::FixtureServer server;
        QVERIFY(server.started());
        // One byte over MaxAnswerBytes is refused and exactly MaxAnswerBytes is accepted, so the
        // bound includes its own value.
        server.serve(u"http://shop.test/huge"_s, QByteArray(web::MaxAnswerBytes + 1, 'a'));
        server.serve(u"http://shop.test/largest"_s, QByteArray(web::MaxAnswerBytes, 'a'));
        // Refused means empty text from FetchPage and a failure from FetchPageUtf8.
        QCOMPARE(web::FetchPage(u"http://shop.test/huge"_s, web::WaitMode::Short), QString());
        QVERIFY(web::FetchPageUtf8(u"http://shop.test/huge"_s, web::WaitMode::Short).failed());
        // Each 'a' is one character, so the page length equals the byte count.
        QCOMPARE(web::FetchPage(u"http://shop.test/largest"_s, web::WaitMode::Short).size(),
                 web::MaxAnswerBytes);
    }

    // Without a proxy of the program's own the environment's carries the requests, and a host it
    // exempts is asked directly.
    void environmentProxy_isUsedUnlessTheHostIsExempt_data() {
        QTest::addColumn<QByteArray>("noProxy");
        QTest::addColumn<bool>("throughProxy");
        QTest::newRow("any host") << QByteArray() << true;
        QTest::newRow("exempt host") << QByteArray("shop.test") << false;
    }
    void environmentProxy_isUsedUnlessTheHostIsExempt() {
#ifdef Q_OS_WIN
        QSKIP("the system's proxy on Windows is that of its internet settings, not http_proxy");
#endif
        QFETCH(QByteArray, noProxy);
        QFETCH(bool, throughProxy);
        testing::FixtureServer server(false);
        QVERIFY(server.started());
        server.serve(u"http://shop.test/page"_s, "<html>through the proxy</html>");
        // An empty proxy address removes the program's own proxy, so the environment decides how
        // requests go.
        web::UseProxy(QUrl());
        // The in-test server acts as the proxy named in http_proxy.
        qputenv("http_proxy", server.proxyAddress().toUtf8());
        qputenv("no_proxy", noProxy);
        const QString page = web::FetchPage(u"http://shop.test/page"_s, web::WaitMode::Short);
        // The variables are unset before the comparison, which returns from the test on failure,
        // so they cannot reach later tests.
        qunsetenv("http_proxy");
        qunsetenv("no_proxy");
        // Through the proxy this page comes back; with shop.test exempt the request bypasses the
        // server and this page is not returned.
        QCOMPARE(page == u"<html>through the proxy</html>"_s, throughProxy);
    }

    // Without a length announced, the bound holds while the chunks come.
    void chunkedAnswer_isReadWholeUpToTheBound() {
        web::SetWaitLimits({30s, 30s});
        testing::FixtureServer server;
        QVERIFY(server.started());
        // 200 KiB of 'a' and a closing tag, so a page cut short would miss its end.
        const QByteArray page = QByteArray(200 * 1024, 'a') + "<html>end</html>";
        server.serveChunked(u"http://shop.test/page"_s, page);
        // Sent in chunks with no length announced, one byte over MaxAnswerBytes.
        server.serveChunked(u"http://shop.test/huge"_s, QByteArray(web::MaxAnswerBytes + 1, 'a'));
        QCOMPARE(web::FetchPage(u"http://shop.test/page"_s, web::WaitMode::Short),
                 QString::fromLatin1(page));
        // The oversized chunked answer counts as a failure.
        QVERIFY(web::FetchPageUtf8(u"http://shop.test/huge"_s, web::WaitMode::Short).failed());
    }

    // A page must never make the program read a local file: only http is requested, on every
    // hop, whatever the address holds further on.
    void localFiles_areNeverRead_data() {
        QTest::addColumn<QString>("address");
        // The secret file as a file: address, then percent-encoded for use as a redirect target.
        const QString file = QUrl::fromLocalFile(m_secret.fileName()).toString();
        const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(file));
        // Each address names http only after its own scheme, in a fragment or a query.
        QTest::newRow("file address naming http") << file + u"#http://x"_s;
        // file.mid(4) drops the lowercase "file" scheme so the same address is written with
        // "FILE".
        QTest::newRow("file scheme in capitals") << u"FILE"_s + file.mid(4) + u"?http://x"_s;
        QTest::newRow("data address") << u"data:text/plain,secret#http://x"_s;
        // A redirect from an http page to the file must not be followed to it.
        QTest::newRow("redirect to a file") << Fault(u"redirect?to="_s + encoded);
    }
    void localFiles_areNeverRead() {
        QFETCH(QString, address);
        QVERIFY(!web::FetchPage(address, web::WaitMode::Short).contains(u"secret"_s));
        QVERIFY(!web::FetchPageUtf8(address, web::WaitMode::Short).text.contains(u"secret"_s));
        const QString landing = web::ResolveFinalAddress(address);
        // The final address is either empty or still on http.
        QVERIFY2(landing.isEmpty() || landing.startsWith(u"http://"_s), qPrintable(landing));
    }

    void resolveFinalAddress_refreshToAFile_staysOnTheLastHttpPage() {
        const QString file = QUrl::fromLocalFile(m_secret.fileName()).toString();
        // A meta refresh pointing at the file: ResolveFinalAddress keeps the refresh page's own
        // address as the final one.
        const QString refresh = Fault(
            u"refresh?to="_s + QString::fromLatin1(QUrl::toPercentEncoding(file + u"#http://x"_s)));
        QCOMPARE(web::ResolveFinalAddress(refresh), refresh);
    }

    // Only a script's assignment to the page's own location sends the second chance elsewhere.
    void resolveFinalAddress_locationAssignments_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("followed");
        // Assignments to location and to window.location.href are followed; an attribute, a
        // variable whose name ends in location, another object's location and a comparison with ==
        // are not.
        QTest::newRow("location in a script")
            << u"<script>location = \"/next\";</script>"_s << true;
        QTest::newRow("window.location.href")
            << u"<script type=\"text/javascript\">window.location.href='/next'</script>"_s << true;
        QTest::newRow("attribute ending in location")
            << u"<div data-location=\"beijing\"></div>"_s << false;
        QTest::newRow("attribute named location") << u"<div location=\"/next\"></div>"_s << false;
        QTest::newRow("variable ending in location")
            << u"<script>var mylocation = \"/next\";</script>"_s << false;
        QTest::newRow("another object's location")
            << u"<script>shop.location = \"/next\";</script>"_s << false;
        QTest::newRow("a comparison")
            << u"<script>if (location == \"/next\") {}</script>"_s << false;
    }
    void resolveFinalAddress_locationAssignments() {
        QFETCH(QString, page);
        QFETCH(bool, followed);
        testing::FixtureServer server;
        QVERIFY(server.started());
        // The script page is the start; /next is served so a followed assignment lands on a page
        // that loads.
        server.serve(u"http://shop.test/page"_s, page.toUtf8());
        server.serve(u"http://shop.test/next"_s, "<html>next</html>");
        // The relative "/next" resolves against the page's own host.
        QCOMPARE(web::ResolveFinalAddress(u"http://shop.test/page"_s),
                 followed ? u"http://shop.test/next"_s : u"http://shop.test/page"_s);
    }

    void resolveFinalAddress_neverLoading_keepsTheAddress() {
        // An address that never answers is returned as given.
        QCOMPARE(web::ResolveFinalAddress(Fault(u"silent"_s)), Fault(u"silent"_s));
    }
};

// Runs the cases without a GUI application.
QTEST_GUILESS_MAIN(TestPageFetcher)
#include "TestPageFetcher.moc"
