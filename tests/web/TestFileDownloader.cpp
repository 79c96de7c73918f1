// Picture signatures and the storing rules of downloads, against the sandbox market and an
// in-test server.
#include "support/Files.h"
#include "support/FixtureServer.h"
#include "support/SandboxServer.h"
#include "web/DownloadQueue.h"
#include "web/FileDownloader.h"
#include "web/Network.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Builds an address under the sandbox's bytes fault path with the bytes written as hex, so "GIF"
// gives ".../474946". storingRules compares stored files with these bytes, so the sandbox is
// expected to answer with exactly them.
QString BytesAddress(const QByteArray& bytes) {
    return u"http://pic.test/_fault/bytes/"_s + QString::fromLatin1(bytes.toHex());
}

// The eight-byte PNG signature followed by a body; the explicit length 17 makes the whole literal
// the content.
const QByteArray png("\x89PNG\r\n\x1a\n-png-body", 17);
// Starts with the GIF signature "GIF89a" and holds no NUL, so the plain constructor takes all of
// it.
const QByteArray gif("GIF89a-gif-body");

} // namespace

// Runs the download functions and DownloadQueue against the sandbox, or against a FixtureServer
// where answers must be late, cut short or carry a chosen status.
class TestFileDownloader : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::SandboxServer> m_sandbox;
    // One folder serves every test and files stay in it, so each test uses target names of its own
    // (p1, q1, lent1, ...) so that its checks do not see another test's files.
    QTemporaryDir m_folder;

    QString Target(const QString& name) const { return m_folder.filePath(name); }

