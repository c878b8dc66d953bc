#pragma once

#include "model/Cell.h"
#include "model/RecordTable.h"

#include <memory>
#include <vector>

class QMimeData;

namespace OstrelMacroTextMessageUtility {

// What Copy puts on the clipboard for cells of one table: their text, which every program takes,
// and an HTML table, which spreadsheets take cell for cell, as text. Null when the cells hold
// nothing to copy.
std::unique_ptr<QMimeData> copiedCells(const RecordTable &table, const std::vector<Cell> &cells);

} // namespace OstrelMacroTextMessageUtility
