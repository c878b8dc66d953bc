#pragma once

#include "RecordTable.h"

namespace OstrelMacroTextMessageUtility {

// The whole document: the macro table and the text message table.
class Document
{
public:
    // Both tables start fresh (every optional field unset): each table sets itself up.
    Document() = default;

    void InitializeMacrosDataTable() { macrosDataTable.initialize(); }
    void InitializeTextMessagesDataTable() { textMessagesDataTable.initialize(); }
    // New, and Open once a file has been opened: both tables in one pass.
    void ClearDataTables();

    RecordTable &table(TableId id)
    {
        return id == TableId::Macros ? macrosDataTable : textMessagesDataTable;
    }
    const RecordTable &table(TableId id) const
    {
        return id == TableId::Macros ? macrosDataTable : textMessagesDataTable;
    }

    friend bool operator==(const Document &a, const Document &b);

    RecordTable macrosDataTable {TableId::Macros};
    RecordTable textMessagesDataTable {TableId::TextMessages};
};

// Every entry of the two documents looks the same (see sameAsShown of two records): they write
// the same file.
bool sameAsShown(const Document &a, const Document &b);

} // namespace OstrelMacroTextMessageUtility
