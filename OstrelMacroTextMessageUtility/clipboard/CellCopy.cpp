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

std::optional<std::u16string> copyCells(const RecordTable &table, std::span<const Cell> selection)
{
    const std::optional<CellRect> rect = boundingRect(selection);
    if (!rect)
        return std::nullopt;
    std::array<std::array<bool, kColumnCount>, kRecordCount> selected {};
    for (const Cell cell : selection) {
        if (isValidCell(cell))
            selected[std::size_t(cell.row)][std::size_t(cell.column)] = true;
    }
    std::u16string text;
    for (int row = rect->topLeft.row; row <= rect->bottomRight.row; ++row) {
        if (row > rect->topLeft.row)
            text += u"\r\n";
        for (int column = rect->topLeft.column; column <= rect->bottomRight.column; ++column) {
            if (column > rect->topLeft.column)
                text += u'\t';
            if (selected[std::size_t(row)][std::size_t(column)])
                text += cellClipboardText(table.record(row), Column(column));
        }
    }
    return text;
}

} // namespace OstrelMacroTextMessageUtility
