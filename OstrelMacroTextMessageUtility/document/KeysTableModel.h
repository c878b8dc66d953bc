#pragma once

#include <QAbstractTableModel>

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

} // namespace OstrelMacroTextMessageUtility
