#pragma once

#include <QAbstractListModel>

#include <cstddef>
#include <vector>

namespace OstrelMacroTextMessageUtility {

// The names a "Key" pick list offers: every entry of the pick-list table in table order, or only
// those holding the typed text, best first (the order is keyIndicesHolding's). Each row shows
// what the table shows for its entry.
class NarrowedKeysModel final : public QAbstractListModel
{
public:
    // keys: the pick-list table, column: the column of its names.
    NarrowedKeysModel(QAbstractItemModel *keys, int column, QObject *parent);

    // Offers the names holding the typed text; the empty text offers them all.
    void narrow(const QString &typed);
    // The key table index of an offered row; -1 for none.
    int entryAt(int row) const;
    // The row offering a key table index; -1 when that entry is not offered.
    int rowOf(int entry) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QAbstractItemModel *m_keys;
    int m_column;
    std::vector<std::size_t> m_entries;
};

} // namespace OstrelMacroTextMessageUtility
