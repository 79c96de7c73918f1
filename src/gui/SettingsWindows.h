// The replacement and watermark windows of the main window: made on first use, kept while open.
#pragma once

#include "copyrun/CopyRun.h"

#include <QPointer>

class QWidget;

namespace gui {

class ReplacementWindow;
class WatermarkWindow;

/// Each window reads its settings file when it is made, on first show or first use by a copy run,
/// and is deleted when the user closes it; the next use makes a new one.
class SettingsWindows {
public:
    /// The windows become children of owner, which closes them when it closes.
    explicit SettingsWindows(QWidget& owner) : m_owner(owner) {}

    ReplacementWindow& replacementWindow();
    WatermarkWindow& watermarkWindow();

    void openReplacementWindow();
    void openWatermarkWindow();

    /// Gives the run the windows' values as they stand, saved or not, for the options it uses.
    void fillRunSettings(copyrun::CopyRunSettings& settings);
    /// Shows the run's last marked picture on the watermark window's canvas.
    void showRunEnd(const copyrun::CopyRunSummary& summary);

    void closeAll();

private:
    QWidget& m_owner;
    QPointer<ReplacementWindow> m_replacementWindow;
    QPointer<WatermarkWindow> m_watermarkWindow;
};

} // namespace gui
