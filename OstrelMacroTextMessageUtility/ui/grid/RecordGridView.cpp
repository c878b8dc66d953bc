#include "RecordGridView.h"

#include "FoundCellFrames.h"
#include "FrozenColumnsOverlay.h"
#include "GridColumnWidths.h"
#include "GridItemDelegate.h"
#include "GridRows.h"
#include "model/Record.h"
#include "ui/desktop/FontScale.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>

#include <algorithm>
#include <optional>

namespace OstrelMacroTextMessageUtility {

namespace {

bool isMenuKey(const QKeyEvent *key)
{
    return key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Paste);
}

bool isPlainLeftClick(const QEvent *event)
{
    if (!event || event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto *mouse = static_cast<const QMouseEvent *>(event);
    return mouse->button() == Qt::LeftButton && mouse->modifiers() == Qt::NoModifier;
}

} // namespace

RecordGridView::RecordGridView(QWidget *parent) : QTableView(parent)
{
    setUpGridRows(*this);
    setTabKeyNavigation(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    verticalHeader()->setFixedWidth(FontScale::of(font()).width(GridDesign::rowHeaderWidth));
    auto *delegate = new GridItemDelegate(this);
    setItemDelegate(delegate);
    connect(delegate, &GridItemDelegate::blockPasteRequested, this,
            &RecordGridView::blockPasteRequested);
    connect(delegate, &GridItemDelegate::editEnded, this, &RecordGridView::moveAfterEnter);

    connect(horizontalScrollBar(), &QAbstractSlider::valueChanged, this, [this](int value) {
        if (value != 0 && !m_frozen)
            showFrozenColumnsOverlay();
    });

    for (QWidget *area : {viewport(), horizontalHeader()->viewport(), verticalHeader()->viewport()})
        area->installEventFilter(this);
    if (auto *corner = findChild<QAbstractButton *>())
        corner->installEventFilter(this);
}

void RecordGridView::setFoundCells(std::vector<Cell> cells)
{
    if (cells == m_found)
        return;
    m_found = std::move(cells);
    viewport()->update();
    if (m_frozen)
        m_frozen->viewport()->update();
}

void RecordGridView::paintEvent(QPaintEvent *event)
{
    QTableView::paintEvent(event);
    drawFoundCellFrames(*this, m_found);
}

void RecordGridView::showFrozenColumnsOverlay()
{
    m_frozen = new FrozenColumnsOverlay(this);
    connect(m_frozen, &FrozenColumnsOverlay::blockPasteRequested, this,
            &RecordGridView::blockPasteRequested);
    connect(m_frozen, &FrozenColumnsOverlay::editEnded, this, &RecordGridView::moveAfterEnter);
    connect(m_frozen, &FrozenColumnsOverlay::tabbedOut, this, &RecordGridView::continueEditing);
    m_frozen->show();
    moveFrozenEditorIntoOverlay();
}

void RecordGridView::moveFrozenEditorIntoOverlay()
{
    // An editor the grid opened on a frozen cell would now slide under the overlay: the edit goes
    // on in the overlay, with what was typed so far and nothing stored yet.
    const QModelIndex current = currentIndex();
    if (state() != EditingState || current.column() >= frozenColumnCount)
        return;
    auto *typing = qobject_cast<QLineEdit *>(indexWidget(current));
    if (!typing)
        return;
    const QString text = typing->text();
    const int cursor = typing->cursorPosition();
    const bool hadFocus = typing->hasFocus();
    QTableView::closeEditor(typing, QAbstractItemDelegate::NoHint);
    if (!m_frozen->editFrozen(current, AllEditTriggers, nullptr))
        return;
    if (auto *moved = qobject_cast<QLineEdit *>(m_frozen->indexWidget(current))) {
        moved->setText(text);
        moved->setCursorPosition(cursor);
        if (hadFocus)
            moved->setFocus();
    }
}

QTableView *RecordGridView::frozenColumnsView() const
{
    return m_frozen;
}

void RecordGridView::setModel(QAbstractItemModel *model)
{
    QTableView::setModel(model);
    setUpColumns();
    if (m_frozen)
        m_frozen->attachModel();
}

void RecordGridView::setUpColumns()
{
    if (!model() || model()->columnCount(rootIndex()) != kColumnCount)
        return;
    for (int column = 0; column < kColumnCount; ++column) {
        const GridDesign::ColumnDesign &design = GridDesign::columns[std::size_t(column)];
        horizontalHeader()->setSectionResizeMode(
            column, design.resizable ? QHeaderView::Interactive : QHeaderView::Fixed);
        setColumnWidth(column, GridColumnWidths::columnWidth(*this, column));
    }
}

void RecordGridView::setSelectionModel(QItemSelectionModel *selectionModel)
{
    QTableView::setSelectionModel(selectionModel);
    if (m_frozen && selectionModel && m_frozen->model() == selectionModel->model())
        m_frozen->setSelectionModel(selectionModel);
}

int RecordGridView::frozenLeft() const
{
    return FrozenColumnsOverlay::leftIn(*this);
}

int RecordGridView::frozenShift() const
{
    return m_frozen ? m_frozen->shift() : 0;
}

void RecordGridView::setHiddenLeft(int pixels)
{
    m_hiddenLeft = pixels;
    pinFrozenColumns();
}

void RecordGridView::pinFrozenColumns()
{
    const int shift = FrozenColumnsOverlay::shiftIn(*this, m_hiddenLeft);
    if (shift == frozenShift())
        return;
    if (!m_frozen)
        showFrozenColumnsOverlay();
    m_frozen->setShift(shift);
}

int RecordGridView::fullWidth() const
{
    int columns = 0;
    for (int column = 0; model() && column < model()->columnCount(rootIndex()); ++column)
        columns += isColumnHidden(column) ? 0 : columnWidth(column);
    const int rows = verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff
        ? 0
        : verticalScrollBar()->sizeHint().width();
    return frozenLeft() + columns + rows + frameWidth();
}

int RecordGridView::frozenWidth() const
{
    return FrozenColumnsOverlay::widthIn(*this);
}

void RecordGridView::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    pinFrozenColumns();
    if (m_frozen)
        m_frozen->fitToGrid();
}

void RecordGridView::updateGeometries()
{
    QTableView::updateGeometries();
    pinFrozenColumns();
    if (m_frozen)
        m_frozen->fitToGrid();
}

void RecordGridView::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    if (!index.isValid())
        return;
    QScrollBar *sideways = horizontalScrollBar();
    const int sidewaysBefore = sideways->value();
    QTableView::scrollTo(index, hint);
    if (index.column() < frozenColumnCount) {
        // A frozen cell is always in view: only the rows scroll.
        sideways->setValue(sidewaysBefore);
        return;
    }
    // Keep the cell clear of the overlay, not merely inside the viewport.
    const int hiddenBehind = frozenWidth() - visualRect(index).left();
    if (hiddenBehind > 0)
        sideways->setValue(sideways->value() - hiddenBehind);
}

