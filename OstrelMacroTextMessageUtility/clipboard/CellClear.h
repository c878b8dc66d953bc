#pragma once

#include "CellSelection.h"
#include "model/RecordTable.h"

#include <optional>
#include <span>

namespace OstrelMacroTextMessageUtility {

// The Clear command (Delete) on one grid's table: every selected cell gets what an empty pasted
// piece gives it, so that clearing and pasting blank cells agree: "Label" and "Content" the empty
// text, flags and "Key" unset; "Number" is never written. Cells outside the table are ignored.
// Returns the smallest block holding every cleared cell; nullopt when there was none.
std::optional<CellRect> clearCells(RecordTable &table, std::span<const Cell> selection);

} // namespace OstrelMacroTextMessageUtility
