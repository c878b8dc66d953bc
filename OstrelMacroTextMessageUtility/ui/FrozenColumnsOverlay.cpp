#include "FrozenColumnsOverlay.h"

#include "RecordGridView.h"

namespace OstrelMacroTextMessageUtility {

FrozenColumnsOverlay::FrozenColumnsOverlay(RecordGridView *grid)
    : QTableView(grid), m_grid(grid) { }

void FrozenColumnsOverlay::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    const bool moveOn = hint == QAbstractItemDelegate::EditNextItem
        || hint == QAbstractItemDelegate::EditPreviousItem;
    const bool hadFocus = editor && editor->hasFocus();
    // This view cannot move through the grid's other columns: the grid does that.
    QTableView::closeEditor(editor, moveOn ? QAbstractItemDelegate::NoHint : hint);
    if (hadFocus || moveOn)
        m_grid->setFocus();
    if (moveOn)
        m_grid->continueEditing(hint);
}

} // namespace OstrelMacroTextMessageUtility
