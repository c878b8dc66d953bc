#pragma once

#include "document/TableArea.h"

#include <QList>

#include <initializer_list>

class QAbstractItemView;

namespace OstrelMacroTextMessageUtility {

// Makes the block the grid's only selection with its top-left cell current, and scrolls that
// cell into view.
void selectBlock(QAbstractItemView &grid, CellRect cells);

// Selects, in each grid, the cells a step changed; a grid whose table it left alone loses its
// selection, so that Copy and Paste then act on what the user sees selected.
void showChangedCells(const QList<TableArea> &changed,
                      std::initializer_list<QAbstractItemView *> grids);

} // namespace OstrelMacroTextMessageUtility
