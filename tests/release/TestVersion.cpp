// Version numbers as both programs read them, and the rule that no upgrade goes back.
#include "release/Version.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestVersion : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void formatVersion_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("one decimal") << 2.3 << u"2.3"_s;
        QTest::newRow("rounded up") << 2.36 << u"2.4"_s;
        // 2.25 is exact in binary, so this row is a true tie. Rounding half to even would give
        // 2.2, and the row requires 2.3.
        QTest::newRow("half away from zero") << 2.25 << u"2.3"_s;
        // A whole number still shows its one decimal.
        QTest::newRow("whole number") << 3.0 << u"3.0"_s;
    }
    void formatVersion() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(release::FormatVersion(value), text);
    }

    void readVersion_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isVersion");
        QTest::newRow("version") << u"2.3"_s << true;
        // Blanks and a CR LF around the number, as a line read from a file may carry, are
        // accepted.
        QTest::newRow("with a line break") << u" 2.3\r\n"_s << true;
        QTest::newRow("zero") << u"0"_s << true;
        // 9999.9 is accepted and 10000 is refused, so the upper bound lies between them.
        QTest::newRow("largest") << u"9999.9"_s << true;
        QTest::newRow("negative") << u"-1"_s << false;
        QTest::newRow("beyond any version") << u"10000"_s << false;
        // A finite double far past the range is refused as well, not only infinity.
        QTest::newRow("too large to format") << u"1e308"_s << false;
        QTest::newRow("not a number") << u"abc"_s << false;
        QTest::newRow("infinite") << u"inf"_s << false;
        QTest::newRow("empty") << QString() << false;
    }
    void readVersion() {
        QFETCH(QString, text);
        QFETCH(bool, isVersion);
        QCOMPARE(release::ReadVersion(text).has_value(), isVersion);
    }

    void mayInstall_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("recorded");
        QTest::addColumn<bool>("allowed");
        // The running program's own version is the lowest allowed when nothing is recorded.
        const QString own = QString::fromUtf16(release::ProgramVersion);
        QTest::newRow("newer, nothing recorded") << u"9.0"_s << QString() << true;
        QTest::newRow("own version again") << own << QString() << true;
        QTest::newRow("below the own version") << u"0.5"_s << QString() << false;
        QTest::newRow("recorded version again") << u"9.0"_s << u"9.0"_s << true;
        QTest::newRow("below the recorded version") << u"8.9"_s << u"9.0"_s << false;
        // A record of 8.96 is written as 9.0, and installing 9.0 over it is allowed.
        QTest::newRow("the same once written 0.0") << u"9.0"_s << u"8.96"_s << true;
        // A record that is not a number does not block the install. Only the own version then
        // limits it.
        QTest::newRow("record not a number") << u"9.0"_s << u"abc"_s << true;
        QTest::newRow("negative") << u"-1.0"_s << QString() << false;
        QTest::newRow("not a number") << u"abc"_s << QString() << false;
        // With no announced version, nothing may be installed.
        QTest::newRow("nothing announced") << QString() << QString() << false;
    }
    void mayInstall() {
        QFETCH(QString, version);
        QFETCH(QString, recorded);
        QFETCH(bool, allowed);
        QCOMPARE(release::MayInstall(version, recorded), allowed);
    }
};

QTEST_GUILESS_MAIN(TestVersion)
#include "TestVersion.moc"
