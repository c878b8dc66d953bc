#pragma once

#include "ui/grid/RecordGridView.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QModelIndex>
#include <QTableView>
#include <QTest>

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

// Opens the key cell at `index` by F2 from the focused grid, as a user does, and gives what the
// next keys reach: the key list's combo box, or with `openList` its list opened by Alt+Down.
// Null when no combo box opened.
inline QWidget *openKeyEditor(OstrelMacroTextMessageUtility::RecordGridView *grid,
                              const QModelIndex &index, bool openList)
{
    grid->setFocus();
    grid->setCurrentIndex(index);
    QTest::keyClick(grid, Qt::Key_F2);
    auto *combo = qobject_cast<QComboBox *>(grid->indexWidget(index));
    if (!combo || !openList)
        return combo;
    QTest::keyClick(combo, Qt::Key_Down, Qt::AltModifier);
    return QTest::qWaitFor([combo] { return combo->view()->isVisible(); }) ? combo->view()
                                                                           : nullptr;
}
