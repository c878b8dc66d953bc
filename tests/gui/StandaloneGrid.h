#pragma once

#include "document/DocumentSession.h"
#include "document/RecordTableModel.h"
#include "model/Document.h"
#include "ui/grid/GridDesign.h"
#include "ui/grid/RecordGridView.h"

#include <QTest>

#include <cstddef>
#include <memory>

// A macros grid in a window of its own over a session of its own, at a width the main window
// never gives it: narrower than its columns, it scrolls sideways and shows the frozen columns'
// overlay. It has the designed column widths and the keyboard focus.
class StandaloneGrid
{
public:
    explicit StandaloneGrid(int width)
    {
        m_grid.setModel(&m_session.tableModel(OstrelMacroTextMessageUtility::TableId::Macros));
        for (int column = 0; column < 9; ++column)
            m_grid.setColumnWidth(
                column,
                OstrelMacroTextMessageUtility::GridDesign::columns[std::size_t(column)].width);
        m_grid.resize(width, 300);
        m_grid.show();
        m_active = QTest::qWaitForWindowActive(&m_grid);
        m_grid.setFocus();
    }
    StandaloneGrid(const StandaloneGrid &) = delete;
    StandaloneGrid &operator=(const StandaloneGrid &) = delete;

    // Null when the grid's window did not become the active one.
    OstrelMacroTextMessageUtility::RecordGridView *view() { return m_active ? &m_grid : nullptr; }
    const OstrelMacroTextMessageUtility::Document &document() const { return m_session.document(); }

private:
    OstrelMacroTextMessageUtility::DocumentSession m_session;
    OstrelMacroTextMessageUtility::RecordGridView m_grid;
    bool m_active = false;
};
