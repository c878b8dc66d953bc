#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace OstrelMacroTextMessageUtility {

// Sizes fixed by the device's design.
inline constexpr int kRecordCount = 50;
inline constexpr int kColumnCount = 9;
inline constexpr std::size_t kLabelLimit = 9;
inline constexpr std::size_t kContentLimit = 93;

// Column indexes are part of the contract: the file, the grids and Paste address fields by them.
enum class Column : int {
    Number = 0,
    Label = 1,
    Ctrl = 2,
    Alt = 3,
    Shift = 4,
    Gui = 5,
    NumLock = 6,
    Key = 7,
    Content = 8,
};

// The record-table column name of each field ("Number", "Label", ... "Content").
const char *columnName(Column column);
bool isFlagColumn(Column column);
bool isTextColumn(Column column);

// The most UTF-16 code units a text column holds: 9 for "Label", 93 for "Content".
constexpr std::size_t textLimit(Column column)
{
    return column == Column::Label ? kLabelLimit : kContentLimit;
}

// One macro or text message. Every field but the number is optional: std::nullopt is "unset",
// which is distinct from the empty text and from false.
struct Record
{
    int number = 0; // display number 1..50
    std::optional<std::u16string> label;
    std::optional<bool> ctrl;
    std::optional<bool> alt;
    std::optional<bool> shift;
    std::optional<bool> gui;
    std::optional<bool> numLock;
    std::optional<std::uint8_t> key;
    std::optional<std::u16string> content;

    // The flag field of a flag column (Ctrl..NumLock); nullptr for any other column.
    std::optional<bool> *flag(Column column)
    {
        switch (column) {
        case Column::Ctrl:
            return &ctrl;
        case Column::Alt:
            return &alt;
        case Column::Shift:
            return &shift;
        case Column::Gui:
            return &gui;
        case Column::NumLock:
            return &numLock;
        default:
            return nullptr;
        }
    }
    const std::optional<bool> *flag(Column column) const
    {
        return const_cast<Record *>(this)->flag(column);
    }

    friend bool operator==(const Record &, const Record &) = default;
};

// Whether a field of two records looks the same in the grids, and so in the file: an unset text
// looks like the empty text, an unset flag like false, an unset key like the empty-named key
// (code 0). "Number" compares as stored.
bool sameAsShown(const Record &a, const Record &b, Column column);
// Every field of the two records looks the same.
bool sameAsShown(const Record &a, const Record &b);

} // namespace OstrelMacroTextMessageUtility
