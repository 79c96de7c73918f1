// Runs the commands of a front end one at a time, each on a worker thread of its own.
#include "app/CommandThread.h"

#include "web/Network.h"

#include <QThread>

namespace app {

CommandThread::CommandThread(Frontend& frontend, QObject* parent)
    : QObject(parent), m_frontend(frontend) {}

CommandThread::~CommandThread() {
    if (m_thread) {
        m_relay->requestStop();
        m_relay->abandon();
        m_thread->wait();
    }
}

void CommandThread::start(std::function<void(Frontend&)> work, std::function<void()> then) {
    Q_ASSERT(!m_thread);
    m_relay = std::make_unique<FrontendRelay>(m_frontend, *this);
    m_then = std::move(then);
    m_thread.reset(QThread::create([relay = m_relay.get(), work = std::move(work)] {
        work(*relay);
        // Its end, and that of the thread it sends from, belong to the command.
        web::DeleteClient();
    }));
    // Queued after every front end call the command made, as those come from the same thread.
    connect(m_thread.get(), &QThread::finished, this, &CommandThread::end, Qt::QueuedConnection);
    m_thread->start();
}

void CommandThread::requestStop() {
    if (m_relay) {
        m_relay->requestStop();
    }
}

void CommandThread::end() {
    m_thread->wait();
    m_thread.reset();
    m_relay.reset();
    const std::function<void()> then = std::move(m_then);
    m_then = nullptr;
    then();
}

} // namespace app
