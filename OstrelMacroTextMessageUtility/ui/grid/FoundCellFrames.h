#pragma once

#include "model/Cell.h"

#include <vector>

class QTableView;

namespace OstrelMacroTextMessageUtility {

// Draws Find's matches over a grid's cells: a frame inside each found cell that the view shows,
// so that the cell's own tint, sign and selection stay visible within it.
void drawFoundCellFrames(QTableView &view, const std::vector<Cell> &cells);

} // namespace OstrelMacroTextMessageUtility
