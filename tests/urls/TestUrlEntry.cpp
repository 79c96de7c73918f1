// The entry text and the id and name taken back out of it.
#include "urls/UrlEntry.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestUrlEntry : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The entry is the prefix "网址ID:" with an ASCII colon, then the id, a full-width colon "：" and
    // the name. With an empty name the full-width colon still ends the entry.
    void makeEntry_joinsWithBothColons() {
        QCOMPARE(urls::MakeEntry(u"42"_s, u"N"_s), u"网址ID:42：N"_s);
        QCOMPARE(urls::MakeEntry(u"42"_s, QString()), u"网址ID:42："_s);
    }

    void parts_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << u"网址ID:42：N"_s << u"42"_s << u"N"_s;
        QTest::newRow("empty name") << u"网址ID:1073536："_s << u"1073536"_s << QString();
        // The id is trimmed of blanks; the name, as the "name keeps its blanks" row shows, is not.
        QTest::newRow("blanks around id") << u"网址ID:  7 ：名"_s << u"7"_s << u"名"_s;
        // The name starts after the first full-width colon and runs to the end, so any later
        // colons of either width stay in it.
        QTest::newRow("colons in the name")
            << u"网址ID:9：红色:大号：新款"_s << u"9"_s << u"红色:大号：新款"_s;
        QTest::newRow("name keeps its blanks") << u"网址ID:9： 名 "_s << u"9"_s << u" 名 "_s;
        QTest::newRow("no full-width colon") << u"网址ID:9"_s << QString() << QString();
        // The id and the name are found independently: with no ASCII colon the id is empty, but
        // the name after "：" is still returned.
        QTest::newRow("no ascii colon") << u"网址ID9：名"_s << QString() << u"名"_s;
        // The full-width colon comes before "网址ID:" here, so the id is empty and everything after
        // the "：" is the name.
        QTest::newRow("full-width colon first") << u"名：网址ID:9"_s << QString() << u"网址ID:9"_s;
        QTest::newRow("empty") << QString() << QString() << QString();
    }
    void parts() {
        QFETCH(QString, entry);
        QFETCH(QString, id);
        QFETCH(QString, name);
        QCOMPARE(urls::EntryId(entry), id);
        QCOMPARE(urls::EntryName(entry), name);
    }

    void roundTrip_keepsIdAndName() {
        // The name itself holds a full-width colon, and it still comes back whole.
        const QString entry = urls::MakeEntry(u"100012043978"_s, u"【京东】华为 Mate：旗舰版"_s);
        QCOMPARE(urls::EntryId(entry), u"100012043978"_s);
        QCOMPARE(urls::EntryName(entry), u"【京东】华为 Mate：旗舰版"_s);
    }
};

QTEST_GUILESS_MAIN(TestUrlEntry)
#include "TestUrlEntry.moc"
