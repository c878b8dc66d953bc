#pragma once

#include "model/Cell.h"
#include "model/CellRect.h"

#include <vector>

class QAbstractItemView;

namespace OstrelMacroTextMessageUtility {

// Makes the block the grid's only selection with its top-left cell current, and scrolls that
// cell into view.
void selectBlock(QAbstractItemView &grid, CellRect cells);

// The grid's selected cells, in the order the selection holds them.
std::vector<Cell> selectedCells(const QAbstractItemView &grid);

} // namespace OstrelMacroTextMessageUtility
