/*
 * Keeps the cell selection in at most one of the window's two record grids. The constructor
 * watches every application focus change, so whichever grid gains the focus (through its own
 * widgets or its frozen overlay) clears the other grid's selection. Commands select a block in one
 * grid and then ask CellInSight to bring that grid's current cell into the window's view. Undo and
 * Redo may leave selections in both grids, so showChanged ends by calling settle, which keeps one
 * and moves the focus to it.
 */
#include "TwoGridSelection.h"

#include "CellInSight.h"
#include "GridSelection.h"
#include "RecordGridView.h"

#include <QApplication>

#include <algorithm>

namespace OstrelMacroTextMessageUtility {

TwoGridSelection::TwoGridSelection(RecordGridView *macros, RecordGridView *textMessages,
                                   CellInSight *inSight)
    : m_macros(macros), m_textMessages(textMessages), m_inSight(inSight)
{
    // gridOf walks up the parent chain, so focus moving into an editor or the frozen overlay
    // counts as its grid; focus moving outside both grids, such as to the find bar, clears
    // nothing.
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *now) { followFocus(now); });
}

RecordGridView *TwoGridSelection::grid(TableId table) const
{
    return table == TableId::Macros ? m_macros : m_textMessages;
}

TableId TwoGridSelection::tableOf(const RecordGridView *grid) const
{
    // Any pointer other than the macros grid, null included, counts as the text messages table.
    return grid == m_macros ? TableId::Macros : TableId::TextMessages;
}

RecordGridView *TwoGridSelection::other(const RecordGridView *grid) const
{
    // A null grid yields the macros grid.
    return grid == m_macros ? m_textMessages : m_macros;
}

RecordGridView *TwoGridSelection::gridOf(QWidget *widget) const
{
    for (; widget; widget = widget->parentWidget()) {
        if (widget == m_macros || widget == m_textMessages)
            return static_cast<RecordGridView *>(widget);
    }
    return nullptr;
}

RecordGridView *TwoGridSelection::focusedGrid() const
{
    return gridOf(QApplication::focusWidget());
}

RecordGridView *TwoGridSelection::targetGrid() const
{
    // The focused grid wins only while it holds a selection; otherwise the macros grid is checked
    // before the text messages grid.
    if (RecordGridView *grid = focusedGrid(); grid && grid->selectionModel()->hasSelection())
        return grid;
    for (RecordGridView *grid : {m_macros, m_textMessages}) {
        if (grid->selectionModel()->hasSelection())
            return grid;
    }
    return nullptr;
}

void TwoGridSelection::followFocus(QWidget *now)
{
    if (RecordGridView *grid = gridOf(now))
        other(grid)->clearSelection();
}

void TwoGridSelection::clickedIn(RecordGridView *grid)
{
    other(grid)->clearSelection();
}

void TwoGridSelection::selectFirstCell()
{
    m_textMessages->clearSelection();
    // A one-cell block at row 0 in the "Label" column.
    selectBlock(*m_macros, {{0, int(Column::Label)}, {0, int(Column::Label)}});
    // The keyboard is where the selection is.
    if (focusedGrid() == m_textMessages)
        m_macros->setFocus(Qt::OtherFocusReason);
    m_inSight->showCurrentCell(m_macros);
}

void TwoGridSelection::selectCurrentCell()
{
    RecordGridView *grid = focusedGrid();
    // With the focus outside both grids, or nowhere, the macros grid is the one that selects.
    if (!grid)
        grid = m_macros;
    other(grid)->clearSelection();
    const QModelIndex current = grid->currentIndex();
    // An invalid current index leaves this grid with no selection, while the other grid has
    // already been cleared.
    if (current.isValid())
        grid->selectionModel()->select(current, QItemSelectionModel::ClearAndSelect);
    m_inSight->showCurrentCell(grid);
}

void TwoGridSelection::showWritten(RecordGridView *grid, CellRect block)
{
    selectBlock(*grid, block);
    m_inSight->showCurrentCell(grid);
}

void TwoGridSelection::goTo(TableId table, Cell cell)
{
    RecordGridView *target = grid(table);
    other(target)->clearSelection();
    selectBlock(*target, {cell, cell});
    // When the target already has the focus, no focus change fires, so the explicit clear above is
    // what removes the other grid's selection.
    target->setFocus(Qt::OtherFocusReason);
    // The grids sit in the scrolled window: the cell comes into view there too.
    m_inSight->showCurrentCell(target);
}

void TwoGridSelection::show(TableId table, Cell cell)
{
    RecordGridView *target = grid(table);
    other(target)->clearSelection();
    selectBlock(*target, {cell, cell});
    m_inSight->showCurrentCell(target);
}

void TwoGridSelection::showChanged(const QList<TableArea> &changed)
{
    for (RecordGridView *shown : {m_macros, m_textMessages}) {
        // Only the first area listed for each table is selected; any later area for the same table
        // is ignored.
        const auto area = std::find_if(changed.cbegin(), changed.cend(), [&](const TableArea &a) {
            return a.table == tableOf(shown);
        });
        if (area != changed.cend())
            selectBlock(*shown, area->cells);
        else
            shown->clearSelection();
    }
    // At this point both grids may hold selections.
    settle();
    // Passes null when neither grid holds a selection.
    m_inSight->showCurrentCell(targetGrid());
}

void TwoGridSelection::settle()
{
    // For example, an Undo that changed cells in both tables while the text messages grid has the
    // focus keeps that grid's selection and clears the macros grid's.
    RecordGridView *keeper = targetGrid();
    if (!keeper)
        return;
    other(keeper)->clearSelection();
    if (focusedGrid() != keeper)
        keeper->setFocus(Qt::OtherFocusReason);
}

} // namespace OstrelMacroTextMessageUtility
