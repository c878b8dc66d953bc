/*
 * Computes a grid column's width as the design width scaled by the grid's font. It is then
 * widened, if needed, to the header's own size hint for the caption and, for flag columns, to fit
 * a check box with its focus margins.
 */
#include "GridColumnWidths.h"

#include "GridDesign.h"
#include "ui/desktop/FontScale.h"

#include <QHeaderView>
#include <QStyle>
#include <QTableView>

#include <algorithm>

namespace OstrelMacroTextMessageUtility::GridColumnWidths {

double fontScale(const QFont &font)
{
    return FontScale::of(font).x;
}

int columnWidth(const QTableView &grid, int column)
{
    const int design = GridDesign::columns[std::size_t(column)].width;
    int width = FontScale::of(grid.font()).width(design);
    // The header's own measure of its caption, margins included.
    width = std::max(width, grid.horizontalHeader()->sectionSizeHint(column));
    if (isFlagColumn(Column(column))) {
        const int box = grid.style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &grid);
        const int margin = grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid);
        // The box plus a focus margin and one pixel on each side, twice over: a 13-pixel box with
        // 1-pixel margins needs 13 + 4 × 2 = 21.
        width = std::max(width, box + 4 * (margin + 1));
    }
    return width;
}

} // namespace OstrelMacroTextMessageUtility::GridColumnWidths
