/*
 * Serves the key table's entries to the pick lists as a flat two-column table, in the key table's
 * own order. Row n gives the entry's numeric code in the code column and its name in the key
 * column, for both the display and the edit roles. The names are converted from Latin-1 only once,
 * into a list that every model shares and looks up by row. Other roles, and headers other than the
 * two column captions, come back empty or go to the base class.
 */
#include "KeysTableModel.h"

#include "model/KeyTable.h"

#include <QStringList>

namespace OstrelMacroTextMessageUtility {

namespace {

// The names as the pick lists show them, converted once for every window.
const QStringList &keyNames()
{
    // The static is built on the first call only, and C++ makes that first build thread-safe. It
    // keeps keyCodeDropDown's order, so name n belongs to code n.
    static const QStringList names = [] {
        QStringList all;
        all.reserve(qsizetype(keyCodeDropDown.size()));
        for (const KeyEntry &entry : keyCodeDropDown)
            all.append(QString::fromLatin1(entry.name.data(), qsizetype(entry.name.size())));
        return all;
    }();
    return names;
}

} // namespace

int KeysTableModel::rowCount(const QModelIndex &parent) const
{
    // A cell has no children, so the table stays flat.
    return parent.isValid() ? 0 : int(keyCodeDropDown.size());
}

int KeysTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant KeysTableModel::data(const QModelIndex &index, int role) const
{
    // Invalid indexes, indexes with a parent and roles other than display and edit give an empty
    // QVariant.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)
        || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    if (index.column() == keysCodeColumn)
        return int(keyCodeDropDown[std::size_t(index.row())].code);
    // Every column other than the code column gives the name.
    return keyNames().at(index.row());
}

QVariant KeysTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and other roles are left to the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section == keysCodeColumn)
        return QStringLiteral("Code");
    if (section == keysKeyColumn)
        return QStringLiteral("Key");
    return {};
}

} // namespace OstrelMacroTextMessageUtility
