#pragma once

#include "Record.h"

namespace OstrelMacroTextMessageUtility {

// A grid cell: row = record position 0..49, column = field index 0..8.
struct Cell
{
    int row = 0;
    int column = 0;
    friend bool operator==(const Cell &, const Cell &) = default;
};

inline bool isValidCell(Cell cell)
{
    return cell.row >= 0 && cell.row < kRecordCount && cell.column >= 0
        && cell.column < kColumnCount;
}

} // namespace OstrelMacroTextMessageUtility
