#pragma once

#include "ui/RecordGridView.h"

#include <QModelIndex>
#include <QTableView>

// The view in which a user sees, clicks and edits a grid's cell: the frozen columns' overlay once
// the grid has one, else the grid itself.
inline QTableView *viewShowing(OstrelMacroTextMessageUtility::RecordGridView *grid,
                               const QModelIndex &index)
{
    QTableView *frozen = grid->frozenColumnsView();
    if (frozen && index.column() < OstrelMacroTextMessageUtility::RecordGridView::frozenColumnCount)
        return frozen;
    return grid;
}
