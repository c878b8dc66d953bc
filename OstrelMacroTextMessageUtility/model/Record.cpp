/*
 * Names the record-table columns, sorts them into flag and text kinds, and compares records field
 * by field as the grids display them. shownText and value_or turn unset fields into the empty
 * values the grids show for them.
 */
#include "Record.h"

#include <string_view>

namespace OstrelMacroTextMessageUtility {

namespace {

std::u16string_view shownText(const std::optional<std::u16string> &text)
{
    // An unset text compares as the empty text, so unset and u"" look the same.
    return text ? std::u16string_view(*text) : std::u16string_view();
}

} // namespace

const char *columnName(Column column)
{
    switch (column) {
    case Column::Number:
        return "Number";
    case Column::Label:
        return "Label";
    case Column::Ctrl:
        return "Ctrl";
    case Column::Alt:
        return "Alt";
    case Column::Shift:
        return "Shift";
    case Column::Gui:
        return "GUI";
    case Column::NumLock:
        return "NumLock";
    case Column::Key:
        return "Key";
    case Column::Content:
        return "Content";
    }
    // This line is reached only for a value outside the enumerators.
    return "";
}

bool isFlagColumn(Column column)
{
    // This test relies on Ctrl..NumLock holding the contiguous values 2..6.
    return column >= Column::Ctrl && column <= Column::NumLock;
}

bool isTextColumn(Column column)
{
    return column == Column::Label || column == Column::Content;
}

bool sameAsShown(const Record &a, const Record &b, Column column)
{
    switch (column) {
    case Column::Number:
        return a.number == b.number;
    case Column::Label:
        return shownText(a.label) == shownText(b.label);
    case Column::Content:
        return shownText(a.content) == shownText(b.content);
    case Column::Key:
        return a.key.value_or(0) == b.key.value_or(0);
    default:
        // Only the flag columns Ctrl..NumLock reach this branch, so flag() returns a field.
        return a.flag(column)->value_or(false) == b.flag(column)->value_or(false);
    }
}

bool sameAsShown(const Record &a, const Record &b)
{
    // The loop covers every column from Number to Content, and the number compares as stored.
    for (int column = 0; column < kColumnCount; ++column) {
        if (!sameAsShown(a, b, static_cast<Column>(column)))
            return false;
    }
    return true;
}

} // namespace OstrelMacroTextMessageUtility
