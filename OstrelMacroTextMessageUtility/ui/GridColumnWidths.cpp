#include "GridColumnWidths.h"

#include "GridDesign.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QStyle>
#include <QTableView>

#include <algorithm>
#include <cmath>

namespace OstrelMacroTextMessageUtility::GridColumnWidths {

namespace {

constexpr double kDesignFontWidth = 8.0;

} // namespace

double fontScale(const QFont &font)
{
    // Measuring the letters costs more than the rest of a grid's column set-up, and every column
    // of both grids asks with the same font: the last answer is kept.
    static QString measuredFont;
    static double measuredScale = 1.0;
    if (const QString key = font.key(); key != measuredFont) {
        const QString letters
            = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
        const double average = QFontMetricsF(font).horizontalAdvance(letters) / letters.size();
        measuredScale = std::max(1.0, average / kDesignFontWidth);
        measuredFont = key;
    }
    return measuredScale;
}

int columnWidth(const QTableView &grid, int column)
{
    const int design = GridDesign::columns[std::size_t(column)].width;
    int width = int(std::lround(design * fontScale(grid.font())));
    // The header's own measure of its caption, margins included.
    width = std::max(width, grid.horizontalHeader()->sectionSizeHint(column));
    if (isFlagColumn(Column(column))) {
        const int box = grid.style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &grid);
        const int margin = grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid);
        width = std::max(width, box + 4 * (margin + 1));
    }
    return width;
}

} // namespace OstrelMacroTextMessageUtility::GridColumnWidths
