// quillory-cli item against the sandbox market: the cells it prints, the signed gateway requests
// and its exit codes.
#include "support/CliRun.h"
#include "support/SandboxServer.h"

#include <QDate>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// What the command printed, read as its "name: value" lines.
struct Run : testing::CliRun {
    /// The days the run began and ended on (one when they are the same): a date the program
    /// took from its clock is one of them, even across midnight.
    QStringList days;

    /// The value of the output line "name: value"; nothing when there is no such line.
    std::optional<QString> field(const QString& name) const {
        // Returns the text after the first line that starts with "name: ". A line with nothing
        // after the colon gives an empty string, while no such line gives nullopt; the tests rely
        // on this difference.
        const QString prefix = name + u": "_s;
        for (const QString& line : out.split(u'\n')) {
            if (line.startsWith(prefix)) {
                return line.mid(prefix.size());
            }
        }
        return std::nullopt;
    }

    // Collects the values of every "download: " line in output order; mid(10) skips exactly that
    // ten-character prefix.
    QStringList downloads() const {
        QStringList pieces;
        for (const QString& line : out.split(u'\n')) {
            if (line.startsWith(u"download: "_s)) {
                pieces.append(line.mid(10));
            }
        }
        return pieces;
    }
};

// Formats the local date as yyyy-MM-dd, the form in which the run's dates appear in the timestamp
// parameter and the printed stock dates.
QString Today() {
    return QDate::currentDate().toString(u"yyyy-MM-dd"_s);
}

} // namespace

class TestItemCommand : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::SandboxServer> m_sandbox;
    QTemporaryDir m_home;

    // Runs the CLI with a private home directory, the sandbox as proxy and the waits 300,600, all
    // placed before the test's own arguments. The day is read before and after the run, so a run
    // that crosses midnight still offers both days; otherwise removeDuplicates leaves one entry.
    Run cli(const QStringList& arguments) {
        const QString startDay = Today();
        // The CliRun base takes the result of RunCli, and days starts empty until it is filled
        // below.
        Run run{testing::RunCli(QStringList{u"--home"_s, m_home.path(), u"--proxy"_s,
                                            m_sandbox->proxyAddress(), u"--waits"_s, u"300,600"_s} +
                                arguments),
                {}};
        run.days = QStringList{startDay, Today()};
        run.days.removeDuplicates();
        return run;
    }

    // Lists only the item.get gateway calls logged from index from onward, each as its logged
    // request text and its next logged value joined by a blank. An entry missing either part gives
    // empty text through value().
    QStringList gatewayRequests(qsizetype from) const {
        QStringList requests;
        for (const QStringList& entry : m_sandbox->requests().mid(from)) {
            if (entry.value(1).contains(u"method=taobao.item.get"_s)) {
                requests.append(entry.value(1) + u' ' + entry.value(2));
            }
        }
        return requests;
    }

