#pragma once

#include "Record.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace OstrelMacroTextMessageUtility {

enum class TableId { Macros, TextMessages };

// "Macros" or "Text Messages", as the user sees the grids.
const char *tableCaption(TableId table);

// A key code held in a field value (kept apart from the number and the flags).
struct KeyCode
{
    std::uint8_t code = 0;
    friend bool operator==(KeyCode, KeyCode) = default;
};

// The value of one field, addressed by column index: unset (monostate), the number (int), a
// text, a flag (bool) or a key code.
using FieldValue = std::variant<std::monostate, int, std::u16string, bool, KeyCode>;

enum class SetStatus {
    Stored,
    TooLong, // a text over its column's limit; the field keeps its value
    ReadOnly, // "Number" is never written
    WrongKind, // a value of another kind than the column holds
    OutOfRange, // position outside 0..49 or column outside 0..8
};

// Where a field lives: enough to tell the user which cell a refusal concerns.
struct FieldRef
{
    TableId table = TableId::Macros;
    int position = 0;
    Column column = Column::Number;
    friend bool operator==(const FieldRef &, const FieldRef &) = default;
};

// The title of a column in a table's grid: the field's name, but "Num Lock" in the macros grid,
// spelt as on the key cap.
const char *columnCaption(TableId table, Column column);

// A field as the user finds it: Macros row 3, "Label".
std::u16string describeField(const FieldRef &field);
// Why a text was refused: is longer than 9 characters.
std::u16string tooLongReason(Column column);
// One sentence about a value the table refused to store, naming the field and the reason.
std::u16string describeEditRefusal(const FieldRef &field, SetStatus status);
// What a "Key" cell says when the text typed in it names no key: the cell, the text, and the key
// it keeps (unset: no key).
std::u16string describeUnnamedKey(const FieldRef &field, std::u16string_view typed,
                                  std::optional<std::uint8_t> kept);
// An entry as the window names it: "Macro 3", "Text Message 3" (position counts from 0).
std::u16string entryName(TableId table, int position);
// The name of an edit of one field for the Undo and Redo commands: Edit of Macro 3 Label.
std::u16string editStepName(const FieldRef &field);

// One of the two fixed tables of 50 records. Records are never added, removed or reordered;
// every write goes through the setters, which enforce the column limits.
class RecordTable
{
public:
    explicit RecordTable(TableId id);

    TableId id() const { return m_id; }
    // Puts back the 50 fresh records: numbers 1..50, every other field unset.
    void initialize();
    // New/Open's reset: empty labels and contents, flags false, key unset, numbers kept.
    void clear();

    static bool validPosition(int position) { return position >= 0 && position < kRecordCount; }
    // Precondition: validPosition(position).
    const Record &record(int position) const { return m_records[std::size_t(position)]; }

    // Field access by column index; nullopt for a position or column out of range.
    std::optional<FieldValue> field(int position, int column) const;
    SetStatus setField(int position, int column, const FieldValue &value);
    // What setField would answer, without storing anything.
    SetStatus checkField(int position, int column, const FieldValue &value) const;

    // A text is copied into the field's own storage, so that rewriting a field allocates nothing
    // once it has held a text as long: Open of a long file writes the same fields over and over.
    SetStatus setLabel(int position, std::optional<std::u16string_view> label);
    SetStatus setContent(int position, std::optional<std::u16string_view> content);
    SetStatus setFlag(int position, Column column, std::optional<bool> value)
    {
        if (!validPosition(position))
            return SetStatus::OutOfRange;
        std::optional<bool> *flag = m_records[std::size_t(position)].flag(column);
        if (!flag)
            return SetStatus::WrongKind;
        *flag = value;
        return SetStatus::Stored;
    }
    SetStatus setKey(int position, std::optional<std::uint8_t> key)
    {
        if (!validPosition(position))
            return SetStatus::OutOfRange;
        m_records[std::size_t(position)].key = key;
        return SetStatus::Stored;
    }

    // The file number of a position: 1..50 for macros, 51..100 for text messages.
    int fileNumber(int position) const;

private:
    static SetStatus setText(std::optional<std::u16string> &field,
                             std::optional<std::u16string_view> value, std::size_t limit);

    TableId m_id;
    std::array<Record, kRecordCount> m_records;
};

} // namespace OstrelMacroTextMessageUtility
