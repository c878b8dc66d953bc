#pragma once

#include "model/CellRect.h"

#include <initializer_list>

class QAbstractItemView;

namespace OstrelMacroTextMessageUtility {

class DocumentStep;

// Makes the block the grid's only selection with its top-left cell current, and scrolls that
// cell into view.
void selectBlock(QAbstractItemView &grid, CellRect cells);

// Selects, in each grid, the cells the step changed; a grid whose table it left alone loses its
// selection, so that Copy and Paste then act on what the user sees selected.
void showChangedCells(const DocumentStep &step, std::initializer_list<QAbstractItemView *> grids);

} // namespace OstrelMacroTextMessageUtility
