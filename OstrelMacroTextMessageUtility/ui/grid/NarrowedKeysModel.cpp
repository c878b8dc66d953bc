/*
 * Maps each offered row to an entry of the pick-list table, held in m_entries: narrow rebuilds
 * that mapping, and data forwards each row's role to the table's cell in the chosen column.
 */
#include "NarrowedKeysModel.h"

#include "model/KeyTable.h"

#include <algorithm>
#include <numeric>

namespace OstrelMacroTextMessageUtility {

NarrowedKeysModel::NarrowedKeysModel(QAbstractItemModel *keys, int column, QObject *parent)
    : QAbstractListModel(parent), m_keys(keys), m_column(column)
{
    narrow(QString());
}

void NarrowedKeysModel::narrow(const QString &typed)
{
    // A reset rather than row signals, since narrowing can reorder every row and attached views
    // must read them all again.
    beginResetModel();
    if (typed.isEmpty()) {
        m_entries.resize(std::size_t(m_keys->rowCount()));
        // The identity order: a table of five rows offers entries 0 to 4.
        std::iota(m_entries.begin(), m_entries.end(), std::size_t(0));
    } else {
        m_entries = keyIndicesHolding(typed.toStdU16String());
    }
    endResetModel();
}

int NarrowedKeysModel::entryAt(int row) const
{
    if (row < 0 || std::size_t(row) >= m_entries.size())
        return -1;
    return int(m_entries[std::size_t(row)]);
}

int NarrowedKeysModel::rowOf(int entry) const
{
    const auto found = std::find(m_entries.begin(), m_entries.end(), std::size_t(entry));
    return entry < 0 || found == m_entries.end() ? -1 : int(found - m_entries.begin());
}

int NarrowedKeysModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant NarrowedKeysModel::data(const QModelIndex &index, int role) const
{
    // An invalid index becomes row -1, so it gets the same empty value as a row past the end.
    const int entry = entryAt(index.isValid() ? index.row() : -1);
    if (entry < 0)
        return {};
    return m_keys->index(entry, m_column).data(role);
}

} // namespace OstrelMacroTextMessageUtility
