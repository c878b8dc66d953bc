/*
 * Swaps a whole document into the two table models and back, as one undoable step. The constructor
 * measures, before any swap, which area of each table differs from the replacement. Undo and redo
 * both call swapShown, so each call shows the other document. changedAreas reports the measured
 * areas.
 */
#include "ReplaceDocumentCommand.h"

#include "RecordTableModel.h"

#include "model/FieldBlock.h"

namespace OstrelMacroTextMessageUtility {

ReplaceDocumentCommand::ReplaceDocumentCommand(RecordTableModel &macros,
                                               RecordTableModel &textMessages, Document replacement,
                                               const QString &name)
    : DocumentStep(name), m_macros(macros), m_textMessages(textMessages),
      m_other(std::move(replacement)),
      m_macrosChanged(differingArea(m_macros.table(), m_other.macrosDataTable)),
      m_textMessagesChanged(differingArea(m_textMessages.table(), m_other.textMessagesDataTable))
{
    // With no differing area in either table the step changes nothing, so it is marked obsolete.
    setObsolete(!m_macrosChanged && !m_textMessagesChanged);
}

void ReplaceDocumentCommand::undo()
{
    swapShown();
}

void ReplaceDocumentCommand::redo()
{
    swapShown();
}

QList<DocumentStep::Area> ReplaceDocumentCommand::changedAreas() const
{
    QList<Area> areas;
    // The areas were measured once, before the first swap, and are reported unchanged after undo
    // and redo alike.
    if (m_macrosChanged)
        areas.append({&m_macros, *m_macrosChanged});
    if (m_textMessagesChanged)
        areas.append({&m_textMessages, *m_textMessagesChanged});
    return areas;
}

void ReplaceDocumentCommand::swapShown()
{
    // The outgoing tables land in m_other, which is why one swap serves both undo and redo.
    std::swap(m_macros.table(), m_other.macrosDataTable);
    std::swap(m_textMessages.table(), m_other.textMessagesDataTable);
    m_macros.allFieldsChanged();
    m_textMessages.allFieldsChanged();
}

} // namespace OstrelMacroTextMessageUtility
