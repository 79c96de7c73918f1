// The command-line frontend: progress on standard error, messages on standard output.
#pragma once

#include "app/Frontend.h"

#include <QTextStream>

namespace app {

class ConsoleFrontend : public Frontend {
public:
    /// Questions get answerToQuestions; file dialogs get fileName (the command line names files).
    explicit ConsoleFrontend(bool answerToQuestions = true, QString fileName = {});

    void setProgress(const QString& text) override;
    void setCounter(const QString& text) override;
    void showMessage(const QString& text) override;
    bool askOkCancel(const QString& text) override;
    QString chooseFile(const FileRequest& request) override;
    void selectEntry(int) override {}
    void setCommandEnabled(const QString&, bool) override {}
    void openInBrowser(const QString& address) override;

private:
    QTextStream m_out;
    QTextStream m_err;
    QString m_lastProgress;
    bool m_answer;
    QString m_fileName;
};

} // namespace app
