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

// Copy takes one block of cells: every cell of the rectangle from the selection's top-left to its
// bottom-right cell (cells outside the table are ignored). A selection with gaps, as Ctrl+click
// makes, copies nothing: pasting its copy would empty the cells between.

// The texts of the block Copy takes, row by row. nullopt when the selection holds no valid cell
// or is not one block.
using CopiedBlock = std::vector<std::vector<std::u16string>>;
std::optional<CopiedBlock> copiedBlock(const RecordTable &table, std::span<const Cell> selection);

// The Copy command on one grid's table: the block's texts, TAB between cells, CR LF between rows,
// no line break after the last. nullopt when the selection holds no valid cell or is not one
// block, so there is nothing to copy.
std::optional<std::u16string> copyCells(const RecordTable &table, std::span<const Cell> selection);

// Why Copy copies nothing from a selection with gaps, for the status bar: "Copy takes one block
// of cells: the selection leaves out 22 of the 24 cells from Macros row 1, "Label" to row 3,
// "Content", so nothing was copied." nullopt for one block or a selection without a valid cell.
std::optional<std::u16string> copyRefusal(TableId table, std::span<const Cell> selection);

} // namespace OstrelMacroTextMessageUtility
