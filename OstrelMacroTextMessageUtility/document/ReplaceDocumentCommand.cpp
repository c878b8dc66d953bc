#include "ReplaceDocumentCommand.h"

#include "RecordTableModel.h"

#include "model/FieldBlock.h"

namespace OstrelMacroTextMessageUtility {

ReplaceDocumentCommand::ReplaceDocumentCommand(RecordTableModel &macros,
                                               RecordTableModel &textMessages, QString &shownFile,
                                               Document replacement, QString replacementFile,
                                               const QString &name)
    : DocumentStep(name), m_macros(macros), m_textMessages(textMessages), m_shownFile(shownFile),
      m_other(std::move(replacement)), m_otherFile(std::move(replacementFile)),
      m_macrosChanged(differingArea(m_macros.table(), m_other.macrosDataTable)),
      m_textMessagesChanged(differingArea(m_textMessages.table(), m_other.textMessagesDataTable))
{
    Document shown;
    shown.macrosDataTable = m_macros.table();
    shown.textMessagesDataTable = m_textMessages.table();
    setObsolete(sameAsShown(shown, m_other));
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
    if (m_macrosChanged)
        areas.append({&m_macros, *m_macrosChanged});
    if (m_textMessagesChanged)
        areas.append({&m_textMessages, *m_textMessagesChanged});
    return areas;
}

void ReplaceDocumentCommand::swapShown()
{
    std::swap(m_macros.table(), m_other.macrosDataTable);
    std::swap(m_textMessages.table(), m_other.textMessagesDataTable);
    std::swap(m_shownFile, m_otherFile);
    m_macros.allFieldsChanged();
    m_textMessages.allFieldsChanged();
}

} // namespace OstrelMacroTextMessageUtility
