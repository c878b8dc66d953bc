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

// The reverse of locateFileNumber: 1..50 for the macros, 51..100 for the text messages.
constexpr int fileNumberOf(RecordLocation location)
{
    return location.table == TableId::Macros ? location.position + 1 : location.position + 51;
}

} // namespace OstrelMacroTextMessageUtility
