// Which window edges a border resizes from the point the pointer is at.
#include "skin/BorderEdges.h"

namespace skin {

Qt::Edges BorderEdges(BorderType type, QPoint point, QSize size) {
    // The bottom corner is near when the point lies in the last 10 pixels of the border's height:
    // with a height of 300, y from 290 on.
    const bool nearBottom = point.y() >= size.height() - kCornerReach;
    switch (type) {
    case BorderType::Left:
        return nearBottom ? Qt::LeftEdge | Qt::BottomEdge : Qt::Edges(Qt::LeftEdge);
    case BorderType::Right:
        return nearBottom ? Qt::RightEdge | Qt::BottomEdge : Qt::Edges(Qt::RightEdge);
    case BorderType::Bottom:
        // On the bottom border, the first 10 pixels resize the bottom-left corner and the last 10
        // the bottom-right corner. Anything between resizes only the bottom.
        if (point.x() < kCornerReach) {
            return Qt::LeftEdge | Qt::BottomEdge;
        }
        if (point.x() >= size.width() - kCornerReach) {
            return Qt::RightEdge | Qt::BottomEdge;
        }
        return Qt::BottomEdge;
    case BorderType::None:
        break;
    }
    // BorderType::None, and any value outside the enum, resizes no edge.
    return {};
}

} // namespace skin
