#pragma once

#include <QList>
#include <QTableView>

namespace OstrelMacroTextMessageUtility {

class RecordGridView;

// The view laid over a grid's frozen columns ("Number" and "Label") once the grid, or the window
// holding it, scrolls sideways. It shares the grid's model and selection model, shows only the
// frozen columns at the grid's widths, follows the grid's rows and size, and never takes the
// keyboard focus itself: the grid keeps it, and edits of frozen cells open here, where the user
// sees them.
class FrozenColumnsOverlay : public QTableView
{
    Q_OBJECT

public:
    explicit FrozenColumnsOverlay(RecordGridView *grid);

    RecordGridView *grid() const { return m_grid; }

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
    // as far as the grid says the window hides them.
    void fitToGrid();

protected:
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    RecordGridView *m_grid;
    QList<QMetaObject::Connection> m_modelConnections;
};

} // namespace OstrelMacroTextMessageUtility