bool RecordGridView::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    // Frozen cells are edited where the user sees them: in the overlay once there is one.
    if (m_frozen && index.isValid() && index.column() < frozenColumnCount)
        return m_frozen->editFrozen(index, trigger, event);
    // A click on a selected cell waits for a double click before it edits, and refuses keys
    // meanwhile: a key edits the cell at once instead (the view's "current changed" trigger, which
    // these views never edit on, ends the wait).
    if (trigger == AnyKeyPressed || trigger == EditKeyPressed)
        QTableView::edit(index, CurrentChanged, nullptr);

    // A column's own delegate (the "Key" pick list) ends its edits as the grid's does.
    if (index.isValid())
        watchDelegate(itemDelegateForIndex(index));
    const bool pickList = index.isValid() && index.column() == int(Column::Key);
    // A plain click on a "Key" cell opens its pick list at once.
    const bool clicked = pickList
        && (trigger == DoubleClicked
            || ((trigger == NoEditTriggers || trigger == SelectedClicked)
                && isPlainLeftClick(event)));
    if (!QTableView::edit(index, clicked ? AllEditTriggers : trigger, event))
        return false;
    if (clicked) {
        if (auto *combo = qobject_cast<QComboBox *>(indexWidget(index)))
            QMetaObject::invokeMethod(combo, &QComboBox::showPopup, Qt::QueuedConnection);
    }
    return true;
}

