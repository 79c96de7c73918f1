// The proposed CSV path: folder, date and time digits without zeros, ".csv".
#include "app/DefaultCsvName.h"
#include "support/FixedClock.h"
#include "web/Paths.h"

#include <QDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestDefaultCsvName : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void name_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("expected");
        // 9:07 on 5 March 2014: every part is written without a leading zero, so 2014, 3, 5, 9 and
        // 7 join to 20143597.
        const QDateTime morning(QDate(2014, 3, 5), QTime(9, 7));
        // The proposed path is in the system's native form, as the user sees paths.
        const auto native = [](const QString& path) { return QDir::toNativeSeparators(path); };
        QTest::newRow("folder") << u"/tool"_s << morning << native(u"/tool/20143597.csv"_s);
        QTest::newRow("root") << u"/"_s << morning << native(u"/20143597.csv"_s);
        // A folder that already ends in a backslash gets no second separator, and this expected
        // path is not passed through the native conversion.
        QTest::newRow("drive root") << u"D:\\"_s << morning << u"D:\\20143597.csv"_s;
        QTest::newRow("two-digit parts") << u"/t"_s << QDateTime(QDate(2024, 12, 31), QTime(23, 59))
                                         << native(u"/t/202412312359.csv"_s);
        // At midnight the hour and the minute are each written as one digit 0, so 2020, 1, 1, 0, 0
        // give 20201100.
        QTest::newRow("midnight") << u"/t"_s << QDateTime(QDate(2020, 1, 1), QTime(0, 0))
                                  << native(u"/t/20201100.csv"_s);
    }
    void name() {
        QFETCH(QString, folder);
        QFETCH(QDateTime, now);
        QFETCH(QString, expected);
        QCOMPARE(app::DefaultCsvName(folder, now), expected);
    }

    void chosenName_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("expected");
        // A cancelled dialog gives a null name, and the result is null as well.
        QTest::newRow("cancelled") << QString() << QString();
        QTest::newRow("with extension") << u"/shop/a.csv"_s << u"/shop/a.csv"_s;
        QTest::newRow("without extension") << u"/shop/a"_s << u"/shop/a.csv"_s;
        // Only ".csv" at the very end counts as the extension; any other is kept and ".csv" is
        // added after it.
        QTest::newRow("other extension") << u"/shop/a.txt"_s << u"/shop/a.txt.csv"_s;
        // "csv" without a dot before it is no extension, even when a folder is also named csv.
        QTest::newRow("csv inside the name") << u"/csv/acsv"_s << u"/csv/acsv.csv"_s;
        // ".CSV" in capitals is neither taken nor extended: the result is empty, as for a cancel.
        QTest::newRow("capitals") << u"/shop/a.CSV"_s << QString();
    }
    void chosenName() {
        QFETCH(QString, chosen);
        QFETCH(QString, expected);
        QCOMPARE(app::CsvPathOfChosenName(chosen), expected);
    }

    void current_isInTheProgramFolderAtTheClocksMoment() {
        const testing::FixedClock clock(QDateTime(QDate(2014, 3, 5), QTime(9, 7)));
        web::SetProgramFolder(u"/quillory-home"_s);
        const QString name = app::DefaultCsvName();
        // The folder is reset before the compare, because a failing QCOMPARE returns at once and
        // would leave the program folder set for later tests.
        web::SetProgramFolder(QString());
        QCOMPARE(name, QDir::toNativeSeparators(u"/quillory-home/20143597.csv"_s));
    }
};

QTEST_GUILESS_MAIN(TestDefaultCsvName)
#include "TestDefaultCsvName.moc"
