// The delete and clear commands: what they remove and the counter they leave.
#include "support/RecordingFrontend.h"
#include "urls/EditUrlList.h"
#include "urls/UrlList.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestEditUrlList : public QObject {
    Q_OBJECT

    urls::UrlList m_list;

private Q_SLOTS:
    // QTest calls init before each test function, so every test starts from the same four entries,
    // ids 1 to 4.
    void init() {
        m_list.clear();
        for (int i = 1; i <= 4; ++i) {
            m_list.append(u"网址ID:%1：名"_s.arg(i));
        }
    }

    void delete_removesSelectedAndCounts() {
        testing::RecordingFrontend frontend;
        // Rows 0 and 2 hold ids 1 and 3, so ids 2 and 4 remain and the counter shows 2.
        m_list.setSelected(0, true);
        m_list.setSelected(2, true);
        urls::DeleteSelectedEntries(m_list, frontend);
        QCOMPARE(m_list.entries(), (QStringList{u"网址ID:2：名"_s, u"网址ID:4：名"_s}));
        QCOMPARE(frontend.counters, QStringList{u"宝贝数:2"_s});
    }

    void delete_nothingSelected_stillRewritesTheCounter() {
        testing::RecordingFrontend frontend;
        // With no row selected the list keeps all four entries, yet the counter is still written
        // once.
        urls::DeleteSelectedEntries(m_list, frontend);
        QCOMPARE(m_list.count(), 4);
        QCOMPARE(frontend.counters, QStringList{u"宝贝数:4"_s});
    }

    void clear_removesAllAndShowsZero() {
        testing::RecordingFrontend frontend;
        urls::ClearUrlList(m_list, frontend);
        QCOMPARE(m_list.count(), 0);
        QCOMPARE(frontend.counters, QStringList{u"宝贝数:0"_s});
        // Clearing the list asks for no confirmation and shows no message.
        QVERIFY(frontend.messages.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestEditUrlList)
#include "TestEditUrlList.moc"
