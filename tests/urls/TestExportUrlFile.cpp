// The export command: the chosen file, its lines, the selection and the messages.
#include "support/Files.h"
#include "support/RecordingFrontend.h"
#include "urls/ExportUrlFile.h"
#include "urls/UrlList.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestExportUrlFile : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;
    // Rebuilt in init before each test function.
    urls::UrlList m_list;

private Q_SLOTS:
    void init() {
        m_list.clear();
        // Three cases: a numeric id with a name containing a space, an id padded with spaces and
        // an empty name, and a non-numeric id.
        m_list.append(u"网址ID:1073536：红色 T恤"_s);
        m_list.append(u"网址ID: 42 ："_s);
        m_list.append(u"网址ID:中文：名"_s);
        // Row 1 is selected, so the tests can tell whether an export selects every row or leaves
        // the selection as it was.
        m_list.setSelected(1, true);
    }

    void export_writesEveryIdAsGbkCrLfLines() {
        testing::RecordingFrontend frontend;
        const QString path = m_folder.filePath(u"out.txt"_s);
        // A longer file already at the path: the comparison below proves it is truncated, not
        // overwritten in place.
        QVERIFY(
            testing::WriteBytes(path, "an older and much longer file that is replaced entirely"));
        frontend.fileNames.enqueue(path);
        QVERIFY(urls::ExportUrlFile(m_list, frontend));

        QCOMPARE(frontend.fileRequests.size(), 1);
        QCOMPARE(frontend.fileRequests.at(0).kind, app::FileRequest::Kind::Save);
        QCOMPARE(frontend.fileRequests.at(0).filter, u"商品网址文件(*.txt)"_s);
        // The spaces around 42 are dropped, the names are not written, and every line ends in CR
        // LF.
        QCOMPARE(testing::ReadBytes(path),
                 QByteArray("http://item.taobao.com/item.htm?id=1073536\r\n"
                            "http://item.taobao.com/item.htm?id=42\r\n"
                            "http://item.taobao.com/item.htm?id=\xD6\xD0\xCE\xC4\r\n"));
        QCOMPARE(frontend.messages, QStringList{u"导出3条网址完成"_s});
        // A successful export selects every row and leaves the entries themselves unchanged.
        QCOMPARE(m_list.selectedRows(), (QList<int>{0, 1, 2}));
        QCOMPARE(m_list.count(), 3);
    }

    // An empty list still creates the file, with zero bytes, and reports a count of 0.
    void export_emptyList_writesAnEmptyFile() {
        testing::RecordingFrontend frontend;
        m_list.clear();
        const QString path = m_folder.filePath(u"empty.txt"_s);
        frontend.fileNames.enqueue(path);
        QVERIFY(urls::ExportUrlFile(m_list, frontend));
        QVERIFY(QFile::exists(path));
        QCOMPARE(testing::ReadBytes(path), QByteArray());
        QCOMPARE(frontend.messages, QStringList{u"导出0条网址完成"_s});
    }

    void export_withoutTxtInTheName_doesNothing_data() {
        QTest::addColumn<QString>("answer");
        // An empty answer stands for a cancelled dialog; nothing is queued for it below.
        QTest::newRow("cancelled") << QString();
        QTest::newRow("other extension") << u"out.csv"_s;
        // A name no other case writes: Windows does not tell "OUT.TXT" from "out.txt".
        QTest::newRow("capital extension") << u"LIST.TXT"_s;
    }
    void export_withoutTxtInTheName_doesNothing() {
        QFETCH(QString, answer);
        testing::RecordingFrontend frontend;
        // The cancelled row keeps an empty path, so it queues no answer and the file check below
        // is skipped.
        const QString path = answer.isEmpty() ? answer : m_folder.filePath(answer);
        if (!path.isEmpty()) {
            frontend.fileNames.enqueue(path);
        }
        QVERIFY(!urls::ExportUrlFile(m_list, frontend));
        // A refused name writes no file and shows no message, and the selection stays on row 1.
        QVERIFY(path.isEmpty() || !QFile::exists(path));
        QVERIFY(frontend.messages.isEmpty());
        QCOMPARE(m_list.selectedRows(), QList<int>{1});
    }

    void export_intoAPlaceThatCannotBeWritten_saysSoAndChangesNothing() {
        testing::RecordingFrontend frontend;
        // A regular file used as a folder in the target path makes the path impossible to create.
        const QString blocker = m_folder.filePath(u"blocker.txt"_s);
        QVERIFY(testing::WriteBytes(blocker, "keep"));
        const QString path = blocker + u"/out.txt"_s;
        frontend.fileNames.enqueue(path);
        QVERIFY(!urls::ExportUrlFile(m_list, frontend));

        QCOMPARE(frontend.messages.size(), 1);
        // The error names the path and lacks the completion word, so it cannot be mistaken for the
        // success message.
        QVERIFY(frontend.messages.at(0).contains(path));
        QVERIFY(!frontend.messages.at(0).contains(u"完成"_s));
        // The blocking file, the list, the selection and the counter are all left untouched.
        QCOMPARE(testing::ReadBytes(blocker), QByteArray("keep"));
        QCOMPARE(m_list.count(), 3);
        QCOMPARE(m_list.selectedRows(), QList<int>{1});
        QVERIFY(frontend.counters.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestExportUrlFile)
#include "TestExportUrlFile.moc"
