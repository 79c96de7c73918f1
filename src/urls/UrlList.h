// The product list of one copy run: ordered entries with their selection.
#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QStringList>

namespace urls {

/// The list box's entries and which of them are selected. The list holds the selection of record:
/// delete reads it, export and the copy run set it, and the window mirrors it in its view (and
/// writes the user's clicks back through setData with SelectedRole).
class UrlList : public QAbstractListModel {
    Q_OBJECT

public:
    /// The list box counts its entries in a 16-bit signed number.
    static constexpr int MaxEntries = 32767;

    enum Role { SelectedRole = Qt::UserRole + 1 };

    struct Row {
        QString entry;
        bool selected = false;
    };

    explicit UrlList(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return static_cast<int>(m_rows.size()); }
    bool isFull() const { return count() >= MaxEntries; }
    QString entry(int row) const { return m_rows.at(row).entry; }
    QStringList entries() const;

    /// Adds entry at the end, unselected; false (and nothing added) when the list is full.
    bool append(const QString& entry);
    void clear();
    QList<Row> rows() const { return m_rows; }
    /// Replaces every entry and its selection.
    void setRows(const QList<Row>& rows);

    bool isSelected(int row) const { return m_rows.at(row).selected; }
    void setSelected(int row, bool selected);
    void selectAll();
    void clearSelection();
    QList<int> selectedRows() const;
    /// Removes the selected entries, from the last to the first.
    void removeSelected();

private:
    void setAllSelected(bool selected);

    QList<Row> m_rows;
};

/// The counter beside the list: "宝贝数:" + count.
QString CounterText(int count);

} // namespace urls
