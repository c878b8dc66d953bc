/*
 * Answers three questions about a selection's valid cells: the rectangle around them, how many
 * distinct ones there are, and whether they fill that rectangle exactly. isOneBlock combines the
 * other two.
 */
#include "CellSelection.h"

#include <array>

namespace OstrelMacroTextMessageUtility {

std::optional<CellRect> boundingRect(std::span<const Cell> selection)
{
    std::optional<CellRect> rect;
    for (const Cell cell : selection) {
        if (!isValidCell(cell))
            continue;
        if (rect)
            rect->include(cell);
        else
            rect = CellRect {cell, cell};
    }
    return rect;
}

std::size_t validCellCount(std::span<const Cell> selection)
{
    // One flag per table cell removes repeats, so a cell listed twice counts once and cannot stand
    // in for a missing cell in isOneBlock.
    std::array<std::array<bool, kColumnCount>, kRecordCount> seen {};
    std::size_t count = 0;
    for (const Cell cell : selection) {
        if (!isValidCell(cell))
            continue;
        bool &was = seen[std::size_t(cell.row)][std::size_t(cell.column)];
        count += was ? 0 : 1;
        was = true;
    }
    return count;
}

bool isOneBlock(std::span<const Cell> selection)
{
    const std::optional<CellRect> rect = boundingRect(selection);
    return rect && validCellCount(selection) == rect->cellCount();
}

} // namespace OstrelMacroTextMessageUtility
