// The command-line frontend: progress on standard error, messages on standard output.
#include "app/ConsoleFrontend.h"

#include <cstdio>
#include <utility>

using namespace Qt::StringLiterals;

namespace app {

// Each answer is fixed here, so no command ever waits for keyboard input.
ConsoleFrontend::ConsoleFrontend(bool answerToQuestions, QString fileName)
    : m_out(stdout), m_err(stderr), m_answer(answerToQuestions), m_fileName(std::move(fileName)) {}

// Repeats of the same text are dropped, so a command that reports one line on every step prints it
// once; m_lastProgress starts empty, so an empty first text prints nothing.
void ConsoleFrontend::setProgress(const QString& text) {
    if (text != m_lastProgress) {
        m_lastProgress = text;
        m_err << text << Qt::endl;
    }
}

void ConsoleFrontend::setCounter(const QString&) {}

void ConsoleFrontend::showMessage(const QString& text) {
    m_out << text << Qt::endl;
}

// The preset answer is printed after the question, so the output shows which way it went, and is
// then returned.
bool ConsoleFrontend::askOkCancel(const QString& text) {
    m_out << text << (m_answer ? u" [确定]"_s : u" [取消]"_s) << Qt::endl;
    return m_answer;
}

// Every dialog, open or save, gets the one name from the constructor; an empty name reads to the
// command as a cancel.
QString ConsoleFrontend::chooseFile(const FileRequest&) {
    return m_fileName;
}

void ConsoleFrontend::openInBrowser(const QString& address) {
    m_out << u"请在浏览器中打开: "_s << address << Qt::endl;
}

} // namespace app
