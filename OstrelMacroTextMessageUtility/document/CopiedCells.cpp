/*
 * Packs a copied block into a new QMimeData: plain text from copyCells and, when it yields one,
 * HTML from copyCellsAsHtml. It returns null without creating any object when copyCells finds
 * nothing to copy.
 */
#include "CopiedCells.h"

#include "clipboard/CellCopy.h"
#include "clipboard/CellCopyHtml.h"

#include <QMimeData>

namespace OstrelMacroTextMessageUtility {

std::unique_ptr<QMimeData> copiedCells(const RecordTable &table, const std::vector<Cell> &cells)
{
    const std::optional<std::u16string> text = copyCells(table, cells);
    if (!text)
        return nullptr;
    auto data = std::make_unique<QMimeData>();
    data->setText(QString::fromStdU16String(*text));
    if (const std::optional<std::u16string> html = copyCellsAsHtml(table, cells))
        data->setHtml(QString::fromStdU16String(*html));
    return data;
}

} // namespace OstrelMacroTextMessageUtility
