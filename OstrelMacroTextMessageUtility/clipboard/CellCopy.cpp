/*
 * Turns a selection in one table into clipboard text. cellClipboardText renders one field.
 * copiedBlock collects those texts over the selection's bounding rectangle, but only when
 * isOneBlock finds no gaps. copyCells joins them with TAB and CR LF, and copyRefusal words the
 * other case, where valid cells leave gaps.
 */
#include "CellCopy.h"

#include "model/AsciiText.h"
#include "model/KeyTable.h"

namespace OstrelMacroTextMessageUtility {

std::u16string cellClipboardText(const Record &record, Column column)
{
    switch (column) {
    case Column::Number:
        return asciiText(std::to_string(record.number));
    case Column::Label:
        return record.label.value_or(std::u16string());
    case Column::Content:
        return record.content.value_or(std::u16string());
    case Column::Key:
        return record.key ? keyDisplayText(*record.key) : std::u16string();
    default: {
        const std::optional<bool> *flag = record.flag(column);
        // A null pointer (no flag for this column) and an unset flag both give the empty text;
        // only a set flag is named.
        if (!flag || !*flag)
            return {};
        return **flag ? u"True" : u"False";
    }
    }
}

std::optional<CopiedBlock> copiedBlock(const RecordTable &table, std::span<const Cell> selection)
{
    const std::optional<CellRect> rect = boundingRect(selection);
    // Both checks look only at valid cells, so a selection holding only outside cells, or one with
    // gaps, has nothing to copy.
    if (!rect || !isOneBlock(selection))
        return std::nullopt;
    CopiedBlock block;
    for (int row = rect->topLeft.row; row <= rect->bottomRight.row; ++row) {
        std::vector<std::u16string> &texts = block.emplace_back();
        for (int column = rect->topLeft.column; column <= rect->bottomRight.column; ++column)
            texts.push_back(cellClipboardText(table.record(row), Column(column)));
    }
    return block;
}

std::optional<std::u16string> copyCells(const RecordTable &table, std::span<const Cell> selection)
{
    const std::optional<CopiedBlock> block = copiedBlock(table, selection);
    if (!block)
        return std::nullopt;
    std::u16string text;
    for (std::size_t row = 0; row < block->size(); ++row) {
        if (row > 0)
            text += u"\r\n";
        for (std::size_t column = 0; column < (*block)[row].size(); ++column) {
            if (column > 0)
                text += u'\t';
            text += (*block)[row][column];
        }
    }
    return text;
}

std::optional<std::u16string> copyRefusal(TableId table, std::span<const Cell> selection)
{
    const std::optional<CellRect> rect = boundingRect(selection);
    if (!rect || isOneBlock(selection))
        return std::nullopt;
    // Example: a bounding block of 3 rows by 8 columns has 24 cells, so 2 distinct valid cells
    // leave out 22.
    const std::size_t all = rect->cellCount();
    const std::u16string to
        = describeField({table, rect->bottomRight.row, Column(rect->bottomRight.column)});
    // "Macros row 3, "Content"" without its table caption, which the first corner names.
    const std::u16string caption = asciiText(tableCaption(table)) + u" ";
    // Cutting caption.size() units off the far corner's description relies on it starting with the
    // table caption and a space, so the second corner reads "row 3, ..." alone.
    return u"Copy takes one block of cells: the selection leaves out "
        + asciiText(std::to_string(all - validCellCount(selection))) + u" of the "
        + asciiText(std::to_string(all)) + u" cells from "
        + describeField({table, rect->topLeft.row, Column(rect->topLeft.column)}) + u" to "
        + to.substr(caption.size()) + u", so nothing was copied.";
}

} // namespace OstrelMacroTextMessageUtility
