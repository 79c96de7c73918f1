// Keeps a product list in step with a copy that a command changes on another thread.
#include "urls/UrlListMirror.h"

#include "urls/UrlList.h"

#include <QList>

namespace urls {

namespace {

// Runs change on target's thread, after the changes posted before it.
template <typename Change> void Post(UrlList& target, Change change) {
    QMetaObject::invokeMethod(
        &target, [&target, change] { change(target); }, Qt::QueuedConnection);
}

} // namespace

UrlListMirror::UrlListMirror(UrlList& source, UrlList& target) {
    // The slots read source on its own thread; only copies of what they read cross.
    m_connections = {
        QObject::connect(&source, &UrlList::rowsInserted, &source,
                         [&source, &target](const QModelIndex&, int first, int last) {
                             const QList<UrlList::Row> rows =
                                 source.rows().mid(first, last - first + 1);
                             Post(target, [rows](UrlList& list) {
                                 for (const UrlList::Row& row : rows) {
                                     list.append(row.entry);
                                 }
                             });
                         }),
        QObject::connect(&source, &UrlList::dataChanged, &source,
                         [&source, &target](const QModelIndex& first, const QModelIndex& last) {
                             QList<std::pair<int, bool>> selections;
                             for (int row = first.row(); row <= last.row(); ++row) {
                                 selections.append({row, source.isSelected(row)});
                             }
                             Post(target, [selections](UrlList& list) {
                                 for (const auto& [row, selected] : selections) {
                                     list.setSelected(row, selected);
                                 }
                             });
                         }),
        QObject::connect(&source, &UrlList::modelReset, &source,
                         [&source, &target] {
                             Post(target,
                                  [rows = source.rows()](UrlList& list) { list.setRows(rows); });
                         }),
    };
}

UrlListMirror::~UrlListMirror() {
    for (const QMetaObject::Connection& connection : m_connections) {
        QObject::disconnect(connection);
    }
}

} // namespace urls