private Q_SLOTS:
    void initTestCase() {
        m_sandbox = std::make_unique<testing::SandboxServer>();
        QVERIFY(m_sandbox->started());
        // The short and long limits become 300 ms and 600 ms for every case.
        web::SetWaitLimits({300ms, 600ms});
    }
    void cleanupTestCase() { m_sandbox.reset(); }
    // Before each test the requests are routed through the sandbox's proxy again, so every test
    // starts from the same routing.
    void init() { web::UseProxy(QUrl(m_sandbox->proxyAddress())); }

    void pictureType_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("type");
        QTest::newRow("jpeg") << QByteArray("\xFF\xD8\xFF\xE0", 4) << u"JPG"_s;
        QTest::newRow("gif") << QByteArray("GIF89a") << u"GIF"_s;
        QTest::newRow("bmp") << QByteArray("BM6") << u"BMP"_s;
        QTest::newRow("png") << png << u"PNG"_s;
        // The length 6 is needed because the bytes begin with NULs. Only type 1 with an image
        // count of 1 is reported as ICO; two images, or type 2 as in the cursor row, give no type.
        QTest::newRow("icon") << QByteArray("\x00\x00\x01\x00\x01\x00", 6) << u"ICO"_s;
        QTest::newRow("icon with two images")
            << QByteArray("\x00\x00\x01\x00\x02\x00", 6) << QString();
        QTest::newRow("cursor") << QByteArray("\x00\x00\x02\x00\x01\x00", 6) << QString();
        QTest::newRow("html") << QByteArray("<html>") << QString();
        // A lone 0xFF is too short to be taken as JPEG, while "\xFF\xD8jpeg" in storingRules is,
        // so two leading bytes are enough there.
        QTest::newRow("one byte of jpeg") << QByteArray("\xFF", 1) << QString();
        // Empty bytes give an empty type rather than any match.
        QTest::newRow("empty") << QByteArray() << QString();
    }
    void pictureType() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, type);
        QCOMPARE(web::PictureType(bytes), type);
    }

    void withPictureExtension_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("expected");
        // The extension is replaced in the last path part only: a dot in a folder name is not
        // taken for one, and backslashes separate parts as slashes do. The new extension is
        // written as given, here "GIF".
        QTest::newRow("replaced") << u"/a/b/pic.jpg"_s << u"/a/b/pic.GIF"_s;
        QTest::newRow("appended") << u"/a/b/pic"_s << u"/a/b/pic.GIF"_s;
        QTest::newRow("dot in folder only") << u"/a.b/pic"_s << u"/a.b/pic.GIF"_s;
        QTest::newRow("backslashes") << u"C:\\a.b\\pic"_s << u"C:\\a.b\\pic.GIF"_s;
    }
    void withPictureExtension() {
        QFETCH(QString, target);
        QFETCH(QString, expected);
        QCOMPARE(web::WithPictureExtension(target, u"GIF"_s), expected);
    }

    void storingRules_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("storedAs"); // "" when nothing may be stored
        // Targets ending in .tbi, .exe or .rar are stored as sent and reported as "1", whatever
        // the bytes, even an HTML page.
        QTest::newRow("png to tbi stored as sent") << png << u"p1.tbi"_s << u"1"_s << u"p1.tbi"_s;
        QTest::newRow("html to exe stored as sent")
            << QByteArray("<html>") << u"u.exe"_s << u"1"_s << u"u.exe"_s;
        QTest::newRow("html to rar stored as sent")
            << QByteArray("<html>") << u"u.rar"_s << u"1"_s << u"u.rar"_s;
        // The as-sent check goes by the extension's case: "p2.TBI" is treated as a picture target,
        // so the PNG is stored as p2.PNG and its type returned.
        QTest::newRow("png to TBI is a picture target")
            << png << u"p2.TBI"_s << u"PNG"_s << u"p2.PNG"_s;
        QTest::newRow("gif without extension") << gif << u"p3"_s << u"GIF"_s << u"p3.GIF"_s;
        // A picture target is stored under its detected type in capitals, replacing the given
        // extension, so p4.jpg becomes p4.JPG.
        QTest::newRow("jpeg renamed in capitals")
            << QByteArray("\xFF\xD8jpeg", 6) << u"p4.jpg"_s << u"JPG"_s << u"p4.JPG"_s;
        // An HTML answer to a picture target is refused: empty result and no file.
        QTest::newRow("html to picture target")
            << QByteArray("<html>") << u"p5.jpg"_s << QString() << QString();
    }
    void storingRules() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, target);
        QFETCH(QString, result);
        QFETCH(QString, storedAs);
        QCOMPARE(web::DownloadToFile(BytesAddress(answer), Target(target)), result);
        if (storedAs.isEmpty()) {
            // Lists the files whose names begin with the target name; for a refused answer there
            // must be none.
            QVERIFY(QDir(m_folder.path()).entryList({target + u'*'}).isEmpty());
        } else {
            // For rows that store, the stored file must hold the answer byte for byte under the
            // name it got.
            QCOMPARE(testing::ReadBytes(Target(storedAs)), answer);
        }
    }

    void queryAndWebSuffix_areCutFromTheRequest() {
        // The suffix "_.webp&x=1" is dropped before the request, so the bytes address still ends
        // in the GIF's hex and the answer is taken as GIF.
        QCOMPARE(web::DownloadToFile(BytesAddress(gif) + u"_.webp&x=1"_s, Target(u"q1"_s)),
                 u"GIF"_s);
        // The echo path answers with the address it was asked for, so the stored bytes show that
        // "?size=big" was cut from the request.
        QCOMPARE(
            web::DownloadToFile(u"http://pic.test/_fault/echo?size=big"_s, Target(u"q2.tbi"_s)),
            u"1"_s);
        QCOMPARE(testing::ReadBytes(Target(u"q2.tbi"_s)),
                 QByteArray("http://pic.test/_fault/echo"));
        // Everything from "_.web" on is cut as well, including the "/tail" after it.
        QCOMPARE(
            web::DownloadToFile(u"http://pic.test/_fault/echo_.web/tail"_s, Target(u"q3.tbi"_s)),
            u"1"_s);
        QCOMPARE(testing::ReadBytes(Target(u"q3.tbi"_s)),
                 QByteArray("http://pic.test/_fault/echo"));
    }

    void notFetched_data() {
        QTest::addColumn<QString>("address");
        // The scheme check is case-sensitive and takes only plain http; an empty answer and one
        // that never comes fail too.
        QTest::newRow("capital scheme") << u"HTTP://pic.test/_fault/echo"_s;
        QTest::newRow("secure scheme") << u"https://pic.test/_fault/echo"_s;
        QTest::newRow("empty answer") << u"http://pic.test/_fault/empty"_s;
        QTest::newRow("no answer") << u"http://pic.test/_fault/silent"_s;
    }
    void notFetched() {
        QFETCH(QString, address);
        QCOMPARE(web::DownloadToFile(address, Target(u"never.tbi"_s)), QString());
        // A failed download leaves no file behind.
        QVERIFY(!QFile::exists(Target(u"never.tbi"_s)));
    }

    void addressNotBeginningWithHttp_makesNoRequest() {
        // The sandbox's request count, taken before and after, shows that no request went out.
        const qsizetype before = m_sandbox->requests().size();
        QCOMPARE(web::DownloadToFile(u"HTTP://pic.test/_fault/echo"_s, Target(u"n1.tbi"_s)),
                 QString());
        // A leading space is not trimmed away: the address then does not begin with "http" and is
        // refused.
        QCOMPARE(web::DownloadToFile(u" http://pic.test/_fault/echo"_s, Target(u"n2.tbi"_s)),
                 QString());
        QCOMPARE(m_sandbox->requests().size(), before);
    }

    void answerCutShort_storesNothing_data() {
        QTest::addColumn<QString>("target");
        QTest::newRow("stored as sent") << u"cut.tbi"_s;
        QTest::newRow("picture target") << u"cut.jpg"_s;
    }
    void answerCutShort_storesNothing() {
        QFETCH(QString, target);
        testing::FixtureServer server;
        QVERIFY(server.started());
        // The answer is cut short by the server; whether the target is stored as sent or as a
        // picture, the result is empty and nothing is stored.
        server.serveCutShort(u"http://pic.test/cut.jpg"_s, QByteArray("\xFF\xD8-half-a-jpeg", 14));
        QCOMPARE(web::DownloadToFile(u"http://pic.test/cut.jpg"_s, Target(target)), QString());
        // "cut.*" also catches a renamed picture such as cut.JPG.
        QVERIFY(QDir(m_folder.path()).entryList({u"cut.*"_s}).isEmpty());
    }

    // Stored as sent, a body is checked by nothing but its status: an error page is refused, or
    // it would stand for the file and never be fetched again.
    void asSent_storesWhatAWholeAnswerBrings_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("stored");
        QTest::newRow("ok") << 200 << true;
        QTest::newRow("not found") << 404 << false;
        QTest::newRow("server error") << 500 << false;
    }
    void asSent_storesWhatAWholeAnswerBrings() {
        QFETCH(int, status);
        QFETCH(bool, stored);
        testing::FixtureServer server;
        QVERIFY(server.started());
        // The body is no picture, so only a store that looks at nothing but the status can keep
        // it; the status is chosen per row.
        server.serve(u"http://soft.test/skin.jpg"_s, "QSKN-not-a-picture", status);
        // The status is part of the file name so the rows do not share a target in the common
        // folder.
        const QString target = Target(u"skin%1.jss"_s.arg(status));
        QCOMPARE(web::DownloadAsSentToFile(u"http://soft.test/skin.jpg"_s, target),
                 stored ? u"1"_s : QString());
        // A refused answer must leave no error page in the target.
        QCOMPARE(testing::ReadBytes(target),
                 stored ? QByteArray("QSKN-not-a-picture") : QByteArray());
    }

    // DownloadPictureToFile applies the picture rule even to an .exe target, which DownloadToFile
    // would store as sent.
    void pictureRule_holdsForEveryTarget_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("storedAs"); // "" when nothing may be stored
        // A PNG sent to r1.exe is stored as r1.PNG, and no file is left under the .exe name.
        QTest::newRow("picture to exe") << png << u"PNG"_s << u"r1.PNG"_s;
        // "MZprogram" is no picture and is refused outright.
        QTest::newRow("program to exe") << QByteArray("MZprogram") << QString() << QString();
    }
    void pictureRule_holdsForEveryTarget() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, result);
        QFETCH(QString, storedAs);
        // A folder of its own per row, so the listing shows exactly what this one call stored.
        const QTemporaryDir folder;
        QCOMPARE(web::DownloadPictureToFile(BytesAddress(answer), folder.filePath(u"r1.exe"_s)),
                 result);
        const QStringList stored = QDir(folder.path()).entryList(QDir::Files);
        QCOMPARE(stored, storedAs.isEmpty() ? QStringList() : QStringList{storedAs});
    }

    void existingLongerFile_isReplacedWhole() {
        // A 1000-byte file already stands at the target.
        QFile old(Target(u"long.tbi"_s));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(1000, 'x'));
        old.close();
        QCOMPARE(web::DownloadToFile(BytesAddress(gif), Target(u"long.tbi"_s)), u"1"_s);
        // After the 15-byte GIF is stored the file holds exactly those bytes, so the old content
        // was not left as a tail.
        QCOMPARE(testing::ReadBytes(Target(u"long.tbi"_s)), gif);
    }

    // A queue lends the connections it leaves idle to the queue after it, whose first downloads
    // go out early; together they keep within the lender's connections, and the early answers
    // are stored and reported only when their own queue runs.
    void lentConnections_startTheNextQueueEarlyWithinTheBound() {
        testing::FixtureServer server;
        QVERIFY(server.started());
        const auto address = [](int n) { return u"http://pic.test/lent%1"_s.arg(n); };
        for (int n = 1; n <= 5; ++n) {
            // Each of the five answers comes 100 ms late, so requests overlap long enough for the
            // server to count how many are late at once.
            server.serveLate(address(n), png, 100ms);
        }
        QStringList reported;
        // Two connections each; addresses 1 and 2 go to the first queue, 3 to 5 to the second.
        web::DownloadQueue first(2);
        web::DownloadQueue second(2);
        for (int n = 1; n <= 5; ++n) {
            (n <= 2 ? first : second)
                .add(address(n), Target(u"lent%1.jpg"_s.arg(n)), web::StoreRule::PictureOnly,
                     [&reported, n](const QString& type) {
                         // Records the address number with the reported type, such as "3PNG"; the
                         // list is sorted before each comparison because answers may come in any
                         // order.
                         reported.append(QString::number(n) + type);
                     });
        }
        // Set before first.run, so the first queue's idle connections are lent while it runs.
        first.lendIdleConnectionsTo(&second);
        first.run();
        reported.sort();
        // After the first queue has run, only its own downloads have been reported.
        QCOMPARE(reported, (QStringList{u"1PNG"_s, u"2PNG"_s}));
        // Sent before the first queue ended; the answer may come meanwhile, and waits.
        QVERIFY(QTest::qWaitFor([&] { return server.requestedAddresses().contains(address(3)); }));
        // 200 ms is longer than the 100 ms delay, so the early answer has had time to come, and it
        // must still be neither reported nor stored.
        QTest::qWait(200);
        QCOMPARE(reported.size(), 2);
        QVERIFY(!QFile::exists(Target(u"lent3.PNG"_s)));

        // Running the second queue stores and reports the held early answer along with 4 and 5.
        second.run();
        reported.sort();
        QCOMPARE(reported, (QStringList{u"1PNG"_s, u"2PNG"_s, u"3PNG"_s, u"4PNG"_s, u"5PNG"_s}));
        for (int n = 1; n <= 5; ++n) {
            // Each address was asked once: the early answer is used, not fetched again.
            QCOMPARE(server.requestedAddresses().count(address(n)), 1);
            QCOMPARE(testing::ReadBytes(Target(u"lent%1.PNG"_s.arg(n))), png);
        }
        // At most two late requests were open at once, the first queue's connection count.
        QVERIFY(server.mostLateAtOnce() <= 2);
    }

    // However long the lender's last download takes, the next queue holds no more early answers
    // than its connections.
    void lentConnections_holdNoMoreAnswersThanConnections() {
        testing::FixtureServer server;
        QVERIFY(server.started());
        const auto address = [](int n) { return u"http://pic.test/held%1"_s.arg(n); };
        server.serve(address(1), png);
        // Address 2 answers after 500 ms, so the first queue has one idle connection to lend while
        // it waits.
        server.serveLate(address(2), png, 500ms);
        for (int n = 3; n <= 6; ++n) {
            // The second queue's four addresses answer at once with GIF bytes.
            server.serve(address(n), gif);
        }
        int reported = 0;
        web::DownloadQueue first(2);
        web::DownloadQueue second(2);
        // The targets have no extension, so each is stored under its detected type; the callback
        // counts downloads reported with a type.
        for (int n = 1; n <= 6; ++n) {
            (n <= 2 ? first : second)
                .add(address(n), Target(u"held%1"_s.arg(n)), web::StoreRule::PictureOnly,
                     [&reported](const QString& type) { reported += type.isEmpty() ? 0 : 1; });
        }
        first.lendIdleConnectionsTo(&second);
        first.run();
        // The test expects the second queue's two connections to bound what is sent early, so 5
        // and 6 are not requested before it runs.
        QVERIFY(!server.requestedAddresses().contains(address(5)));
        QVERIFY(!server.requestedAddresses().contains(address(6)));

        second.run();
        // All six downloads report a type once both queues have run.
        QCOMPARE(reported, 6);
        for (int n = 1; n <= 6; ++n) {
            // No address was fetched twice, early or not.
            QCOMPARE(server.requestedAddresses().count(address(n)), 1);
        }
    }

    void unwritableTarget_isAFailure() {
        // The folder named in the target does not exist; the download counts as failed and creates
        // nothing.
        const QString target = m_folder.filePath(u"missing-folder/p.tbi"_s);
        QCOMPARE(web::DownloadToFile(BytesAddress(gif), target), QString());
        QVERIFY(!QFile::exists(target));
    }
};

// Runs the cases without a GUI application.
QTEST_GUILESS_MAIN(TestFileDownloader)
#include "TestFileDownloader.moc"
