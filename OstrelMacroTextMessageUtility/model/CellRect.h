#pragma once

#include "Cell.h"

#include <algorithm>
#include <cstddef>

namespace OstrelMacroTextMessageUtility {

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
    std::size_t cellCount() const
    {
        return std::size_t(bottomRight.row - topLeft.row + 1)
            * std::size_t(bottomRight.column - topLeft.column + 1);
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

} // namespace OstrelMacroTextMessageUtility