bool RecordGridView::event(QEvent *event)
{
    // The built-in copy takes only the current cell: let the window's Copy and Paste have the keys.
    if (event->type() == QEvent::ShortcutOverride && isMenuKey(static_cast<QKeyEvent *>(event))) {
        event->ignore();
        return false;
    }
    return QTableView::event(event);
}

void RecordGridView::keyPressEvent(QKeyEvent *event)
{
    if (isMenuKey(event)) {
        event->ignore();
        return;
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    // Ctrl+Tab and Ctrl+Shift+Tab leave the grid for the next or previous control.
    if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)
        && (modifiers & Qt::ControlModifier)) {
        const bool next = event->key() == Qt::Key_Tab && !(modifiers & Qt::ShiftModifier);
        leaveGrid(next);
        return;
    }
    const bool plain = modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier;
    if (state() != EditingState && plain
        && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        moveAfterEnter(modifiers == Qt::ShiftModifier);
        event->accept();
        return;
    }
    if (state() != EditingState && modifiers == Qt::NoModifier
        && (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace)) {
        emit clearRequested();
        event->accept();
        return;
    }
    const std::optional<CursorAction> action = navigationOf(event->key());
    if (action && !(modifiers & (Qt::AltModifier | Qt::MetaModifier)) && model()) {
        // Ctrl moves as far as the key goes, and still selects where it lands.
        const QModelIndex next = moveCursor(*action, modifiers);
        if (!next.isValid() || next == currentIndex()) {
            // Tab at either end leaves the grid; an arrow at the edge must not scroll the window,
            // and selects the cell it stays on, as any other move would.
            const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
            if (!tab && next.isValid()) {
                moveTo(next, modifiers & Qt::ShiftModifier);
                emit moved();
            }
            event->setAccepted(!tab);
            return;
        }
        if (QApplication::focusWidget() != this
            && QApplication::focusWidget() == indexWidget(currentIndex()))
            setFocus();
        // Shift+Tab is Backtab with Shift held: a move, not an extension.
        moveTo(next, (modifiers & Qt::ShiftModifier) && event->key() != Qt::Key_Backtab);
        emit moved();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void RecordGridView::focusInEvent(QFocusEvent *event)
{
    const bool hadCurrent = currentIndex().isValid();
    // The view makes its first cell, "Number", current when it has none.
    QTableView::focusInEvent(event);
    QItemSelectionModel *selection = selectionModel();
    const Qt::FocusReason reason = event->reason();
    // A click selects what it clicks by itself.
    if (selection && model() && reason != Qt::MouseFocusReason) {
        const QModelIndex current = currentIndex();
        const QModelIndex label
            = model()->index(current.isValid() ? current.row() : 0, int(Column::Label));
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) {
            moveTo(label, false);
        } else if (!selection->hasSelection()) {
            moveTo(hadCurrent ? current : label, false);
        } else if (!hadCurrent) {
            // Cells were selected before the grid ever had a current one: it starts where they do.
            QModelIndexList selected = selection->selectedIndexes();
            std::sort(selected.begin(), selected.end());
            selection->setCurrentIndex(selected.constFirst(), QItemSelectionModel::NoUpdate);
        }
    }
}

std::optional<QAbstractItemView::CursorAction> RecordGridView::navigationOf(int key)
{
    switch (key) {
    case Qt::Key_Up:
        return MoveUp;
    case Qt::Key_Down:
        return MoveDown;
    case Qt::Key_Left:
        return MoveLeft;
    case Qt::Key_Right:
        return MoveRight;
    case Qt::Key_Home:
        return MoveHome;
    case Qt::Key_End:
        return MoveEnd;
    case Qt::Key_PageUp:
        return MovePageUp;
    case Qt::Key_PageDown:
        return MovePageDown;
    case Qt::Key_Tab:
        return MoveNext;
    case Qt::Key_Backtab:
        return MovePrevious;
    default:
        return std::nullopt;
    }
}

