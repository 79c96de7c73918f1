// Commands on a worker thread: their front end calls reach the front end's thread in order,
// questions wait for the answer there, and stopping or going away ends the command.
#include "app/CommandThread.h"
#include "support/RecordingFrontend.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <atomic>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

// Records the thread each call came on besides what it was asked.
class ThreadRecordingFrontend : public testing::RecordingFrontend {
public:
    QList<QThread*> threads;

    void setProgress(const QString& text) override {
        threads.append(QThread::currentThread());
        RecordingFrontend::setProgress(text);
    }
    bool askOkCancel(const QString& text) override {
        threads.append(QThread::currentThread());
        return RecordingFrontend::askOkCancel(text);
    }
};

} // namespace

class TestCommandThread : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void callsArriveOnTheFrontEndsThreadInOrder_thenTheEnd() {
        ThreadRecordingFrontend frontend;
        frontend.answers.enqueue(true);
        frontend.fileNames.enqueue(u"/chosen.txt"_s);
        app::CommandThread commands(frontend);
        QThread* workThread = nullptr;
        bool answer = false;
        QString file;
        bool ended = false;
        QStringList progressAtEnd;
        commands.start(
            [&](app::Frontend& relay) {
                workThread = QThread::currentThread();
                relay.setProgress(u"one"_s);
                relay.selectEntry(3);
                answer = relay.askOkCancel(u"go on?"_s);
                file = relay.chooseFile({});
                relay.setProgress(u"two"_s);
            },
            [&] {
                ended = true;
                progressAtEnd = frontend.progress;
            });
        QVERIFY(commands.isRunning());
        QTRY_VERIFY_WITH_TIMEOUT(ended, 60000);
        QVERIFY(!commands.isRunning());
        QVERIFY(workThread != QThread::currentThread());
        QVERIFY(answer);
        QCOMPARE(file, u"/chosen.txt"_s);
        QCOMPARE(frontend.questions, QStringList{u"go on?"_s});
        QCOMPARE(frontend.selections, QList<int>{3});
        QCOMPARE(progressAtEnd, (QStringList{u"one"_s, u"two"_s}));
        QCOMPARE(frontend.threads, QList<QThread*>(3, QThread::currentThread()));
    }

    void aStopRequestReachesTheCommand() {
        testing::RecordingFrontend frontend;
        app::CommandThread commands(frontend);
        bool ended = false;
        commands.start(
            [](app::Frontend& relay) {
                while (!relay.stopRequested()) {
                    std::this_thread::yield();
                }
            },
            [&] { ended = true; });
        commands.requestStop();
        QTRY_VERIFY_WITH_TIMEOUT(ended, 60000);
    }

    // A window that goes away while its question is not yet shown: the command is stopped, takes
    // Cancel and ends before the thread object goes.
    void goingAwayReleasesAWaitingQuestion() {
        testing::RecordingFrontend frontend;
        frontend.answers.enqueue(true);
        std::atomic<bool> asking = false;
        std::atomic<bool> answer = true;
        std::atomic<bool> stopped = false;
        {
            app::CommandThread commands(frontend);
            commands.start(
                [&](app::Frontend& relay) {
                    asking = true;
                    answer = relay.askOkCancel(u"go on?"_s);
                    stopped = relay.stopRequested();
                },
                [] {});
            while (!asking) {
                std::this_thread::yield();
            }
        }
        QVERIFY(!answer);
        QVERIFY(stopped);
        QVERIFY(frontend.questions.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCommandThread)
#include "TestCommandThread.moc"
