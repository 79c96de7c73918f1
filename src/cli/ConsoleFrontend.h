// The command-line frontend: messages and questions on one stream, progress on another.
#pragma once

#include "app/Frontend.h"

#include <QElapsedTimer>
#include <QTextStream>

namespace cli {

class ConsoleFrontend : public app::Frontend {
public:
    /// Messages, questions and browser pages go to messages, progress lines to progress (each
    /// line once, however often it is set). Questions get answerToQuestions; file dialogs get
    /// fileName (the command line names the files).
    ConsoleFrontend(QTextStream& messages, QTextStream& progress, bool answerToQuestions = true,
                    QString fileName = {});

    void setProgress(const QString& text) override;
    void setNote(const QString& text) override;
    void setCounter(const QString& text) override; ///< a line a second at most
    void showMessage(const QString& text) override;
    bool askOkCancel(const QString& text) override;
    QString chooseFile(const app::FileRequest& request) override;
    void selectEntry(int) override {}
    void reportFailure(const QString& entry, const QString& reason) override;
    void setBusy(app::Command, bool) override {}
    void openInBrowser(const QString& address) override;
    bool stopRequested() override; ///< after Ctrl+C

private:
    QTextStream& m_messages;
    QTextStream& m_progress;
    QString m_lastProgress;
    QElapsedTimer m_sinceCounter;
    bool m_answer;
    QString m_fileName;
};

} // namespace cli
