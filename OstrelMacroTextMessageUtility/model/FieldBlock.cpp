/*
 * Copies rectangular blocks of fields out of a record table and writes them back, and compares
 * tables by what they show. takeFields and putFields walk a block in the same row-by-row order, so
 * value i of a taken block lands back in the same cell. sameAsShown and changedFieldCount rely on
 * the per-record sameAsShown to ignore differences the user cannot see.
 */
#include "FieldBlock.h"

namespace OstrelMacroTextMessageUtility {

FieldBlock takeFields(const RecordTable &table, CellRect area)
{
    FieldBlock block {area, {}};
    block.values.reserve(std::size_t(area.bottomRight.row - area.topLeft.row + 1)
                         * std::size_t(area.bottomRight.column - area.topLeft.column + 1));
    for (int row = area.topLeft.row; row <= area.bottomRight.row; ++row) {
        for (int column = area.topLeft.column; column <= area.bottomRight.column; ++column)
            block.values.push_back(table.field(row, column).value_or(FieldValue()));
    }
    return block;
}

SetStatus putFields(RecordTable &table, const FieldBlock &block)
{
    SetStatus first = SetStatus::Stored;
    std::size_t next = 0;
    for (int row = block.area.topLeft.row; row <= block.area.bottomRight.row; ++row) {
        for (int column = block.area.topLeft.column; column <= block.area.bottomRight.column;
             ++column) {
            // A block with fewer values than cells stops here; OutOfRange is returned only when no
            // earlier write was refused.
            if (next >= block.values.size())
                return first == SetStatus::Stored ? SetStatus::OutOfRange : first;
            const FieldValue &value = block.values[next++];
            // A Number value still uses up its slot, so later values stay lined up with their
            // cells.
            if (column == int(Column::Number))
                continue;
            const SetStatus status = table.setField(row, column, value);
            // Only the first refusal is kept; the remaining writes still go ahead.
            if (first == SetStatus::Stored)
                first = status;
        }
    }
    return first;
}

bool sameAsShown(const RecordTable &table, const FieldBlock &a, const FieldBlock &b)
{
    // Equal blocks return at once, without copying the table.
    if (a == b)
        return true;
    // Both copies start from the same fields, so only the written block differs and the caller's
    // table is left untouched.
    RecordTable withA = table;
    RecordTable withB = table;
    putFields(withA, a);
    putFields(withB, b);
    // The rows of both blocks are checked because their areas may differ; rows outside the table
    // are skipped.
    for (const FieldBlock *block : {&a, &b}) {
        for (int row = block->area.topLeft.row; row <= block->area.bottomRight.row; ++row) {
            if (RecordTable::validPosition(row)
                && !sameAsShown(withA.record(row), withB.record(row)))
                return false;
        }
    }
    return true;
}

std::optional<CellRect> differingArea(const RecordTable &a, const RecordTable &b)
{
    std::optional<CellRect> area;
    for (int row = 0; row < kRecordCount; ++row) {
        if (a.record(row) == b.record(row))
            continue;
        for (int column = 0; column < kColumnCount; ++column) {
            if (a.field(row, column) == b.field(row, column))
                continue;
            // Example: differences at (2,1) and (5,4) give the block (2,1)–(5,4), which also
            // covers the unchanged cells in between.
            if (area)
                area->include({row, column});
            else
                area = CellRect {{row, column}, {row, column}};
        }
    }
    return area;
}

int changedFieldCount(const RecordTable &before, const RecordTable &after, CellRect area)
{
    int count = 0;
    for (int row = area.topLeft.row; row <= area.bottomRight.row; ++row) {
        for (int column = area.topLeft.column; column <= area.bottomRight.column; ++column) {
            if (!sameAsShown(before.record(row), after.record(row), static_cast<Column>(column)))
                ++count;
        }
    }
    return count;
}

} // namespace OstrelMacroTextMessageUtility
