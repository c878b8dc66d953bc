/*
 * One undo step that exchanges the shown document and its file name with another pair. Undo and
 * redo make the same swap, because after either one the stored pair holds what was shown before.
 * The differing area of each table is worked out once at construction, before any swap, and it
 * holds in both directions.
 */
#include "ReplaceDocumentCommand.h"

#include "ShownDocument.h"

#include "model/FieldBlock.h"

namespace OstrelMacroTextMessageUtility {

ReplaceDocumentCommand::ReplaceDocumentCommand(ShownDocument &document, Document replacement,
                                               QString replacementFile, const QString &name)
    : DocumentStep(name), m_document(document), m_other(std::move(replacement)),
      m_otherFile(std::move(replacementFile)),
      m_macrosChanged(
          differingArea(m_document.document().macrosDataTable, m_other.macrosDataTable)),
      m_textMessagesChanged(
          differingArea(m_document.document().textMessagesDataTable, m_other.textMessagesDataTable))
{
    // A replacement that shows the same as the current document is marked obsolete.
    setObsolete(sameAsShown(m_document.document(), m_other));
}

void ReplaceDocumentCommand::undo()
{
    // Swapping twice restores the first state, so undo after redo, or redo after undo, brings back
    // what was there.
    m_document.swap(m_other, m_otherFile);
}

void ReplaceDocumentCommand::redo()
{
    m_document.swap(m_other, m_otherFile);
}

QList<TableArea> ReplaceDocumentCommand::changedAreas() const
{
    QList<TableArea> areas;
    // An empty area means that table is the same in both documents, so it is not reported.
    if (m_macrosChanged)
        areas.append({TableId::Macros, *m_macrosChanged});
    if (m_textMessagesChanged)
        areas.append({TableId::TextMessages, *m_textMessagesChanged});
    return areas;
}

} // namespace OstrelMacroTextMessageUtility
