#pragma once

#include "CellSelection.h"
#include "model/RecordTable.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace OstrelMacroTextMessageUtility {

// The text of one field as Copy puts it on the clipboard: "Number" in decimal, flags as
// "True"/"False", "Key" as the cell shows it, texts as stored; an unset field is the empty text.
std::u16string cellClipboardText(const Record &record, Column column);

// The texts of the block Copy takes, row by row: the rectangle from the selection's top-left to
// its bottom-right cell (cells outside the table ignored), an unselected cell inside it the empty
// text. nullopt when the selection holds no valid cell.
using CopiedBlock = std::vector<std::vector<std::u16string>>;
std::optional<CopiedBlock> copiedBlock(const RecordTable &table, std::span<const Cell> selection);

// The Copy command on one grid's table: the block from the selection's top-left to its
// bottom-right cell (cells outside the table ignored), TAB between cells, CR LF between rows,
// no line break after the last; an unselected cell inside the block is an empty piece. nullopt
// when the selection holds no valid cell, so there is nothing to copy.
std::optional<std::u16string> copyCells(const RecordTable &table, std::span<const Cell> selection);

} // namespace OstrelMacroTextMessageUtility
