#include "GridSelection.h"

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
    selection->setCurrentIndex(topLeft, QItemSelectionModel::NoUpdate);
    selection->select(QItemSelection(topLeft, bottomRight), QItemSelectionModel::ClearAndSelect);
    grid.scrollTo(topLeft);
}

void showChangedCells(const QList<TableArea> &changed,
                      std::initializer_list<QAbstractItemView *> grids)
{
    for (QAbstractItemView *grid : grids) {
        const auto *model = qobject_cast<const RecordTableModel *>(grid->model());
        const auto area = std::find_if(changed.cbegin(), changed.cend(), [model](const auto &a) {
            return model && model->table().id() == a.table;
        });
        if (area != changed.cend())
            selectBlock(*grid, area->cells);
        else
            grid->clearSelection();
    }
}

} // namespace OstrelMacroTextMessageUtility
