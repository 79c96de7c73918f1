// What the commands ask of the main window: its progress line, counter, bars, dialogs and the
// enabled state of its controls.
#pragma once

#include "app/Frontend.h"

namespace gui {

class MainWindow;
struct MainWindowControls;

class WindowFrontend : public app::Frontend {
public:
    WindowFrontend(MainWindow& window, const MainWindowControls& ui) : m_window(window), m_ui(ui) {}

    void setProgress(const QString& text) override;
    void setNote(const QString& text) override;
    void setCounter(const QString& text) override;
    void setProgressCount(int done, int total) override;
    void setPictureCount(int done, int total) override;
    void showMessage(const QString& text) override;
    bool askOkCancel(const QString& text) override;
    QString chooseFile(const app::FileRequest& request) override;
    void selectEntry(int index) override;
    void reportFailure(const QString& entry, const QString& reason) override;
    void setBusy(app::Command command, bool busy) override;
    void openInBrowser(const QString& address) override;
    /// Commands that can be stopped run on the command thread, whose relay answers this.
    bool stopRequested() override { return false; }

    /// The user closed the window while a command ran: nothing more is said or asked (questions
    /// take Cancel), so that the window closes as soon as the command has stopped.
    void requestClose() { m_closing = true; }

private:
    MainWindow& m_window;
    const MainWindowControls& m_ui;
    bool m_closing = false;
};

} // namespace gui
