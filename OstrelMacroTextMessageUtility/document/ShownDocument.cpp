/*
 * Holds the shown document and its file and announces each change: putFields writes a block and
 * emits fieldsChanged for its area, swap exchanges both with the caller's pair and emits replaced.
 */
#include "ShownDocument.h"

#include "model/FieldBlock.h"

#include <utility>

namespace OstrelMacroTextMessageUtility {

ShownDocument::ShownDocument(QObject *parent) : QObject(parent)
{
    m_document.InitializeMacrosDataTable();
    m_document.InitializeTextMessagesDataTable();
}

void ShownDocument::putFields(TableId table, const FieldBlock &block)
{
    OstrelMacroTextMessageUtility::putFields(m_document.table(table), block);
    // The signal follows the write, so a listener that reads document() sees the new values.
    emit fieldsChanged(table, block.area);
}

void ShownDocument::swap(Document &other, QString &otherFile)
{
    std::swap(m_document, other);
    std::swap(m_filePath, otherFile);
    emit replaced();
}

} // namespace OstrelMacroTextMessageUtility
