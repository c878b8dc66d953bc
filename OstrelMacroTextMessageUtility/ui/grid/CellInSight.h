#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>

#include <optional>

class QLineEdit;
class QScrollArea;
class QWidget;

namespace OstrelMacroTextMessageUtility {

class RecordGridView;

// Keeps the cell the user works on in sight in the window's scrolled area. Whenever the current
// cell of the grid the user is in changes, a key tries to move from it, or the caret moves in an
// editor open on it, the area scrolls by the least amount that shows the cell, clear of the
// frozen columns; a cell wider than the view shows the caret and as much of the cell's start as
// fits (without an editor: its start). While the area is scrolled sideways, each grid keeps its
// frozen columns ("Number" and "Label") at the area's left edge, so the row stays known.
class CellInSight : public QObject
{
    Q_OBJECT

public:
    CellInSight(QScrollArea *area, const QList<RecordGridView *> &grids);

    // Shows the current cell of the grid holding the keyboard focus in the area's window, or of
    // `grid` when given; commands call this when they leave the current cell where it was.
    void showCurrentCell(RecordGridView *grid = nullptr);

    // Captions above the grids: kept whole at the area's left edge as it scrolls sideways.
    void pinCaptions(const QList<QWidget *> &captions);

private:
    void followFocus(QWidget *old, QWidget *now);
    void watchEditor(QLineEdit *editor);
    void pinFrozenColumns();
    // The scroll position nearest `value`, in the direction it moved, at which the column beside
    // the frozen columns is whole.
    int wholeColumnsAt(int value) const;
    RecordGridView *gridOf(const QWidget *widget) const;
    RecordGridView *gridInUse() const;
    // The caret of the editor open on the grid's current cell, in the area's content.
    std::optional<QRect> caretOf(RecordGridView *grid) const;

    QScrollArea *m_area;
    QList<RecordGridView *> m_grids;
    QList<QPair<QWidget *, int>> m_captions; // each with its place when the area is not scrolled
    int m_across = 0; // the last sideways position taken
    QPointer<QLineEdit> m_editor;
    QList<QMetaObject::Connection> m_editorConnections;
};

} // namespace OstrelMacroTextMessageUtility
