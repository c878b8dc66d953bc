#include "CellInSight.h"

#include "RecordGridView.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <iterator>
#include <vector>

namespace OstrelMacroTextMessageUtility {

namespace {

// The least change of `value` that brings [low, high] into the span [value, value + span).
int leastScroll(int value, int span, int low, int high)
{
    if (high - low > span)
        return low;
    return std::clamp(value, high - span, low);
}

} // namespace

CellInSight::CellInSight(QScrollArea *area, const QList<RecordGridView *> &grids)
    : QObject(area), m_area(area), m_grids(grids)
{
    for (RecordGridView *grid : m_grids) {
        // After the grid's own handling of the move, which scrolls its rows to the cell.
        connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, this, [this, grid] {
            if (RecordGridView *inUse = gridInUse(); !inUse || inUse == grid)
                showCurrentCell(grid);
        });
        connect(grid, &RecordGridView::moved, this, [this, grid] { showCurrentCell(grid); });
    }
    connect(m_area->horizontalScrollBar(), &QAbstractSlider::valueChanged, this,
            &CellInSight::pinFrozenColumns);
    connect(qApp, &QApplication::focusChanged, this, &CellInSight::followFocus);
}

RecordGridView *CellInSight::gridOf(const QWidget *widget) const
{
    for (; widget; widget = widget->parentWidget()) {
        for (RecordGridView *grid : m_grids) {
            if (widget == grid)
                return grid;
        }
    }
    return nullptr;
}

RecordGridView *CellInSight::gridInUse() const
{
    return gridOf(m_area->window()->focusWidget());
}

void CellInSight::followFocus(QWidget *old, QWidget *now)
{
    RecordGridView *grid = gridOf(now);
    if (!grid)
        return;
    if (auto *editor = qobject_cast<QLineEdit *>(now))
        watchEditor(editor);
    // Into a grid or an editor from elsewhere in the window; coming back from another window
    // leaves the view where the user left it.
    if (old && old->window() == now->window())
        showCurrentCell(grid);
}

void CellInSight::watchEditor(QLineEdit *editor)
{
    if (editor == m_editor)
        return;
    for (const QMetaObject::Connection &connection : std::as_const(m_editorConnections))
        disconnect(connection);
    m_editor = editor;
    const auto follow = [this, editor] {
        showCurrentCell(gridOf(editor));
    };
    m_editorConnections = {
        connect(editor, &QLineEdit::cursorPositionChanged, this, follow),
        connect(editor, &QLineEdit::textChanged, this, follow),
    };
}

std::optional<QRect> CellInSight::caretOf(RecordGridView *grid) const
{
    auto *editor = qobject_cast<QLineEdit *>(m_area->window()->focusWidget());
    if (!editor || gridOf(editor) != grid || !editor->isVisible())
        return std::nullopt;
    const QRect caret = editor->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // One letter of room beside the caret, so the next letter typed shows too.
    const int room = editor->fontMetrics().averageCharWidth();
    return QRect(editor->mapTo(m_area->widget(), caret.topLeft()), caret.size())
        .adjusted(-room, 0, room, 0);
}

void CellInSight::showCurrentCell(RecordGridView *grid)
{
    if (!grid)
        grid = gridInUse();
    QWidget *content = m_area->widget();
    const QModelIndex current = grid ? grid->currentIndex() : QModelIndex();
    // Before the window is first shown its view has no size yet; it opens at the top left.
    if (!current.isValid() || !content || !m_area->isVisible())
        return;
    const QRect shown = grid->visualRect(current);
    const QRect cell(grid->viewport()->mapTo(content, shown.topLeft()), shown.size());
    const QSize view = m_area->viewport()->size();
    QScrollBar *across = m_area->horizontalScrollBar();
    QScrollBar *down = m_area->verticalScrollBar();

    // Across: the frozen columns stay at the view's left edge once it passes their place, so a
    // cell of the other columns must lie right of them.
    const int frozenLeft = grid->mapTo(content, QPoint(grid->frozenLeft(), 0)).x();
    const int frozenWidth = grid->frozenWidth();
    int x = across->value();
    if (current.column() < RecordGridView::frozenColumnCount) {
        // Short of their place they are where the grid has them; past it, at the edge.
        if (x < frozenLeft)
            x = std::max(x, frozenLeft + frozenWidth - view.width());
    } else {
        const int lowest = cell.right() + 1 - view.width();
        const int highest = std::max(cell.left() - frozenWidth, frozenLeft);
        if (lowest <= highest) {
            x = std::clamp(x, lowest, highest);
        } else if (const std::optional<QRect> caret = caretOf(grid)) {
            // Wider than the view: the caret, and as much of the cell's start as fits.
            x = std::max(caret->right() + 1 - view.width(),
                         std::min(highest, caret->left() - frozenWidth));
        } else {
            x = highest;
        }
    }
    across->setValue(x);
    down->setValue(leastScroll(down->value(), view.height(), cell.top(), cell.bottom() + 1));
}

void CellInSight::pinCaptions(const QList<QWidget *> &captions)
{
    for (QWidget *caption : captions)
        m_captions.append({caption, caption->x()});
    pinFrozenColumns();
}

int CellInSight::wholeColumnsAt(int value) const
{
    RecordGridView *grid = gridInUse();
    if (!grid)
        grid = m_grids.value(0);
    QWidget *content = m_area->widget();
    const int columns = grid && grid->model() ? grid->model()->columnCount() : 0;
    const int top = m_area->horizontalScrollBar()->maximum();
    if (!content || value <= 0 || value >= top)
        return value;
    // Where each column's left edge meets the frozen columns' right edge.
    std::vector<int> stops {0};
    int lastStop = top;
    for (int column = RecordGridView::frozenColumnCount; column < columns; ++column) {
        if (grid->isColumnHidden(column))
            continue;
        const QPoint left(grid->columnViewportPosition(column), 0);
        const int stop = grid->viewport()->mapTo(content, left).x() - grid->frozenWidth();
        lastStop = stop;
        if (stop > 0 && stop < top)
            stops.push_back(stop);
    }
    stops.push_back(top);
    // The last column alone beside the frozen ones may show from anywhere in it.
    if (value >= lastStop || std::find(stops.begin(), stops.end(), value) != stops.end())
        return value;
    std::sort(stops.begin(), stops.end());
    if (value > m_across)
        return *std::lower_bound(stops.begin(), stops.end(), value);
    return *std::prev(std::upper_bound(stops.begin(), stops.end(), value));
}

void CellInSight::pinFrozenColumns()
{
    QScrollBar *across = m_area->horizontalScrollBar();
    const int hidden = across->value();
    if (const int whole = wholeColumnsAt(hidden); whole != hidden) {
        across->setValue(whole); // comes back here with it
        return;
    }
    m_across = hidden;
    for (RecordGridView *grid : std::as_const(m_grids))
        grid->setHiddenLeft(hidden - grid->x());
    for (const auto &[caption, designX] : std::as_const(m_captions))
        caption->move(std::max(designX, hidden + designX), caption->y());
}

} // namespace OstrelMacroTextMessageUtility
