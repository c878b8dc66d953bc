#include "FrozenColumnsOverlay.h"

#include "FoundCellFrames.h"
#include "GridDesign.h"
#include "GridItemDelegate.h"
#include "GridRows.h"
#include "RecordGridView.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>

#include <algorithm>

namespace OstrelMacroTextMessageUtility {

FrozenColumnsOverlay::FrozenColumnsOverlay(QTableView *grid) : QTableView(grid), m_grid(grid)
{
    setUpGridRows(*this);
    // Its own delegate: a delegate's commit and close signals go to every view using it. Its
    // current cell shows the grid's keyboard focus.
    auto *delegate = new GridItemDelegate(this);
    delegate->setFocusOwner(grid);
    setItemDelegate(delegate);
    connect(delegate, &GridItemDelegate::blockPasteRequested, this,
            &FrozenColumnsOverlay::blockPasteRequested);
    connect(delegate, &GridItemDelegate::editEnded, this, &FrozenColumnsOverlay::editEnded);
    setFocusPolicy(Qt::NoFocus);
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Its header and cells cover it whole, so the grid skips painting the columns underneath.
    setAttribute(Qt::WA_OpaquePaintEvent);

    QScrollBar *rows = grid->verticalScrollBar();
    QScrollBar *frozenRows = verticalScrollBar();
    connect(frozenRows, &QAbstractSlider::valueChanged, rows, &QAbstractSlider::setValue);
    connect(rows, &QAbstractSlider::valueChanged, frozenRows, &QAbstractSlider::setValue);
    // The overlay learns its row range only once laid out: show the grid's rows from then on.
    connect(frozenRows, &QAbstractSlider::rangeChanged, rows,
            [frozenRows, rows] { frozenRows->setValue(rows->value()); });
    connect(grid->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column) {
        if (column < GridDesign::frozenColumnCount)
            syncColumns();
    });
    // A click here is a click in the grid.
    for (QWidget *area : {viewport(), horizontalHeader()->viewport()})
        area->installEventFilter(grid);
    // The frozen cells show the grid's focus as it comes and goes.
    grid->installEventFilter(this);

    attachModel();
    frozenRows->setValue(rows->value());
}

int FrozenColumnsOverlay::widthIn(const QTableView &grid)
{
    const QAbstractItemModel *model = grid.model();
    const int columns
        = model ? std::min(GridDesign::frozenColumnCount, model->columnCount(grid.rootIndex())) : 0;
    int width = 0;
    for (int column = 0; column < columns; ++column)
        width += grid.isColumnHidden(column) ? 0 : grid.columnWidth(column);
    return width;
}

int FrozenColumnsOverlay::leftIn(const QTableView &grid)
{
    return grid.frameWidth()
        + (grid.verticalHeader()->isHidden() ? 0 : grid.verticalHeader()->width());
}

int FrozenColumnsOverlay::shiftIn(const QTableView &grid, int hiddenLeft)
{
    const int room = std::max(0, grid.viewport()->width() - widthIn(grid));
    return std::clamp(hiddenLeft - leftIn(grid), 0, room);
}

void FrozenColumnsOverlay::setShift(int pixels)
{
    m_shift = pixels;
    fitToGrid();
}

bool FrozenColumnsOverlay::editFrozen(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    // A click on a selected cell waits for a double click before it edits, and refuses keys
    // meanwhile: a key edits the cell at once instead (the view's "current changed" trigger, which
    // these views never edit on, ends the wait).
    if (trigger == AnyKeyPressed || trigger == EditKeyPressed)
        edit(index, CurrentChanged, nullptr);
    return edit(index, trigger, event);
}

void FrozenColumnsOverlay::commitTyping()
{
    if (state() != EditingState)
        return;
    if (QWidget *editor = indexWidget(currentIndex())) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void FrozenColumnsOverlay::attachModel()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_modelConnections))
        disconnect(connection);
    m_modelConnections.clear();
    setModel(m_grid->model());
    if (QItemSelectionModel *selection = m_grid->selectionModel();
        selection && selection->model() == model())
        setSelectionModel(selection);
    if (QAbstractItemModel *shown = model()) {
        // Connected after this view's own header, so that hiding the unfrozen columns again comes
        // after the header has shown every column of a reset or changed model.
        const auto sync = [this] {
            syncColumns();
        };
        m_modelConnections = {
            connect(shown, &QAbstractItemModel::modelReset, this, sync),
            connect(shown, &QAbstractItemModel::columnsInserted, this, sync),
            connect(shown, &QAbstractItemModel::columnsRemoved, this, sync),
            connect(shown, &QAbstractItemModel::columnsMoved, this, sync),
            connect(shown, &QAbstractItemModel::layoutChanged, this, sync),
        };
    }
    syncColumns();
}

void FrozenColumnsOverlay::syncColumns()
{
    const int columns = model() ? model()->columnCount(rootIndex()) : 0;
    for (int column = 0; column < columns; ++column) {
        setColumnHidden(column, column >= GridDesign::frozenColumnCount);
        if (column < GridDesign::frozenColumnCount)
            setColumnWidth(column, m_grid->columnWidth(column));
    }
    fitToGrid();
}

int FrozenColumnsOverlay::coverIn(const QTableView &grid, int shift)
{
    const QAbstractItemModel *model = grid.model();
    if (shift <= 0 || !model)
        return 0;
    // The column the frozen columns' right edge cuts, unless it is the last one shown.
    const int edge = shift + widthIn(grid);
    int last = model->columnCount(grid.rootIndex()) - 1;
    while (last >= GridDesign::frozenColumnCount && grid.isColumnHidden(last))
        --last;
    for (int column = GridDesign::frozenColumnCount; column < last; ++column) {
        if (grid.isColumnHidden(column))
            continue;
        const int left = grid.columnViewportPosition(column);
        const int right = left + grid.columnWidth(column);
        if (left < edge && edge < right)
            return right - edge;
    }
    return 0;
}

void FrozenColumnsOverlay::fitToGrid()
{
    // A strip of a column half behind the frozen ones is covered, blank, to the next column.
    setGeometry(leftIn(*m_grid) + m_shift, m_grid->frameWidth(),
                widthIn(*m_grid) + coverIn(*m_grid, m_shift),
                m_grid->viewport()->height() + m_grid->horizontalHeader()->height());
}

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
        emit tabbedOut(hint);
}

void FrozenColumnsOverlay::paintEvent(QPaintEvent *event)
{
    QTableView::paintEvent(event);
    // Find's frames of the frozen cells, which this view draws over the grid's own.
    if (const auto *grid = qobject_cast<const RecordGridView *>(m_grid))
        drawFoundCellFrames(*this, grid->foundCells());
}

bool FrozenColumnsOverlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_grid
        && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        viewport()->update();
    return QTableView::eventFilter(watched, event);
}

} // namespace OstrelMacroTextMessageUtility
