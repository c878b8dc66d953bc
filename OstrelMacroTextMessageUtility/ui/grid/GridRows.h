#pragma once

class QTableView;

namespace OstrelMacroTextMessageUtility {

// Rows, headers, selection, edit triggers and a style whose lines read as every view of a record
// table has them: the grid and the view over its frozen columns alike.
void setUpGridRows(QTableView &view);

} // namespace OstrelMacroTextMessageUtility
