#include "CellSelection.h"

#include <algorithm>

namespace OstrelMacroTextMessageUtility {

std::optional<CellRect> boundingRect(std::span<const Cell> selection)
{
    std::optional<CellRect> rect;
    for (const Cell cell : selection) {
        if (!isValidCell(cell))
            continue;
        if (!rect) {
            rect = CellRect {cell, cell};
            continue;
        }
        rect->topLeft.row = std::min(rect->topLeft.row, cell.row);
        rect->topLeft.column = std::min(rect->topLeft.column, cell.column);
        rect->bottomRight.row = std::max(rect->bottomRight.row, cell.row);
        rect->bottomRight.column = std::max(rect->bottomRight.column, cell.column);
    }
    return rect;
}

} // namespace OstrelMacroTextMessageUtility
