#include "CellCopy.h"

#include "model/AsciiText.h"
#include "model/KeyTable.h"

#include <array>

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
        if (!flag || !*flag)
            return {};
        return **flag ? u"True" : u"False";
    }
    }
}

std::optional<CopiedBlock> copiedBlock(const RecordTable &table, std::span<const Cell> selection)
{
    const std::optional<CellRect> rect = boundingRect(selection);
    if (!rect)
        return std::nullopt;
    std::array<std::array<bool, kColumnCount>, kRecordCount> selected {};
    for (const Cell cell : selection) {
        if (isValidCell(cell))
            selected[std::size_t(cell.row)][std::size_t(cell.column)] = true;
    }
    CopiedBlock block;
    for (int row = rect->topLeft.row; row <= rect->bottomRight.row; ++row) {
        std::vector<std::u16string> &texts = block.emplace_back();
        for (int column = rect->topLeft.column; column <= rect->bottomRight.column; ++column) {
            texts.push_back(selected[std::size_t(row)][std::size_t(column)]
                                ? cellClipboardText(table.record(row), Column(column))
                                : std::u16string());
        }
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

} // namespace OstrelMacroTextMessageUtility
