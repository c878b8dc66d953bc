/*
 * Translates between the view's selection model and the document's cell coordinates: selectBlock
 * writes a rectangle into it, and selectedCells reads back each selected index as a row and
 * column.
 */
#include "GridSelection.h"

#include <QAbstractItemView>

namespace OstrelMacroTextMessageUtility {

void selectBlock(QAbstractItemView &grid, CellRect cells)
{
    const QAbstractItemModel *model = grid.model();
    const QModelIndex topLeft = model->index(cells.topLeft.row, cells.topLeft.column);
    const QModelIndex bottomRight = model->index(cells.bottomRight.row, cells.bottomRight.column);
    QItemSelectionModel *selection = grid.selectionModel();
    // NoUpdate moves the current cell without touching the selection, so only the ClearAndSelect
    // that follows decides what is selected.
    selection->setCurrentIndex(topLeft, QItemSelectionModel::NoUpdate);
    selection->select(QItemSelection(topLeft, bottomRight), QItemSelectionModel::ClearAndSelect);
    grid.scrollTo(topLeft);
}

std::vector<Cell> selectedCells(const QAbstractItemView &grid)
{
    std::vector<Cell> cells;
    const QModelIndexList selected = grid.selectionModel()->selectedIndexes();
    cells.reserve(std::size_t(selected.size()));
    for (const QModelIndex &index : selected)
        cells.push_back({index.row(), index.column()});
    return cells;
}

} // namespace OstrelMacroTextMessageUtility
