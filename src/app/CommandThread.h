// Runs the commands of a front end one at a time, each on a worker thread of its own.
#pragma once

#include "app/FrontendRelay.h"

#include <QObject>
#include <functional>
#include <memory>

class QThread;

namespace app {

/// The worker waits for the network in its own event loop, with its own network client, so the
/// front end's thread never waits for it. The command reaches frontend through a FrontendRelay.
class CommandThread : public QObject {
    Q_OBJECT

public:
    explicit CommandThread(Frontend& frontend, QObject* parent = nullptr);
    /// Asks a running command to stop, answers its open questions with nothing and waits until its
    /// thread has ended.
    ~CommandThread() override;

    bool isRunning() const { return m_thread != nullptr; }

    /// Runs work on a new thread; not while a command runs. then runs on this object's thread once
    /// that thread has ended, after the front end calls work made.
    void start(std::function<void(Frontend&)> work, std::function<void()> then);

    /// Asks the running command to stop (Frontend::stopRequested); nothing when none runs.
    void requestStop();

private:
    void end();

    Frontend& m_frontend;
    std::unique_ptr<FrontendRelay> m_relay;
    std::unique_ptr<QThread> m_thread;
    std::function<void()> m_then;
};

} // namespace app
