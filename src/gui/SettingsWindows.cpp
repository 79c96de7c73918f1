// The replacement and watermark windows of the main window.
#include "gui/SettingsWindows.h"

#include "gui/ReplacementWindow.h"
#include "gui/WatermarkWindow.h"
#include "gui/WindowPlacement.h"

#include <QScreen>

namespace gui {

namespace {

// Places a window that is not yet shown beside owner, within the available area of owner's screen,
// then shows it, brings it to the front and gives it focus.
void Open(QWidget& window, const QWidget& owner) {
    // A window already open stays where the user put it.
    if (const QScreen* screen = owner.screen(); screen != nullptr && !window.isVisible()) {
        window.move(PlaceBeside(owner.frameGeometry(), window.frameGeometry().size(),
                                screen->availableGeometry()));
    }
    // raise and activateWindow also bring forward a window already open, which may lie behind the
    // owner.
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace

ReplacementWindow& SettingsWindows::replacementWindow() {
    // The QPointer turns null once the window has deleted itself on close, so this makes a new
    // one, which reads its settings file again.
    if (!m_replacementWindow) {
        m_replacementWindow = new ReplacementWindow(&m_owner);
    }
    return *m_replacementWindow;
}

WatermarkWindow& SettingsWindows::watermarkWindow() {
    if (!m_watermarkWindow) {
        m_watermarkWindow = new WatermarkWindow(&m_owner);
    }
    return *m_watermarkWindow;
}

void SettingsWindows::openReplacementWindow() {
    Open(replacementWindow(), m_owner);
}

void SettingsWindows::openWatermarkWindow() {
    Open(watermarkWindow(), m_owner);
}

void SettingsWindows::fillRunSettings(copyrun::CopyRunSettings& settings) {
    // A window is only made for an option the run uses; with useReplacements false,
    // settings.replacements is left as it was and no replacement window is created.
    if (settings.options.useReplacements) {
        settings.replacements = replacementWindow().replacements();
    }
    if (settings.options.useWatermark) {
        settings.watermark = watermarkWindow().settings();
        // Both values come from the same window, which the first call makes if needed.
        settings.watermarkPicture = watermarkWindow().watermarkPicture();
    }
}

void SettingsWindows::showRunEnd(const copyrun::CopyRunSummary& summary) {
    // The user may have closed the window while the run was going.
    if (m_watermarkWindow && !summary.lastMarkedPicture.isNull()) {
        m_watermarkWindow->showCanvas(summary.lastMarkedPicture);
    }
}

void SettingsWindows::closeAll() {
    // Each close deletes its window through WA_DeleteOnClose, and the QPointers then turn null.
    if (m_watermarkWindow) {
        m_watermarkWindow->close();
    }
    if (m_replacementWindow) {
        m_replacementWindow->close();
    }
}

} // namespace gui
