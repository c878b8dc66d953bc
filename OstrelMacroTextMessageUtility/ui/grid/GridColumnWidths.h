#pragma once

class QFont;
class QTableView;

// The grids' column widths follow the font, as the design's layout does: it is drawn for a font
// 8 units wide, and a wider font widens every column by as much. At the design font (or a
// narrower one) the design widths hold.
namespace OstrelMacroTextMessageUtility::GridColumnWidths {

// How much wider the font is than the design's 8 units: the average width of the letters a-z
// and A-Z over 8, never below 1 (FontScale's x).
double fontScale(const QFont &font);

// The design width of the column scaled by the grid's font, and never narrower than its header
// caption or a check box needs.
int columnWidth(const QTableView &grid, int column);

} // namespace OstrelMacroTextMessageUtility::GridColumnWidths
