#pragma once

#include "DocumentStep.h"

#include "model/Document.h"

#include <optional>

namespace OstrelMacroTextMessageUtility {

// Replaces the whole document, as New and Open do: Redo puts in the document after the change,
// Undo the one before it. It holds one document, the one not shown: each of Undo and Redo swaps
// it with the shown one. A replacement by the same document is obsolete: the stack drops it.
class ReplaceDocumentCommand final : public DocumentStep
{
public:
    // The models show the document's two tables; replacement is the document after the change.
    ReplaceDocumentCommand(RecordTableModel &macros, RecordTableModel &textMessages,
                           Document replacement, const QString &name);

    void undo() override;
    void redo() override;
    QList<Area> changedAreas() const override;

private:
    void swapShown();

    RecordTableModel &m_macros;
    RecordTableModel &m_textMessages;
    Document m_other;
    std::optional<CellRect> m_macrosChanged;
    std::optional<CellRect> m_textMessagesChanged;
};

} // namespace OstrelMacroTextMessageUtility
