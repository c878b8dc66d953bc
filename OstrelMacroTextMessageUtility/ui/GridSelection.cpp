/*
 * Turns a cell block or an undo step's changed areas into each grid's selection, current cell and
 * scroll position.
 */
#include "GridSelection.h"

#include "document/DocumentStep.h"
#include "document/RecordTableModel.h"

#include <QAbstractItemView>

#include <algorithm>

namespace OstrelMacroTextMessageUtility {

void selectBlock(QAbstractItemView &grid, CellRect cells)
{
    const QAbstractItemModel *model = grid.model();
    const QModelIndex topLeft = model->index(cells.topLeft.row, cells.topLeft.column);
    const QModelIndex bottomRight = model->index(cells.bottomRight.row, cells.bottomRight.column);
    QItemSelectionModel *selection = grid.selectionModel();
    // NoUpdate makes the top-left cell current without touching the selection, and the next call
    // then replaces the whole selection with the block.
    selection->setCurrentIndex(topLeft, QItemSelectionModel::NoUpdate);
    selection->select(QItemSelection(topLeft, bottomRight), QItemSelectionModel::ClearAndSelect);
    grid.scrollTo(topLeft);
}

void showChangedCells(const DocumentStep &step, std::initializer_list<QAbstractItemView *> grids)
{
    const QList<DocumentStep::Area> areas = step.changedAreas();
    for (QAbstractItemView *grid : grids) {
        // Areas are matched to grids by model pointer; when one step changed several areas of the
        // same table, only the first one is selected.
        const auto area = std::find_if(areas.cbegin(), areas.cend(), [grid](const auto &a) {
            return static_cast<const QAbstractItemModel *>(a.model) == grid->model();
        });
        if (area != areas.cend())
            selectBlock(*grid, area->cells);
        else
            grid->clearSelection();
    }
}

} // namespace OstrelMacroTextMessageUtility
