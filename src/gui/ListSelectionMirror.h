// Keeps a list view's selection and the product list's selection of record the same: the core
// selects entries as a run goes, the user selects them with the mouse.
#pragma once

#include <QObject>

class QListView;

namespace urls {
class UrlList;
}

namespace gui {

/// Shows list in view and mirrors the selection both ways; it lives as long as the view.
void MirrorSelection(urls::UrlList& list, QListView* view);

} // namespace gui