void RecordGridView::moveTo(const QModelIndex &cell, bool extend)
{
    QItemSelectionModel *selection = selectionModel();
    if (!extend || !m_anchor.isValid() || m_anchor.model() != model()) {
        selection->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect);
        return;
    }
    const QModelIndex topLeft = model()->index(std::min(m_anchor.row(), cell.row()),
                                               std::min(m_anchor.column(), cell.column()));
    const QModelIndex bottomRight = model()->index(std::max(m_anchor.row(), cell.row()),
                                                   std::max(m_anchor.column(), cell.column()));
    m_extending = true;
    selection->setCurrentIndex(cell, QItemSelectionModel::NoUpdate);
    m_extending = false;
    selection->select(QItemSelection(topLeft, bottomRight), QItemSelectionModel::ClearAndSelect);
}

void RecordGridView::moveAfterEnter(bool up)
{
    const QModelIndex next = moveCursor(up ? MoveUp : MoveDown, Qt::NoModifier);
    if (!next.isValid())
        return;
    moveTo(next, false);
    emit moved();
}

void RecordGridView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    if (!m_extending)
        m_anchor = current;
}

void RecordGridView::watchDelegate(QAbstractItemDelegate *delegate)
{
    auto *cells = qobject_cast<GridItemDelegate *>(delegate);
    if (!cells)
        return;
    connect(cells, &GridItemDelegate::blockPasteRequested, this,
            &RecordGridView::blockPasteRequested, Qt::UniqueConnection);
    connect(cells, &GridItemDelegate::editEnded, this, &RecordGridView::moveAfterEnter,
            Qt::UniqueConnection);
}

bool RecordGridView::atEdgeCell(bool next) const
{
    const QModelIndex current = currentIndex();
    if (!model() || !current.isValid())
        return false;
    const int rows = model()->rowCount(rootIndex());
    const int columns = model()->columnCount(rootIndex());
    return next ? current.row() == rows - 1 && current.column() == columns - 1
                : current.row() == 0 && current.column() == 0;
}

bool RecordGridView::focusNextPrevChild(bool next)
{
    // Tab moves from cell to cell; after the last cell (or before the first) it leaves the grid.
    if (atEdgeCell(next))
        return leaveGrid(next);
    return QTableView::focusNextPrevChild(next);
}

bool RecordGridView::leaveGrid(bool next)
{
    // The next control in the window's tab order outside this grid. Asked of the window's scroll
    // area instead, the move would also scroll the window to the grid's own place; the window
    // shows the cell the keyboard lands on instead.
    QWidget *control = this;
    do {
        control = next ? control->nextInFocusChain() : control->previousInFocusChain();
        if (control == this)
            return false;
    } while (isAncestorOf(control) || !control->isVisibleTo(window()) || !control->isEnabled()
             || !(control->focusPolicy() & Qt::TabFocus) || control->window() != window());
    control->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void RecordGridView::continueEditing(QAbstractItemDelegate::EndEditHint hint)
{
    const QModelIndex next = moveCursor(
        hint == QAbstractItemDelegate::EditNextItem ? MoveNext : MovePrevious, Qt::NoModifier);
    if (!next.isValid())
        return;
    selectionModel()->setCurrentIndex(next, QItemSelectionModel::ClearAndSelect);
    if (next.flags() & Qt::ItemIsEditable)
        edit(next);
}

void RecordGridView::keyboardSearch(const QString &typed)
{
    // Typing never jumps to a row. On the read-only "Number" it is offered to the table, whose
    // refusal tells the user that the column cannot be changed instead of nothing happening.
    const QModelIndex current = currentIndex();
    if (model() && current.isValid() && current.column() == int(Column::Number))
        model()->setData(current, typed, Qt::EditRole);
}

void RecordGridView::commitTyping()
{
    if (m_frozen)
        m_frozen->commitTyping();
    if (state() != EditingState)
        return;
    if (QWidget *editor = indexWidget(currentIndex())) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

bool RecordGridView::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress)
        emit mouseClicked();
    return QTableView::eventFilter(watched, event);
}

} // namespace OstrelMacroTextMessageUtility
