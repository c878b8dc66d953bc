#pragma once

#include "GridDesign.h"
#include "model/Cell.h"

#include <QAbstractItemDelegate>
#include <QTableView>

#include <optional>
#include <vector>

namespace OstrelMacroTextMessageUtility {

class FrozenColumnsOverlay;

// One editing grid of a record table: cells selected one by one in any set, fixed rows, columns
// as the design sets them, the first two columns ("Number" and "Label") frozen when the grid
// scrolls sideways, Tab moving from cell to cell and out of the grid after the last one, and
// Ctrl+C / Ctrl+V left to the window's menu.
//
// The frozen columns are a FrozenColumnsOverlay laid over the grid's left edge. Until the grid
// first scrolls sideways, or the window that holds it scrolls its frozen columns out of view, the
// grid shows those columns in place itself, so the overlay is only built then: at its design
// width a grid never scrolls sideways, and the window opens faster without a second view per
// grid. While the window hides the grid's left columns, the overlay moves right by as much, so
// "Number" and "Label" stay at the window's left edge. The grid sends edits of frozen cells to the
// overlay, moves an editor open on a frozen cell into it when it appears, and keeps the current
// cell clear of it.
//
// The keyboard works as in a spreadsheet: every move selects the cell it goes to (also a move that
// cannot go further, such as Ctrl+Home on the first cell), Shift extends the selection from the
// anchor, Enter and Shift+Enter move down and up (after storing an edit),
// Delete or Backspace asks for the selected cells to be cleared, and any other typed key goes into
// the current cell, even while a click waits to see whether it becomes a double click.
class RecordGridView : public QTableView
{
    Q_OBJECT

public:
    static constexpr int frozenColumnCount = GridDesign::frozenColumnCount;

    explicit RecordGridView(QWidget *parent = nullptr);

    using QTableView::edit;

    // The model's columns take the design's widths and resizability.
    void setModel(QAbstractItemModel *model) override;
    void setSelectionModel(QItemSelectionModel *selectionModel) override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    // Typing never jumps to a row by its first letters: it goes into the current cell, and on
    // "Number" the status bar says that the column cannot be changed.
    void keyboardSearch(const QString &search) override;

    // The overlay that shows the frozen columns; null until the grid first scrolls sideways.
    QTableView *frozenColumnsView() const;
    // The width the frozen columns take.
    int frozenWidth() const;
    // Where the frozen columns start in the grid when the window shows the whole grid: right of the
    // frame and the row header.
    int frozenLeft() const;
    // How far right of frozenLeft the frozen columns are drawn to stay in the window's view.
    int frozenShift() const;
    // The window shows the grid with its left `pixels` scrolled out of view.
    void setHiddenLeft(int pixels);
    // The width that shows every column without scrolling sideways.
    int fullWidth() const;

    // Stores what an open cell editor holds, as its own step, and closes it; nothing when no
    // editor is open.
    void commitTyping();
    // Find's matches in this grid, each drawn with a frame over its tint; none when empty. What
    // the view shows only: the document does not change.
    void setFoundCells(std::vector<Cell> cells);
    const std::vector<Cell> &foundCells() const { return m_found; }

    // Enter stored an edit: the cell below (above with up) becomes current and selected.
    void moveAfterEnter(bool up);
    // Tab or Shift+Tab left a frozen cell's editor: move on from the grid as Tab would.
    void continueEditing(QAbstractItemDelegate::EndEditHint hint);

signals:
    // A mouse button went down anywhere in the grid: cells, headers or frozen columns.
    void mouseClicked();
    // An open editor was asked to paste a block of cells at its cell; it has closed unstored.
    void blockPasteRequested(const QModelIndex &index);
    // Delete or Backspace with no editor open: the selected cells are to be cleared.
    void clearRequested();
    // A key moved the current cell, or tried to at the grid's edge: the window shows the cell.
    void moved();

protected:
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    bool event(QEvent *event) override;
    // The focused cell is the selected one: a grid entered with Tab or Ctrl+Tab lands on the
    // "Label" of its current row, and a grid that takes the focus otherwise with nothing selected
    // selects its current cell.
    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void updateGeometries() override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    void setUpColumns();
    void showFrozenColumnsOverlay();
    // Keeps the frozen columns in the window's view after the window or the grid changed.
    void pinFrozenColumns();
    void moveFrozenEditorIntoOverlay();
    bool atEdgeCell(bool next) const;
    // Tab past the last cell, Ctrl+Tab: the keyboard moves on to the window's next control.
    bool leaveGrid(bool next);
    // Connects a column's own delegate to the grid's paste and Enter handling, once.
    void watchDelegate(QAbstractItemDelegate *delegate);
    static std::optional<CursorAction> navigationOf(int key);
    // Makes the cell current and the only one selected, or with extend the block from the anchor
    // to it.
    void moveTo(const QModelIndex &cell, bool extend);

    FrozenColumnsOverlay *m_frozen = nullptr;
    int m_hiddenLeft = 0;
    // Where Shift+move extends from: the last cell made current other than by extending.
    QPersistentModelIndex m_anchor;
    bool m_extending = false;
    std::vector<Cell> m_found;
};

} // namespace OstrelMacroTextMessageUtility
