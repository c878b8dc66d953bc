#pragma once

#include "DocumentStep.h"

#include "model/Document.h"

#include <optional>

namespace OstrelMacroTextMessageUtility {

// Replaces the whole document, as New and Open do: Redo puts in the document after the change,
// Undo the one before it. It holds the two documents and nothing else. A replacement by the same
// document is obsolete: the stack drops it.
class ReplaceDocumentCommand final : public DocumentStep
{
public:
    // The models show the document's two tables.
    ReplaceDocumentCommand(RecordTableModel &macros, RecordTableModel &textMessages,
                           Document before, Document after, const QString &name);

    void undo() override;
    void redo() override;
    QList<Area> changedAreas() const override;

private:
    void put(const Document &document);

    RecordTableModel &m_macros;
    RecordTableModel &m_textMessages;
    Document m_before;
    Document m_after;
    std::optional<CellRect> m_macrosChanged;
    std::optional<CellRect> m_textMessagesChanged;
};

} // namespace OstrelMacroTextMessageUtility
