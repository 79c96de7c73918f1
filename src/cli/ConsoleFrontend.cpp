// The command-line frontend: messages and questions on one stream, progress on another.
#include "cli/ConsoleFrontend.h"

#include "cli/Interrupt.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace cli {

// Only references to the two streams are kept, so both streams must outlive the frontend.
ConsoleFrontend::ConsoleFrontend(QTextStream& messages, QTextStream& progress,
                                 bool answerToQuestions, QString fileName)
    : m_messages(messages), m_progress(progress), m_answer(answerToQuestions),
      m_fileName(std::move(fileName)) {}

void ConsoleFrontend::setProgress(const QString& text) {
    // Only a repeat of the line just printed is suppressed; A, B, A prints three lines.
    if (text != m_lastProgress) {
        m_lastProgress = text;
        m_progress << text << Qt::endl;
    }
}

void ConsoleFrontend::reportFailure(const QString& entry, const QString& reason) {
    m_progress << u"not copied: "_s << entry << u" ("_s << reason << u')' << Qt::endl;
}

void ConsoleFrontend::setCounter(const QString& text) {
    // An import counts every entry: a line a second shows it moving without a wall of lines.
    if (!m_sinceCounter.isValid() || m_sinceCounter.elapsed() >= 1000) {
        m_sinceCounter.start();
        m_progress << text << Qt::endl;
    }
}

void ConsoleFrontend::setNote(const QString& text) {
    // An empty note prints nothing.
    if (!text.isEmpty()) {
        m_progress << text << Qt::endl;
    }
}

bool ConsoleFrontend::stopRequested() {
    return Interrupted();
}

void ConsoleFrontend::showMessage(const QString& text) {
    m_messages << text << Qt::endl;
}

bool ConsoleFrontend::askOkCancel(const QString& text) {
    // Nothing is read from the user: the answer fixed at construction is shown next to the
    // question and returned.
    m_messages << text << (m_answer ? u" [answered OK]"_s : u" [answered Cancel]"_s) << Qt::endl;
    return m_answer;
}

// The request is ignored: every file dialog gets the one file name the command line gave.
QString ConsoleFrontend::chooseFile(const app::FileRequest&) {
    return m_fileName;
}

void ConsoleFrontend::openInBrowser(const QString& address) {
    m_messages << u"Open in a browser: "_s << address << Qt::endl;
}

} // namespace cli
