// The parameter-page format and the server folder.
#include "vendor/ParameterPage.h"
#include "vendor/ParameterSlots.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestParameterSlots : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // There are 66 default slots. Slot 0 is "bb1.0", slots 1 to 16 hold text, and 17 to 65 are
    // empty.
    void defaults() {
        const QStringList slots = vendor::DefaultParameterSlots();
        QCOMPARE(slots.size(), 66);
        QCOMPARE(slots.at(0), u"bb1.0"_s);
        for (int i = 1; i <= 16; ++i) {
            QVERIFY2(!slots.at(i).isEmpty(), qPrintable(QString::number(i)));
        }
        for (int i = 17; i < 66; ++i) {
            QVERIFY(slots.at(i).isEmpty());
        }
    }

    // The page is a run of value#index# pairs, and each value goes into the slot its index names.
    // Indexes are trimmed and rounded, while indexes that are non-numeric or outside the slot list
    // are skipped. A value without its closing hash is not stored.
    void parse_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("expected"); // five slots, starting empty
        QTest::newRow("marker before first hash")
            << u"skellan#0#http://item.jd.com/1.html#3#"_s
            << QStringList{u"skellan"_s, {}, {}, u"http://item.jd.com/1.html"_s, {}};
        QTest::newRow("out of range skipped")
            << u"a#99#b#1#c#-1#"_s << QStringList{{}, u"b"_s, {}, {}, {}};
        QTest::newRow("non-numeric skipped, rest read")
            << u"a#x#b#2#"_s << QStringList{{}, {}, u"b"_s, {}, {}};
        // Halves round to even: 2.5 goes to slot 2 and 3.5 to slot 4.
        QTest::newRow("half to even up")
            << u"a#2.5#b#3.5#"_s << QStringList{{}, {}, u"a"_s, {}, u"b"_s};
        QTest::newRow("fraction rounds") << u"a#0.6#"_s << QStringList{{}, u"a"_s, {}, {}, {}};
        QTest::newRow("blanks around index") << u"a# 3 #"_s << QStringList{{}, {}, {}, u"a"_s, {}};
        QTest::newRow("later overwrites") << u"a#1#b#1#"_s << QStringList{{}, u"b"_s, {}, {}, {}};
        // "b#2" has no closing hash, so only "a" lands, in slot 1.
        QTest::newRow("no closing hash") << u"a#1#b#2"_s << QStringList{{}, u"a"_s, {}, {}, {}};
        QTest::newRow("no hash at all") << u"skellan"_s << QStringList(5);
    }
    void parse() {
        QFETCH(QString, page);
        QFETCH(QStringList, expected);
        QStringList slots(5);
        vendor::ParseParameterPage(page, slots);
        QCOMPARE(slots, expected);
    }

    // Parsing only overwrites the slots the page names; slot 0 keeps "keep".
    void parse_keepsSlotsThatThePageDoesNotName() {
        QStringList slots{u"keep"_s, u"old"_s};
        vendor::ParseParameterPage(u"new#1#"_s, slots);
        QCOMPARE(slots, (QStringList{u"keep"_s, u"new"_s}));
    }

    // Text shorter than 16 characters is unchanged. From 16 characters on, positions 1 and 8 swap,
    // and so do 4 and 13: "b"↔"i" and "e"↔"n" in the example. Anything past position 15 is left as
    // it is.
    void serverFolder_data() {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("folder");
        QTest::newRow("15 characters unchanged") << u"abcdefghijklmno"_s << u"abcdefghijklmno"_s;
        QTest::newRow("16 characters exchanged") << u"abcdefghijklmnop"_s << u"aicdnfghbjklmeop"_s;
        QTest::newRow("longer keeps its tail")
            << u"abcdefghijklmnopXY"_s << u"aicdnfghbjklmeopXY"_s;
        QTest::newRow("empty") << QString() << QString();
    }
    void serverFolder() {
        QFETCH(QString, slot);
        QFETCH(QString, folder);
        QCOMPARE(vendor::ServerFolderFromSlot(slot), folder);
        // Both exchanges undo themselves, so applying the function twice gives back the slot.
        QCOMPARE(vendor::ServerFolderFromSlot(vendor::ServerFolderFromSlot(slot)), slot);
    }
};

QTEST_GUILESS_MAIN(TestParameterSlots)
#include "TestParameterSlots.moc"
