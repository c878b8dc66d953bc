#pragma once

#include "CellSelection.h"
#include "model/RecordTable.h"

#include <optional>
#include <span>
#include <string>

namespace OstrelMacroTextMessageUtility {

// The block Copy puts on the clipboard, as an HTML table for spreadsheets: the same rectangle and
// cell texts as copyCells, one <tr> per row and one <td> per column, every character that HTML
// reads as markup escaped, and every cell marked as text so that a spreadsheet takes a leading
// quote, "=", "+", zeros or "1/2" as written rather than as a quote, formula, number or date.
// nullopt exactly when copyCells gives nullopt.
std::optional<std::u16string> copyCellsAsHtml(const RecordTable &table,
                                              std::span<const Cell> selection);

} // namespace OstrelMacroTextMessageUtility
