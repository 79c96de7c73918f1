// Keeps a list view's selection and the product list's selection of record the same.
#include "gui/ListSelectionMirror.h"

#include "urls/UrlList.h"

#include <QItemSelectionModel>
#include <QListView>

namespace gui {

namespace {

// Parented to the view, so it is deleted with the view. m_busy stops an update in one direction
// from echoing back through the other.
class SelectionMirror : public QObject {
public:
    SelectionMirror(urls::UrlList& list, QListView* view)
        : QObject(view), m_list(list), m_view(view) {
        // Connecting follows setModel because setting the model gives the view a new selection
        // model.
        view->setModel(&list);
        view->setSelectionMode(QAbstractItemView::ExtendedSelection);
        connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &SelectionMirror::takeFromView);
        connect(&list, &QAbstractItemModel::dataChanged, this, &SelectionMirror::showRows);
        connect(&list, &QAbstractItemModel::modelReset, this, &SelectionMirror::showAll);
    }

private:
    // Each selected or deselected index sets or clears that row's flag in the list.
    void takeFromView(const QItemSelection& selected, const QItemSelection& deselected) {
        if (m_busy) {
            return;
        }
        m_busy = true;
        for (const QModelIndex& index : selected.indexes()) {
            m_list.setSelected(index.row(), true);
        }
        for (const QModelIndex& index : deselected.indexes()) {
            m_list.setSelected(index.row(), false);
        }
        m_busy = false;
    }

    // Only the rows a change names, so that a run over thousands of entries stays cheap.
    void showRows(const QModelIndex& first, const QModelIndex& last) {
        if (m_busy || !first.isValid()) {
            return;
        }
        QItemSelection selected;
        QItemSelection deselected;
        // For a change to rows 5 to 7 where only row 6 is selected in the list, row 6 goes into
        // selected and rows 5 and 7 into deselected.
        for (int row = first.row(); row <= last.row(); ++row) {
            const QModelIndex index = m_list.index(row);
            (m_list.isSelected(row) ? selected : deselected).select(index, index);
        }
        m_busy = true;
        m_view->selectionModel()->select(selected, QItemSelectionModel::Select);
        m_view->selectionModel()->select(deselected, QItemSelectionModel::Deselect);
        m_busy = false;
    }

    void showAll() {
        if (m_list.count() > 0) {
            // A reset syncs every row; an empty list leaves nothing to sync.
            showRows(m_list.index(0), m_list.index(m_list.count() - 1));
        }
    }

    urls::UrlList& m_list;
    QListView* m_view;
    bool m_busy = false;
};

} // namespace

void MirrorSelection(urls::UrlList& list, QListView* view) {
    // The mirror's parent is the view, which keeps it alive.
    new SelectionMirror(list, view);
}

} // namespace gui
