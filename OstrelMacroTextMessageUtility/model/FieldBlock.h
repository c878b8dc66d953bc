#pragma once

#include "CellRect.h"
#include "RecordTable.h"

#include <optional>
#include <vector>

namespace OstrelMacroTextMessageUtility {

// The values of a block of fields of one table, row by row and left to right: what a change of
// the document wrote over, or what it wrote, so that it can be put back.
struct FieldBlock
{
    CellRect area;
    std::vector<FieldValue> values;
    friend bool operator==(const FieldBlock &, const FieldBlock &) = default;
};

// The fields of the block as the table holds them now. Precondition: the block lies in the table.
FieldBlock takeFields(const RecordTable &table, CellRect area);

// Writes every value of the block into the table; "Number" is never written and keeps its value.
// Every other value goes through the table's limits: the first refusal is returned (the rest of
// the block is still written), Stored when every value was stored.
SetStatus putFields(RecordTable &table, const FieldBlock &block);

// Whether writing either block into the table leaves it looking the same (see sameAsShown of two
// records): a change from one to the other changes nothing the user sees.
bool sameAsShown(const RecordTable &table, const FieldBlock &a, const FieldBlock &b);

// The smallest block holding every field in which the two tables differ; nullopt when they hold
// the same values.
std::optional<CellRect> differingArea(const RecordTable &a, const RecordTable &b);

// How many fields of the area look different in the two tables (see sameAsShown).
int changedFieldCount(const RecordTable &before, const RecordTable &after, CellRect area);

} // namespace OstrelMacroTextMessageUtility
