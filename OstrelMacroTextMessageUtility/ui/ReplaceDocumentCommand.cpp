#include "ReplaceDocumentCommand.h"

#include "RecordTableModel.h"

#include "model/FieldBlock.h"

namespace OstrelMacroTextMessageUtility {

ReplaceDocumentCommand::ReplaceDocumentCommand(RecordTableModel &macros,
                                               RecordTableModel &textMessages, Document before,
                                               Document after, const QString &name)
    : DocumentStep(name), m_macros(macros), m_textMessages(textMessages),
      m_before(std::move(before)), m_after(std::move(after)),
      m_macrosChanged(differingArea(m_before.macrosDataTable, m_after.macrosDataTable)),
      m_textMessagesChanged(
          differingArea(m_before.textMessagesDataTable, m_after.textMessagesDataTable))
{
    setObsolete(!m_macrosChanged && !m_textMessagesChanged);
}

void ReplaceDocumentCommand::undo()
{
    put(m_before);
}

void ReplaceDocumentCommand::redo()
{
    put(m_after);
}

QList<DocumentStep::Area> ReplaceDocumentCommand::changedAreas() const
{
    QList<Area> areas;
    if (m_macrosChanged)
        areas.append({&m_macros, *m_macrosChanged});
    if (m_textMessagesChanged)
        areas.append({&m_textMessages, *m_textMessagesChanged});
    return areas;
}

void ReplaceDocumentCommand::put(const Document &document)
{
    m_macros.table() = document.macrosDataTable;
    m_textMessages.table() = document.textMessagesDataTable;
    m_macros.allFieldsChanged();
    m_textMessages.allFieldsChanged();
}

} // namespace OstrelMacroTextMessageUtility
