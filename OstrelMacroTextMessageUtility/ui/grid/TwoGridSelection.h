#pragma once

#include "document/TableArea.h"

#include <QList>
#include <QObject>

class QWidget;

namespace OstrelMacroTextMessageUtility {

class CellInSight;
class RecordGridView;

// The selection across the window's two grids: one grid holds it, the one the user is in. A grid
// that takes the keyboard focus, by whatever means, or a click, clears the other grid's
// selection; a command that selects cells selects them in one grid and shows them.
class TwoGridSelection : public QObject
{
    Q_OBJECT

public:
    // inSight: what keeps the cell worked on in the window's view.
    TwoGridSelection(RecordGridView *macros, RecordGridView *textMessages, CellInSight *inSight);

    RecordGridView *grid(TableId table) const;
    TableId tableOf(const RecordGridView *grid) const;
    // The grid that has the keyboard focus, its editors and frozen columns included.
    RecordGridView *focusedGrid() const;
    // The grid that Copy and Paste work on: the focused one if it holds a selection, else the
    // first that holds one; none when neither does.
    RecordGridView *targetGrid() const;

    // A click in the grid: the other one loses its selection.
    void clickedIn(RecordGridView *grid);
    // Macro 1's "Label", the first cell a user can edit, becomes the current and selected cell, in
    // view and with the keyboard focus if the other grid had it.
    void selectFirstCell();
    // After Open: the focused grid (else the macros grid) selects its current cell, alone.
    void selectCurrentCell();
    // Pasted cells: the block written becomes the grid's selection, so the user sees what changed.
    void showWritten(RecordGridView *grid, CellRect block);
    // Next Problem: the cell becomes current and the only one selected, with the keyboard focus.
    void goTo(TableId table, Cell cell);
    // Find: the cell becomes current and the only one selected, in view; the keyboard stays
    // where it is (in the find bar).
    void show(TableId table, Cell cell);
    // After Undo or Redo: each grid selects the cells the step changed in its table (a grid whose
    // table it left alone loses its selection), then only the focused grid (or else the first one
    // holding a selection) keeps them.
    void showChanged(const QList<TableArea> &changed);

private:
    RecordGridView *other(const RecordGridView *grid) const;
    // The grid a widget belongs to (its editors and frozen columns included), if any.
    RecordGridView *gridOf(QWidget *widget) const;
    void followFocus(QWidget *now);
    void settle();

    RecordGridView *m_macros;
    RecordGridView *m_textMessages;
    CellInSight *m_inSight;
};

} // namespace OstrelMacroTextMessageUtility
