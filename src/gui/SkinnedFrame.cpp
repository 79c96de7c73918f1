// The main window's frame: the skinned caption bar on top, borders left, right and at the bottom,
// the window's content in the middle. It gives the window its outline and least size.
#include "gui/SkinnedFrame.h"

#include "gui/JsBorder.h"
#include "gui/JsCaption.h"
#include "skin/FrameRules.h"
#include "skin/SkinFile.h"

#include <QGridLayout>

using namespace Qt::StringLiterals;

namespace gui {

SkinnedFrame::SkinnedFrame(QWidget* content, QWidget* parentWindow)
    : QWidget(parentWindow), m_caption(new JsCaption) {
    setObjectName(u"SkinnedFrame"_s);
    parentWindow->setWindowFlag(Qt::FramelessWindowHint);
    auto* outer = new QGridLayout(parentWindow);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(this);

    m_caption->setObjectName(u"JSCAPTION1"_s);
    m_caption->setFont(QFont(u"宋体"_s, 9));
    m_caption->setBackColor(skin::ColourFromNumber(14450266));
    for (int type = 1; type <= 3; ++type) {
        auto* border = new JsBorder;
        border->setObjectName(u"JSBORDER%1"_s.arg(type));
        border->setBorderType(type);
        m_borders[type - 1] = border;
    }

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(m_caption, 0, 0, 1, 3);
    grid->addWidget(m_borders[0], 1, 0);
    grid->addWidget(content, 1, 1);
    grid->addWidget(m_borders[1], 1, 2);
    grid->addWidget(m_borders[2], 2, 0, 1, 3);
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(1, 1);

    connect(m_caption, &JsCaption::barStateChanged, this, &SkinnedFrame::followBarState);
}

// Read once: the bar and the three borders share the decoded pictures.
void SkinnedFrame::setSkinPath(const QString& path) {
    const skin::Skin skin = skin::ReadSkinFile(path);
    m_caption->setSkin(path, skin);
    for (JsBorder* border : m_borders) {
        border->setSkin(path, skin);
    }
}

JsBorder* SkinnedFrame::border(int borderType) const {
    return m_borders[borderType - 1];
}

void SkinnedFrame::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    followBarState();
}

void SkinnedFrame::followBarState() {
    const skin::BarState state = m_caption->barState();
    const bool resizing = skin::BordersResize(m_caption->style(), m_caption->maximisedByBar());
    for (JsBorder* border : m_borders) {
        border->setVisible(skin::BordersVisible(state));
        border->setResizing(resizing);
    }
    QWidget* parentWindow = window();
    if (state != skin::BarState::Normal) {
        parentWindow->clearMask();
        return;
    }
    // A display without a window manager lets the window be made smaller than its layout holds.
    const QSize held = skin::HeldSize(parentWindow->size()).expandedTo(parentWindow->minimumSize());
    if (held != parentWindow->size()) {
        parentWindow->resize(held);
        return; // the resize comes back here with the held size
    }
    parentWindow->setMask(QRegion(skin::WindowRegion(held), Qt::WindingFill));
}

} // namespace gui
