#pragma once

// The main window as the window tests start it: over scripted dialogs, so that no test opens a
// real modal dialog, with its grids and menu commands found by their design names.
#include "ScriptedDialogs.h"

#include "document/DocumentSession.h"
#include "document/RecordTableModel.h"
#include "model/Record.h"
#include "ui/MyForm.h"
#include "ui/grid/RecordGridView.h"

#include <QAction>
#include <QString>
#include <QTest>

#include <memory>

class MainWindowFixture
{
protected:
    void openWindow()
    {
        m_dialogs = std::make_unique<ScriptedDialogs>();
        m_form = std::make_unique<OstrelMacroTextMessageUtility::MyForm>(m_dialogs.get());
    }

    // Shows the window and waits until it is the active one, so that keys reach it; false when it
    // did not become active in Qt Test's time.
    [[nodiscard]] bool showWindow()
    {
        m_form->show();
        return QTest::qWaitForWindowActive(m_form.get());
    }

    void closeWindow()
    {
        m_form.reset();
        m_dialogs.reset();
    }

    OstrelMacroTextMessageUtility::RecordGridView *
    grid(OstrelMacroTextMessageUtility::TableId table) const
    {
        return m_form->findChild<OstrelMacroTextMessageUtility::RecordGridView *>(
            table == OstrelMacroTextMessageUtility::TableId::Macros
                ? QStringLiteral("macrosDataGridView")
                : QStringLiteral("textMessagesDataGridView"));
    }

    OstrelMacroTextMessageUtility::RecordTableModel *
    model(OstrelMacroTextMessageUtility::TableId table) const
    {
        return qobject_cast<OstrelMacroTextMessageUtility::RecordTableModel *>(
            grid(table)->model());
    }

    // "macros 2 Label": the grid, entry and column of the current cell of the focused grid.
    QString currentCell() const
    {
        using namespace OstrelMacroTextMessageUtility;
        for (const TableId table : {TableId::Macros, TableId::TextMessages}) {
            if (!grid(table)->hasFocus())
                continue;
            const QModelIndex current = grid(table)->currentIndex();
            return QStringLiteral("%1 %2 %3")
                .arg(table == TableId::Macros ? QStringLiteral("macros")
                                              : QStringLiteral("textMessages"))
                .arg(current.row() + 1)
                .arg(QString::fromLatin1(columnName(Column(current.column()))));
        }
        return QStringLiteral("no grid has the focus");
    }

    // A menu command by its object name, such as "openToolStripMenuItem".
    QAction *action(const char *name) const
    {
        return m_form->findChild<QAction *>(QString::fromLatin1(name));
    }

    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<OstrelMacroTextMessageUtility::MyForm> m_form;
};
