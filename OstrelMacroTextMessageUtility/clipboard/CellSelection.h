#pragma once

#include "model/Record.h"

#include <algorithm>
#include <optional>
#include <span>

namespace OstrelMacroTextMessageUtility {

// A grid cell: row = record position 0..49, column = field index 0..8.
struct Cell
{
    int row = 0;
    int column = 0;
    friend bool operator==(const Cell &, const Cell &) = default;
};

// A block of cells from topLeft to bottomRight, both included.
struct CellRect
{
    Cell topLeft;
    Cell bottomRight;

    bool contains(Cell cell) const
    {
        return cell.row >= topLeft.row && cell.row <= bottomRight.row
            && cell.column >= topLeft.column && cell.column <= bottomRight.column;
    }
    // Grows the block just enough to hold the cell.
    void include(Cell cell)
    {
        topLeft = {std::min(topLeft.row, cell.row), std::min(topLeft.column, cell.column)};
        bottomRight
            = {std::max(bottomRight.row, cell.row), std::max(bottomRight.column, cell.column)};
    }
    friend bool operator==(const CellRect &, const CellRect &) = default;
};

inline bool isValidCell(Cell cell)
{
    return cell.row >= 0 && cell.row < kRecordCount && cell.column >= 0
        && cell.column < kColumnCount;
}

// The smallest block holding every valid cell of the selection (cells outside the table are
// ignored); nullopt when none is valid. Its top-left is where Paste starts.
std::optional<CellRect> boundingRect(std::span<const Cell> selection);

} // namespace OstrelMacroTextMessageUtility
