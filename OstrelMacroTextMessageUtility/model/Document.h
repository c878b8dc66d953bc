#pragma once

#include "RecordTable.h"

#include <optional>

namespace OstrelMacroTextMessageUtility {

// A record named by its file number: which table, which position.
struct RecordLocation
{
    TableId table = TableId::Macros;
    int position = 0;
    friend bool operator==(const RecordLocation &, const RecordLocation &) = default;
};

// File number n in 1..50 names macro n-1, 51..100 names text message n-51; any other n nothing.
inline std::optional<RecordLocation> locateFileNumber(int fileNumber)
{
    if (fileNumber >= 1 && fileNumber <= 50)
        return RecordLocation {TableId::Macros, fileNumber - 1};
    if (fileNumber >= 51 && fileNumber <= 100)
        return RecordLocation {TableId::TextMessages, fileNumber - 51};
    return std::nullopt;
}
int fileNumberOf(RecordLocation location);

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
