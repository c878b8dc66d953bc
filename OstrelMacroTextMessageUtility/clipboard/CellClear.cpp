/*
 * Empties the selected fields of one record table for the Clear command. Cells outside the table
 * and the "Number" column are skipped, and a rectangle is grown around each cell written so that
 * the caller gets the block that changed.
 */
#include "CellClear.h"

namespace OstrelMacroTextMessageUtility {

std::optional<CellRect> clearCells(RecordTable &table, std::span<const Cell> selection)
{
    std::optional<CellRect> cleared;
    for (const Cell cell : selection) {
        if (!isValidCell(cell) || cell.column == int(Column::Number))
            continue;
        const auto column = Column(cell.column);
        // Any column other than "Label", "Content" and "Key" is treated as a flag and unset
        // through setFlag.
        if (column == Column::Label)
            table.setLabel(cell.row, std::u16string_view());
        else if (column == Column::Content)
            table.setContent(cell.row, std::u16string_view());
        else if (column == Column::Key)
            table.setKey(cell.row, std::nullopt);
        else
            table.setFlag(cell.row, column, std::nullopt);
        if (cleared)
            cleared->include(cell);
        else
            cleared = CellRect {cell, cell};
    }
    return cleared;
}

} // namespace OstrelMacroTextMessageUtility
