#pragma once

#include <QAbstractItemDelegate>
#include <QList>
#include <QTableView>

namespace OstrelMacroTextMessageUtility {

// The view laid over a grid's frozen columns ("Number" and "Label") once the grid, or the window
// holding it, scrolls sideways. It shares the grid's model and selection model, shows only the
// frozen columns at the grid's widths, follows the grid's rows and size, and never takes the
// keyboard focus itself: the grid keeps it, the frozen cells show it, and edits of frozen cells
// open here, where the user sees them. It alone knows how the frozen columns are drawn: where they
// lie in the grid, how far they are moved to stay in the window's view, and their focus.
class FrozenColumnsOverlay : public QTableView
{
    Q_OBJECT

public:
    explicit FrozenColumnsOverlay(QTableView *grid);

    // The width the grid's frozen columns take, and where they start in the grid when the window
    // shows the whole grid: right of the frame and the row header.
    static int widthIn(const QTableView &grid);
    static int leftIn(const QTableView &grid);
    // How far right of leftIn the frozen columns are drawn while the window hides the grid's left
    // `hiddenLeft` pixels: as far as keeps them at the window's left edge, within the grid.
    static int shiftIn(const QTableView &grid, int hiddenLeft);
    // How far right of the frozen columns drawn `shift` pixels right of their place the overlay
    // reaches to cover the rest of a column they half hide, so that no strip of it shows beside
    // them; 0 when they meet a column's edge, or the column they cut is the last one.
    static int coverIn(const QTableView &grid, int shift);

    int shift() const { return m_shift; }
    void setShift(int pixels);

    // Edits a frozen cell for the grid; a key typed while a click waits for a double click edits
    // the cell at once.
    bool editFrozen(const QModelIndex &index, EditTrigger trigger, QEvent *event);
    // Stores what an open editor holds and closes it.
    void commitTyping();

    // The grid's model or selection model changed: show the new one.
    void attachModel();
    // The grid's frozen columns changed width, or its model its columns.
    void syncColumns();
    // Lies over the grid's frozen columns, from the header down to the last shown row, moved right
    // by the shift, and over the rest of a column they half hide.
    void fitToGrid();

signals:
    // An open editor was asked to paste a block of cells at its cell; it has closed unstored.
    void blockPasteRequested(const QModelIndex &index);
    // Enter (or Shift+Enter: up) stored an edit and closed its editor.
    void editEnded(bool up);
    // Tab or Shift+Tab left a frozen cell's editor: the grid moves on as Tab would.
    void tabbedOut(QAbstractItemDelegate::EndEditHint hint);

protected:
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QTableView *m_grid;
    int m_shift = 0;
    QList<QMetaObject::Connection> m_modelConnections;
};

} // namespace OstrelMacroTextMessageUtility
