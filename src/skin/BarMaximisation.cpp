// The caption bar's own maximisation: the window fills the screen's work area and comes back to
// exactly where it was.
#include "skin/BarMaximisation.h"

namespace skin {

std::optional<QRect> BarMaximisation::maximise(const QRect& current, const QRect& workArea) {
    if (workArea.isEmpty()) {
        return std::nullopt;
    }
    m_normal = current;
    m_maximised = true;
    return workArea;
}

QRect BarMaximisation::restore() {
    m_maximised = false;
    return m_normal;
}

} // namespace skin
