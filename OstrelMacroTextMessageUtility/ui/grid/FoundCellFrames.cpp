#include "FoundCellFrames.h"

#include "document/MarkTints.h"

#include <QPainter>
#include <QTableView>

#include <algorithm>

namespace OstrelMacroTextMessageUtility {

void drawFoundCellFrames(QTableView &view, const std::vector<Cell> &cells)
{
    const QAbstractItemModel *model = view.model();
    if (!model || cells.empty())
        return;
    QPainter painter(view.viewport());
    // Two pixels at the design's size, more with a larger font: as plain as the grid's text.
    const int width = std::max(2, view.fontMetrics().height() / 8);
    const QColor colour = foundCellFrame(view.palette());
    const QRect shown = view.viewport()->rect();
    for (const Cell cell : cells) {
        if (view.isColumnHidden(cell.column))
            continue;
        const QRect rect = view.visualRect(model->index(cell.row, cell.column));
        if (rect.width() <= 2 * width || rect.height() <= 2 * width || !rect.intersects(shown))
            continue;
        // Along the inside of the cell's edges, clear of the grid lines.
        painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), width), colour);
        painter.fillRect(QRect(rect.left(), rect.bottom() - width + 1, rect.width(), width),
                         colour);
        painter.fillRect(QRect(rect.left(), rect.top(), width, rect.height()), colour);
        painter.fillRect(QRect(rect.right() - width + 1, rect.top(), width, rect.height()), colour);
    }
}

} // namespace OstrelMacroTextMessageUtility
