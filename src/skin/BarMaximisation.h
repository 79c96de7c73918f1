// The caption bar's own maximisation: the window fills the screen's work area and comes back to
// exactly where it was.
#pragma once

#include <QRect>
#include <optional>

namespace skin {

class BarMaximisation {
public:
    bool maximised() const { return m_maximised; }

    /// The geometry that fills workArea, remembering current; nothing (and no change) when the
    /// work area is unknown (empty).
    std::optional<QRect> maximise(const QRect& current, const QRect& workArea);

    /// The geometry remembered by maximise.
    QRect restore();

private:
    bool m_maximised = false;
    QRect m_normal;
};

} // namespace skin
