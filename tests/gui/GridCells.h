#pragma once

#include "ui/grid/RecordGridView.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QModelIndex>
#include <QString>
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

// The grid holding the keyboard focus, its editors and frozen columns included.
inline OstrelMacroTextMessageUtility::RecordGridView *gridOfFocus()
{
    for (QWidget *widget = QApplication::focusWidget(); widget; widget = widget->parentWidget()) {
        if (auto *grid = qobject_cast<OstrelMacroTextMessageUtility::RecordGridView *>(widget))
            return grid;
    }
    return nullptr;
}

// Types as a user does: the first key goes to the grid (which opens the editor), the rest to
// whatever has the focus then.
inline void typeInto(QWidget *grid, const QString &text)
{
    QWidget *target = grid;
    for (const QChar c : text) {
        QTest::keyClick(target, c.toLatin1());
        target = QApplication::focusWidget();
    }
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
