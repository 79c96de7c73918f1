// Measuring texts in GBK bytes and cutting them to a width.
#include "copyrun/AnsiWidth.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestAnsiWidth : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void ansiWidth_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::newRow("empty") << QString() << 0;
        QTest::newRow("ascii") << u"abc 1;"_s << 6;
        QTest::newRow("chinese") << u"中文"_s << 4;
        // Widths are GBK bytes: ASCII counts one and Chinese characters count two, so a中b文c = 3 ×
        // 1 + 2 × 2 = 7.
        QTest::newRow("mixed") << u"a中b文c"_s << 7;
        QTest::newRow("full-width comma") << u"，"_s << 2;
        QTest::newRow("euro is one byte in the code page") << u"\u20AC"_s << 1;
        QTest::newRow("not in the code page is one question mark") << u"\u0E01"_s << 1;
        QTest::newRow("NUL counts two") << QString(QChar(u'\0')) << 2;
    }
    void ansiWidth() {
        QFETCH(QString, text);
        QFETCH(int, width);
        QCOMPARE(copyrun::AnsiWidth(text), width);
    }

    void cutToAnsiWidth_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("w");
        QTest::addColumn<QString>("expected");
        // Characters are taken while the width stays within w. Here a中 reaches 3 and 文 would make
        // 5, and since the character before 文 is a double byte, 文 is the one dropped.
        QTest::newRow("overshoot drops the last after a double byte")
            << u"a中文"_s << 4 << u"a中"_s;
        // a中 measures 1 + 2 = 3 > 2, and the character before the overshooting 中 is a single byte.
        // That 'a' is dropped instead, so 中 alone fills 2 exactly.
        QTest::newRow("overshoot drops a single byte before the last") << u"a中"_s << 2 << u"中"_s;
        QTest::newRow("single byte before the last, longer") << u"ab中c"_s << 3 << u"a中"_s;
        QTest::newRow("five double bytes into 8") << u"一二三四五"_s << 8 << u"一二三四"_s;
        QTest::newRow("six double bytes into 9") << u"一二三四五六"_s << 9 << u"一二三四"_s;
        QTest::newRow("ascii cut exactly") << u"abcdef"_s << 3 << u"abc"_s;
        QTest::newRow("fits whole") << u"a中"_s << 3 << u"a中"_s;
        QTest::newRow("width 0") << u"abc"_s << 0 << QString();
        QTest::newRow("empty text") << QString() << 4 << QString();
        // 中 alone already measures 2 > 1, and there is nothing before it to drop, so nothing is
        // left.
        QTest::newRow("one double byte into 1 leaves nothing") << u"中文"_s << 1 << QString();
        // The pair measures two bytes here, so a width of 2 would end between its halves. The cut
        // goes back before the pair and keeps only 'a'.
        QTest::newRow("a cut between the halves of a pair falls before it")
            << u"a\U0001F600b"_s << 2 << u"a"_s;
        // 😀 measures 2, and 中 brings it to 4 > 3. Dropping the single byte before 中 would split
        // the pair, so 中 is dropped instead.
        QTest::newRow("overshoot never drops half a pair")
            << u"\U0001F600中"_s << 3 << u"\U0001F600"_s;
    }
    void cutToAnsiWidth() {
        QFETCH(QString, text);
        QFETCH(int, w);
        QFETCH(QString, expected);
        const QString cut = copyrun::CutToAnsiWidth(text, w);
        QCOMPARE(cut, expected);
        // Whatever the text, the cut never measures more than w, with a negative w treated as 0.
        QVERIFY(copyrun::AnsiWidth(cut) <= std::max(w, 0));
    }
};

QTEST_GUILESS_MAIN(TestAnsiWidth)
#include "TestAnsiWidth.moc"
