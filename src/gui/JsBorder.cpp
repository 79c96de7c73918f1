// One skinned window border (left, right or bottom), drawn from a skin file; while resizing is
// allowed, pressing it lets the system resize the window from the edge or corner under the pointer.
#include "gui/JsBorder.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

using namespace Qt::StringLiterals;
using skin::BorderType;

namespace gui {

namespace {

// A border without a skin stays thick enough to be grabbed.
constexpr int kUnskinnedThickness = 4;

// The pieces of a border: the first drawn at its start, the second tiled along it, the third at
// its far end.
struct Pieces {
    QString start;
    QString tiled;
    QString end;
};

Pieces PiecesOf(BorderType type) {
    switch (type) {
    case BorderType::Left:
        return {u"LEFTTOP"_s, u"LEFTMID"_s, QString()};
    case BorderType::Right:
        return {u"RIGHTTOP"_s, u"RIGHTMID"_s, QString()};
    case BorderType::Bottom:
        return {u"LEFTBOT"_s, u"BOTTOM"_s, u"RIGHTBOT"_s};
    case BorderType::None:
        break;
    }
    return {};
}

Qt::CursorShape ShapeFor(Qt::Edges edges) {
    if (edges == (Qt::LeftEdge | Qt::BottomEdge)) {
        return Qt::SizeBDiagCursor;
    }
    if (edges == (Qt::RightEdge | Qt::BottomEdge)) {
        return Qt::SizeFDiagCursor;
    }
    return edges == Qt::BottomEdge ? Qt::SizeVerCursor : Qt::SizeHorCursor;
}

} // namespace

JsBorder::JsBorder(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
}

void JsBorder::setBorderType(int type) {
    m_type = type >= 1 && type <= 3 ? BorderType(type) : BorderType::None;
    fitToSkin();
    update();
}

void JsBorder::setPath(const QString& path) {
    setSkin(path, skin::ReadSkinFile(path));
}

void JsBorder::setSkin(const QString& path, const skin::Skin& skin) {
    m_path = path;
    m_skin = skin;
    fitToSkin();
    update();
}

void JsBorder::setResizing(bool resizing) {
    m_resizing = resizing;
    if (!resizing) {
        unsetCursor();
    }
}

// The side borders are as wide as their top piece, the bottom border as high as its tiled piece.
void JsBorder::fitToSkin() {
    const Pieces pieces = PiecesOf(m_type);
    if (m_type == BorderType::Bottom) {
        const QImage bottom = m_skin.picture(pieces.tiled);
        setFixedHeight(bottom.isNull() ? kUnskinnedThickness : bottom.height());
        setMinimumWidth(0);
        setMaximumWidth(QWIDGETSIZE_MAX);
    } else {
        const QImage top = m_skin.picture(pieces.start);
        setFixedWidth(top.isNull() ? kUnskinnedThickness : top.width());
        setMinimumHeight(0);
        setMaximumHeight(QWIDGETSIZE_MAX);
    }
}

void JsBorder::paintEvent(QPaintEvent*) {
    if (m_type == BorderType::None) {
        return;
    }
    QPainter painter(this);
    const Pieces pieces = PiecesOf(m_type);
    const QImage tiled = m_skin.picture(pieces.tiled);
    if (!tiled.isNull()) {
        painter.fillRect(rect(), QBrush(tiled));
    }
    painter.drawImage(0, 0, m_skin.picture(pieces.start));
    const QImage end = m_skin.picture(pieces.end);
    painter.drawImage(width() - end.width(), 0, end);
}

void JsBorder::mouseMoveEvent(QMouseEvent* event) {
    const Qt::Edges edges = skin::BorderEdges(m_type, event->position().toPoint(), size());
    if (m_resizing && edges != Qt::Edges()) {
        setCursor(ShapeFor(edges));
    }
}

void JsBorder::mousePressEvent(QMouseEvent* event) {
    const Qt::Edges edges = skin::BorderEdges(m_type, event->position().toPoint(), size());
    if (event->button() != Qt::LeftButton || !m_resizing || edges == Qt::Edges()) {
        return;
    }
    if (QWindow* handle = window()->windowHandle()) {
        handle->startSystemResize(edges);
    }
}

} // namespace gui
