// The product list of one copy run: ordered entries with their selection.
#include "urls/UrlList.h"

using namespace Qt::StringLiterals;

namespace urls {

UrlList::UrlList(QObject* parent) : QAbstractListModel(parent) {}

int UrlList::rowCount(const QModelIndex& parent) const {
    // A flat list: only the invalid root has rows, so any valid parent has none.
    return parent.isValid() ? 0 : count();
}

QVariant UrlList::data(const QModelIndex& index, int role) const {
    // checkIndex rejects out-of-range or child indexes before m_rows.at is reached.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const Row& row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return row.entry;
    case SelectedRole:
        return row.selected;
    default:
        return {};
    }
}

bool UrlList::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Only the selection can be written; the entry text cannot be changed through setData.
    if (role != SelectedRole ||
        !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return false;
    }
    setSelected(index.row(), value.toBool());
    return true;
}

Qt::ItemFlags UrlList::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

QHash<int, QByteArray> UrlList::roleNames() const {
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(SelectedRole, QByteArrayLiteral("selected"));
    return names;
}

QStringList UrlList::entries() const {
    QStringList texts;
    texts.reserve(m_rows.size());
    for (const Row& row : m_rows) {
        texts.append(row.entry);
    }
    return texts;
}

bool UrlList::append(const QString& entry) {
    // A full list (MaxEntries rows) refuses the entry and emits nothing.
    if (isFull()) {
        return false;
    }
    beginInsertRows(QModelIndex(), count(), count());
    m_rows.append(Row{entry, false});
    endInsertRows();
    return true;
}

void UrlList::clear() {
    // An already empty list emits no reset, so views and a mirror see no change.
    if (m_rows.isEmpty()) {
        return;
    }
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

void UrlList::setRows(const QList<Row>& rows) {
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

void UrlList::setSelected(int row, bool selected) {
    // An unchanged selection emits nothing, so no needless dataChanged reaches views or a mirror;
    // row must be in range for at().
    if (m_rows.at(row).selected == selected) {
        return;
    }
    m_rows[row].selected = selected;
    const QModelIndex changed = index(row);
    Q_EMIT dataChanged(changed, changed, {SelectedRole});
}

void UrlList::selectAll() {
    setAllSelected(true);
}

void UrlList::clearSelection() {
    setAllSelected(false);
}

void UrlList::setAllSelected(bool selected) {
    if (m_rows.isEmpty()) {
        return;
    }
    for (Row& row : m_rows) {
        row.selected = selected;
    }
    // One signal spans every row, also those whose selection was already as asked.
    Q_EMIT dataChanged(index(0), index(count() - 1), {SelectedRole});
}

QList<int> UrlList::selectedRows() const {
    QList<int> rows;
    for (int row = 0; row < count(); ++row) {
        if (m_rows.at(row).selected) {
            rows.append(row);
        }
    }
    return rows;
}

void UrlList::removeSelected() {
    // Walking from the last row down keeps the rows not yet visited at their indexes; with rows 1
    // and 3 of five selected, row 3 goes first, then row 1, each with its own remove signals.
    for (int row = count() - 1; row >= 0; --row) {
        if (m_rows.at(row).selected) {
            beginRemoveRows(QModelIndex(), row, row);
            m_rows.removeAt(row);
            endRemoveRows();
        }
    }
}

QString CounterText(int count) {
    return u"宝贝数:"_s + QString::number(count);
}

} // namespace urls