private Q_SLOTS:
    void initTestCase() {
        m_sandbox = std::make_unique<testing::SandboxServer>(QStringList{}, false);
        QVERIFY(m_sandbox->started());
    }
    void cleanupTestCase() { m_sandbox.reset(); }

    void knownFoodItem_printsEveryCell() {
        const QJsonObject item =
            m_sandbox->itemWithNote(u"food item with production dates, known to the "
                                    u"gateway"_s);
        QVERIFY(!item.isEmpty());
        // Passing this count to gatewayRequests later skips the requests logged before this run.
        const qsizetype before = m_sandbox->requests().size();
        const Run run = cli({u"item"_s, item[u"id"_s].toString()});
        QCOMPARE(run.exitCode, 0);

        QCOMPARE(run.field(u"title"_s), item[u"title"_s].toString());
        QCOMPARE(run.field(u"cid"_s), item[u"cid"_s].toString());
        QCOMPARE(run.field(u"locationState"_s), item[u"locationState"_s].toString());
        QCOMPARE(run.field(u"locationCity"_s), item[u"locationCity"_s].toString());
        QCOMPARE(run.field(u"price"_s), item[u"price"_s].toString());
        QVERIFY(run.field(u"description"_s).value_or(QString()).size() > 2);
        // In the default format mainPictures is printed but empty; the pictures go to the picture
        // cell instead, and the paipai test shows the reverse.
        QCOMPARE(run.field(u"mainPictures"_s), QString());
        // The gateway answered, so it accepted the signature.
        QCOMPARE(run.field(u"cateProps"_s), item[u"cateProps"_s].toString());
        QCOMPARE(run.field(u"inputPids"_s), item[u"inputPids"_s].toString());
        QCOMPARE(run.field(u"inputValues"_s), item[u"inputValues"_s].toString());
        // With the gateway known, the food cell starts with contact: and carries the page's
        // production dates, each followed by a semicolon.
        const QString food = run.field(u"foodparame"_s).value_or(QString());
        QVERIFY2(food.startsWith(u"contact:"_s), qPrintable(food));
        QVERIFY(food.contains(u";product_date_end:"_s + item[u"productDateEnd"_s].toString() +
                              u";product_date_start:"_s + item[u"productDateStart"_s].toString() +
                              u';'));

        // Expected downloads: the main pictures in order, then each property picture that is not
        // empty.
        QStringList pictures;
        for (const QJsonValue picture : item[u"mainPictures"_s].toArray()) {
            pictures.append(picture.toString());
        }
        for (const QJsonValue property : item[u"properties"_s].toArray()) {
            if (!property[u"picture"_s].toString().isEmpty()) {
                pictures.append(property[u"picture"_s].toString());
            }
        }
        // The download lines end with one whose value is empty, hence the extra empty entry.
        QCOMPARE(run.downloads(), pictures + QStringList{QString()});
        // The picture cell holds one | per picture; for example, three pictures give three bars.
        QCOMPARE(run.field(u"picture"_s).value_or(QString()).count(u'|'), pictures.size());

        const QStringList requests = gatewayRequests(before);
        // Exactly two item.get calls are made: first one for props, input_pids and input_str, then
        // one for food_security.
        QCOMPARE(requests.size(), 2);
        QVERIFY(requests.at(0).contains(u"fields=props%2Cinput_pids%2Cinput_str&"_s));
        QVERIFY(requests.at(1).contains(u"fields=food_security&"_s));
        for (const QString& request : requests) {
            QVERIFY2(request.endsWith(u" 200"_s), qPrintable(request));
            // The timestamp parameter starts with one of the run's days followed by %20, an
            // encoded blank.
            QVERIFY(std::any_of(run.days.cbegin(), run.days.cend(), [&](const QString& day) {
                return request.contains(u"&timestamp="_s + day + u"%20"_s);
            }));
        }
        QVERIFY(!run.out.contains(u"ijdcm"_s) && !run.err.contains(u"ijdcm"_s));
    }

    // Without a gateway answer the category and input cells stay empty, and the food cell holds
    // only the page dates plus stock dates set to the run's day.
    void itemUnknownToGateway_pageDatesCount() {
        const QJsonObject item =
            m_sandbox->itemWithNote(u"food item unknown to the gateway: the page dates count"_s);
        QVERIFY(!item.isEmpty());
        const Run run = cli({u"item"_s, item[u"id"_s].toString()});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.field(u"cateProps"_s), QString());
        QCOMPARE(run.field(u"inputValues"_s), QString());
        const QString food = run.field(u"foodparame"_s).value_or(QString());
        // Any of the run's days is accepted as today, so the comparison holds across midnight.
        QVERIFY2(std::any_of(run.days.cbegin(), run.days.cend(),
                             [&](const QString& today) {
                                 return food == u"product_date_end:"_s +
                                                    item[u"productDateEnd"_s].toString() +
                                                    u";product_date_start:"_s +
                                                    item[u"productDateStart"_s].toString() +
                                                    u";stock_date_end:"_s + today +
                                                    u";stock_date_start:"_s + today;
                             }),
                 qPrintable(food));
    }

    void itemThatFails_saysWhy() {
        const QJsonObject item = m_sandbox->itemWithNote(u"an empty answer"_s);
        QVERIFY(!item.isEmpty());
        const Run run = cli({u"item"_s, item[u"id"_s].toString()});
        // A failed copy exits with 1 and names its reason on stderr after "not copied:".
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(u"not copied: 商品页回答是空的\n"_s), qPrintable(run.err));
    }

    void paipaiFormat_plainMainPictures() {
        const QJsonObject item =
            m_sandbox->itemWithNote(u"food item with production dates, known to the "
                                    u"gateway"_s);
        // With --format paipai the picture cell is empty, and mainPictures lists the main
        // pictures, each ended by a semicolon.
        const Run run = cli({u"item"_s, item[u"id"_s].toString(), u"--format"_s, u"paipai"_s});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.field(u"picture"_s), QString());
        QString mainPictures;
        for (const QJsonValue picture : item[u"mainPictures"_s].toArray()) {
            mainPictures += picture.toString() + u';';
        }
        QCOMPARE(run.field(u"mainPictures"_s), mainPictures);
    }

    void utf8Page_isReadAgain() {
        const QJsonObject item =
            m_sandbox->itemWithNote(u"the page in UTF-8: its GBK reading lacks 京东"_s);
        QVERIFY(!item.isEmpty());
        const Run run = cli({u"item"_s, item[u"id"_s].toString()});
        // The title must match exactly, so the page's UTF-8 text has to be decoded correctly.
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.field(u"title"_s), item[u"title"_s].toString());
    }

    void itemThatCannotBeCopied_exitsWithOne_data() {
        QTest::addColumn<QString>("note");
        QTest::newRow("two-character description") << u"a description of two characters"_s;
        QTest::newRow("empty page") << u"an empty answer"_s;
    }
    void itemThatCannotBeCopied_exitsWithOne() {
        QFETCH(QString, note);
        const QJsonObject item = m_sandbox->itemWithNote(note);
        QVERIFY(!item.isEmpty());
        const Run run = cli({u"item"_s, item[u"id"_s].toString()});
        QCOMPARE(run.exitCode, 1);
        // Even when the copy fails, the title cell is still printed.
        QVERIFY(run.field(u"title"_s).has_value());
    }

    void badCommandLine_exitsWithTwo_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no id") << QStringList{u"item"_s};
        QTest::newRow("two ids") << QStringList{u"item"_s, u"1"_s, u"2"_s};
        QTest::newRow("unknown format") << QStringList{u"item"_s, u"1"_s, u"--format"_s, u"csv"_s};
        QTest::newRow("format without value") << QStringList{u"item"_s, u"1"_s, u"--format"_s};
        QTest::newRow("unknown option") << QStringList{u"item"_s, u"1"_s, u"--fast"_s};
    }
    // A bad command line exits with 2 before any request reaches the sandbox, which the unchanged
    // request count shows.
    void badCommandLine_exitsWithTwo() {
        QFETCH(QStringList, arguments);
        const qsizetype before = m_sandbox->requests().size();
        QCOMPARE(cli(arguments).exitCode, 2);
        QCOMPARE(m_sandbox->requests().size(), before);
    }
};

QTEST_GUILESS_MAIN(TestItemCommand)
#include "TestItemCommand.moc"
