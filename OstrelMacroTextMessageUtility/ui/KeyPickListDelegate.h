#pragma once

#include <QAbstractTableModel>
#include <QStyledItemDelegate>

namespace OstrelMacroTextMessageUtility {

// The columns of the pick-list table behind every "Key" cell: one row per key table entry.
enum KeysColumn { keysCodeColumn = 0, keysKeyColumn = 1 };

// The pick-list table: the key table's entries in table order. It reads the entries in place, so
// a window has nothing to build for its pick lists.
class KeysTableModel final : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
};

// The "Key" column's pick list: a combo box over the pick-list table's names, in table order.
// It shows the name of the record's code (or the cell's own text for a code without an entry),
// stores the code of the chosen name, and finds names by typing their first letters.
class KeyPickListDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit KeyPickListDelegate(QAbstractItemModel *keysDataTable, QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;
    // Draws a drop-down arrow in every cell so the column reads as a pick list.
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

private:
    QAbstractItemModel *m_keys;
};

} // namespace OstrelMacroTextMessageUtility
