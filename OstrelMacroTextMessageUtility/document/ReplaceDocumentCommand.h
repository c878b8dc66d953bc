#pragma once

#include "DocumentStep.h"

#include "model/Document.h"

#include <QString>

#include <optional>

namespace OstrelMacroTextMessageUtility {

class ShownDocument;

// Replaces the whole document and its file, as New and Open do: Redo puts in the document and
// file after the change, Undo the ones before it. It holds one document and file, the ones not
// shown: each of Undo and Redo swaps them with the shown ones. A replacement that changes nothing
// shown is obsolete: the stack drops it.
class ReplaceDocumentCommand final : public DocumentStep
{
public:
    // replacement and replacementFile are the document and file after the change (empty: none).
    ReplaceDocumentCommand(ShownDocument &document, Document replacement, QString replacementFile,
                           const QString &name);

    void undo() override;
    void redo() override;
    QList<TableArea> changedAreas() const override;

private:
    ShownDocument &m_document;
    Document m_other;
    QString m_otherFile;
    std::optional<CellRect> m_macrosChanged;
    std::optional<CellRect> m_textMessagesChanged;
};

} // namespace OstrelMacroTextMessageUtility
