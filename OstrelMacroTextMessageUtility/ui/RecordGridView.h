#pragma once

#include <QAbstractItemDelegate>
#include <QTableView>

#include <optional>

namespace OstrelMacroTextMessageUtility {

class FrozenColumnsOverlay;

// One editing grid of a record table: cells selected one by one in any set, fixed rows, the first
// two columns ("Number" and "Label") frozen when the grid scrolls sideways, Tab moving from cell
// to cell and out of the grid after the last one, and Ctrl+C / Ctrl+V left to the window's menu.
//
// The frozen columns are a second table view laid over the grid's left edge that shares its model
// and selection model. Until the grid first scrolls sideways the grid shows those columns in place
// itself, so the overlay is only built then: at its design width a grid never scrolls sideways, and
// the window opens faster without a second view per grid. Everything that could let the two views
// drift apart is handled here: hidden columns after a model reset, edits of a frozen cell started
// from the grid or open when the overlay appears, and keyboard moves that would leave the current
// cell under the overlay.
//
// The keyboard works as in a spreadsheet: every move selects the cell it goes to, Shift extends the
// selection from the anchor, Enter and Shift+Enter move down and up (after storing an edit), and
// Delete or Backspace asks for the selected cells to be cleared.
class RecordGridView : public QTableView
{
    Q_OBJECT

public:
    static constexpr int frozenColumnCount = 2;

    explicit RecordGridView(QWidget *parent = nullptr);

    using QTableView::edit;

    void setModel(QAbstractItemModel *model) override;
    void setSelectionModel(QItemSelectionModel *selectionModel) override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;

    // The overlay that shows the frozen columns; null until the grid first scrolls sideways.
    QTableView *frozenColumnsView() const;

signals:
    // A mouse button went down anywhere in the grid: cells, headers or frozen columns.
    void mouseClicked();
    // An open editor was asked to paste a block of cells at its cell; it has closed unstored.
    void blockPasteRequested(const QModelIndex &index);
    // Delete or Backspace with no editor open: the selected cells are to be cleared.
    void clearRequested();

protected:
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void updateGeometries() override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    friend class FrozenColumnsOverlay;

    // Tab or Shift+Tab left a frozen cell's editor: move on from the grid as Tab would.
    void continueEditing(QAbstractItemDelegate::EndEditHint hint);
    void showFrozenColumnsOverlay();
    void moveFrozenEditorIntoOverlay();
    void attachModelToOverlay();
    void syncFrozenColumns();
    void updateFrozenGeometry();
    int frozenWidth() const;
    bool atEdgeCell(bool next) const;
    void watchDelegate(QAbstractItemDelegate *delegate);
    static std::optional<CursorAction> navigationOf(int key);
    // Makes the cell current and the only one selected, or with extend the block from the anchor
    // to it.
    void moveTo(const QModelIndex &cell, bool extend);
    void moveAfterEnter(bool up);

    FrozenColumnsOverlay *m_frozen = nullptr;
    QList<QMetaObject::Connection> m_modelConnections;
    // Where Shift+move extends from: the last cell made current other than by extending.
    QPersistentModelIndex m_anchor;
    bool m_extending = false;
};

} // namespace OstrelMacroTextMessageUtility
