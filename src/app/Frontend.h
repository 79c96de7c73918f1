// What a command may ask of whoever shows it: the window, the console or a test.
#pragma once

#include <QString>

namespace app {

struct FileRequest {
    enum class Kind { Open, Save };
    Kind kind = Kind::Open;
    QString title;
    QString filter;        ///< e.g. "文本文件 (*.txt)"
    QString suggestedName; ///< the name the dialog starts with
};

/// The long commands; while one is busy, a front end keeps out of reach what could disturb it.
enum class Command { Collection, Import, OwnShopQuery, CopyRun };

/// The commands report through this interface and never touch a control themselves.
class Frontend {
public:
    virtual ~Frontend() = default;

    virtual void setProgress(const QString& text) = 0; ///< the progress line
    /// A second line beside the progress: where a long step stands ("" clears it).
    virtual void setNote(const QString& text) = 0;
    virtual void setCounter(const QString& text) = 0; ///< the counter beside the list
    /// How far a long command stands for a front end that draws a bar: done of total products,
    /// list pages or addresses; a total of 0 hides the bar. The texts above say the same in words.
    virtual void setProgressCount(int /*done*/, int /*total*/) {}
    /// The pictures of the product in hand: done of total; a total of 0 hides them.
    virtual void setPictureCount(int /*done*/, int /*total*/) {}
    virtual void showMessage(const QString& text) = 0; ///< a box with an OK button
    virtual bool askOkCancel(const QString& text) = 0; ///< true for OK
    /// The chosen path, or "" when the user cancelled.
    virtual QString chooseFile(const FileRequest& request) = 0;
    virtual void selectEntry(int index) = 0;
    /// A product the run could not copy, with why in the user's words.
    virtual void reportFailure(const QString& entry, const QString& reason) = 0;
    /// command starts its work (busy) or has ended it.
    virtual void setBusy(Command command, bool busy) = 0;
    virtual void openInBrowser(const QString& address) = 0;
    /// True once the user asked a long command to stop (a stop button, Ctrl+C); the command
    /// stops after the product in hand.
    virtual bool stopRequested() = 0;
};

} // namespace app
