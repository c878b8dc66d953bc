#pragma once

#include <QTableView>

namespace OstrelMacroTextMessageUtility {

class RecordGridView;

// The view laid over the frozen columns; it never takes the keyboard focus itself.
class FrozenColumnsOverlay : public QTableView
{
    Q_OBJECT

public:
    explicit FrozenColumnsOverlay(RecordGridView *grid);

    RecordGridView *grid() const { return m_grid; }
    bool editFrozen(const QModelIndex &index, EditTrigger trigger, QEvent *event)
    {
        return edit(index, trigger, event);
    }

protected:
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    RecordGridView *m_grid;
};

} // namespace OstrelMacroTextMessageUtility
