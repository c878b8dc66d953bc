/*
 * Builds the user-facing wording for tables, cells and refused edits, and implements RecordTable's
 * per-cell access to its fixed array of records. setField routes a FieldValue by column kind.
 * std::monostate unsets the field, text goes through setText with its column limit, and keys and
 * flags are stored as given. checkField applies the same rules without storing, so a caller can
 * test a value first. initialize gives each record its display number; clear empties the fields
 * but keeps the numbers.
 */
#include "RecordTable.h"

#include "AsciiText.h"
#include "KeyTable.h"
#include "RecordLocation.h"

namespace OstrelMacroTextMessageUtility {

const char *tableCaption(TableId table)
{
    return table == TableId::Macros ? "Macros" : "Text Messages";
}

const char *columnCaption(TableId table, Column column)
{
    // Only the Macros table captions this column "Num Lock"; other columns and tables use the
    // plain column name.
    if (column == Column::NumLock && table == TableId::Macros)
        return "Num Lock";
    return columnName(column);
}

std::u16string describeField(const FieldRef &field)
{
    // Position is zero-based, so Macros position 0, column NumLock, reads: Macros row 1, "Num
    // Lock".
    return asciiText(tableCaption(field.table)) + u" row "
        + asciiText(std::to_string(field.position + 1)) + u", \""
        + asciiText(columnCaption(field.table, field.column)) + u"\"";
}

std::u16string tooLongReason(Column column)
{
    // Example: Label gives "is longer than 9 characters".
    return u"is longer than " + asciiText(std::to_string(textLimit(column))) + u" characters";
}

std::u16string describeEditRefusal(const FieldRef &field, SetStatus status)
{
    const std::u16string where = describeField(field);
    // Stored gives the empty text. WrongKind and OutOfRange, like any status not listed, fall
    // through to the generic wording after the switch.
    switch (status) {
    case SetStatus::Stored:
        return {};
    case SetStatus::TooLong:
        return where + u" " + tooLongReason(field.column) + u"; the cell keeps its value.";
    case SetStatus::ReadOnly:
        return where + u" cannot be changed.";
    case SetStatus::WrongKind:
    case SetStatus::OutOfRange:
        break;
    }
    return where + u" does not take that value.";
}

std::u16string describeUnnamedKey(const FieldRef &field, std::u16string_view typed,
                                  std::optional<std::uint8_t> kept)
{
    // An absent kept value reads "no key", and code 0 reads "the blank key (code 00)". Any other
    // code reads as its keyDisplayText, such as "Keyboard F1" for 0x3A.
    std::u16string keeps = u"no key";
    // The empty-named entry would read as nothing at all.
    if (kept)
        keeps = *kept == 0 ? std::u16string(u"the blank key (code 00)") : keyDisplayText(*kept);
    return describeField(field) + u": no key name holds \"" + std::u16string(typed)
        + u"\"; the cell keeps " + keeps + u".";
}

std::u16string entryName(TableId table, int position)
{
    // Position 2 gives "Macro 3" or "Text Message 3".
    return asciiText(table == TableId::Macros ? "Macro " : "Text Message ")
        + asciiText(std::to_string(position + 1));
}

std::u16string editStepName(const FieldRef &field)
{
    // Example: "Edit of Macro 1 Num Lock".
    return u"Edit of " + entryName(field.table, field.position) + u" "
        + asciiText(columnCaption(field.table, field.column));
}

RecordTable::RecordTable(TableId id) : m_id(id)
{
    initialize();
}

void RecordTable::initialize()
{
    for (int position = 0; position < kRecordCount; ++position) {
        // Every field starts unset, and only the number is set below. Example: text message
        // position 0 has file number 51 and display number 1.
        m_records[std::size_t(position)] = Record {};
        // Text messages derive their display number from the file number, so both run 1..50.
        m_records[std::size_t(position)].number
            = m_id == TableId::Macros ? fileNumber(position) : fileNumber(position) - 50;
    }
}

void RecordTable::clear()
{
    for (Record &record : m_records) {
        // Unlike initialize, texts and flags become set values (empty text and false) rather than
        // unset. The key becomes unset, and every number is kept.
        record.label = std::u16string();
        record.ctrl = record.alt = record.shift = record.gui = record.numLock = false;
        record.key.reset();
        record.content = std::u16string();
    }
}

int RecordTable::fileNumber(int position) const
{
    return fileNumberOf({m_id, position});
}

std::optional<FieldValue> RecordTable::field(int position, int column) const
{
    // A bad position or a bad column gives nullopt, never a default value.
    if (!validPosition(position) || column < 0 || column >= kColumnCount)
        return std::nullopt;
    const Record &r = record(position);
    const auto col = Column(column);
    switch (col) {
    case Column::Number:
        return FieldValue(r.number);
    case Column::Label:
    case Column::Content: {
        const auto &text = col == Column::Label ? r.label : r.content;
        // An unset field gives a default-constructed FieldValue; the key and flag cases below
        // follow the same pattern.
        return text ? FieldValue(*text) : FieldValue();
    }
    case Column::Key:
        return r.key ? FieldValue(KeyCode {*r.key}) : FieldValue();
    default: {
        const auto *flag = r.flag(col);
        // Only the flag columns reach here, so flag() is never null; the test is whether that
        // optional is set.
        return *flag ? FieldValue(**flag) : FieldValue();
    }
    }
}

SetStatus RecordTable::setField(int position, int column, const FieldValue &value)
{
    // The range check comes before the Number check, so an out-of-range cell reports OutOfRange.
    // Number is ReadOnly for any value, unset included.
    if (!validPosition(position) || column < 0 || column >= kColumnCount)
        return SetStatus::OutOfRange;
    const auto col = Column(column);
    const bool unset = std::holds_alternative<std::monostate>(value);
    if (col == Column::Number)
        return SetStatus::ReadOnly;
    if (isTextColumn(col)) {
        const auto *text = std::get_if<std::u16string>(&value);
        // A monostate value unsets the text. Any type other than text or monostate is refused
        // before anything changes.
        if (!text && !unset)
            return SetStatus::WrongKind;
        const auto optText = text ? std::optional<std::u16string_view>(*text) : std::nullopt;
        return col == Column::Label ? setLabel(position, optText) : setContent(position, optText);
    }
    if (col == Column::Key) {
        const auto *key = std::get_if<KeyCode>(&value);
        if (!key && !unset)
            return SetStatus::WrongKind;
        return setKey(position, key ? std::optional<std::uint8_t>(key->code) : std::nullopt);
    }
    // By elimination, col is one of Ctrl..NumLock here.
    const auto *flag = std::get_if<bool>(&value);
    if (!flag && !unset)
        return SetStatus::WrongKind;
    return setFlag(position, col, flag ? std::optional<bool>(*flag) : std::nullopt);
}

SetStatus RecordTable::checkField(int position, int column, const FieldValue &value) const
{
    if (!validPosition(position) || column < 0 || column >= kColumnCount)
        return SetStatus::OutOfRange;
    const auto col = Column(column);
    if (col == Column::Number)
        return SetStatus::ReadOnly;
    // An unset value is accepted for every writable column before its kind is checked, as setField
    // also does.
    if (std::holds_alternative<std::monostate>(value))
        return SetStatus::Stored;
    if (isTextColumn(col)) {
        const auto *text = std::get_if<std::u16string>(&value);
        if (!text)
            return SetStatus::WrongKind;
        // Example: a 10-unit label is TooLong and a 9-unit one is Stored, the same answer setLabel
        // gives.
        return text->size() > textLimit(col) ? SetStatus::TooLong : SetStatus::Stored;
    }
    if (col == Column::Key)
        return std::holds_alternative<KeyCode>(value) ? SetStatus::Stored : SetStatus::WrongKind;
    return std::holds_alternative<bool>(value) ? SetStatus::Stored : SetStatus::WrongKind;
}

SetStatus RecordTable::setText(std::optional<std::u16string> &field,
                               std::optional<std::u16string_view> value, std::size_t limit)
{
    // The length is tested before any change, so a TooLong value leaves the field as it was. The
    // limit counts UTF-16 code units, not characters.
    if (value && value->size() > limit)
        return SetStatus::TooLong;
    // nullopt unsets the field. Otherwise an existing string is overwritten with assign, or an
    // unset one is created with emplace.
    if (!value)
        field.reset();
    else if (field)
        field->assign(*value);
    else
        field.emplace(*value);
    return SetStatus::Stored;
}

SetStatus RecordTable::setLabel(int position, std::optional<std::u16string_view> label)
{
    // The position is checked here too, so a direct call with a bad position is refused before
    // m_records is indexed.
    if (!validPosition(position))
        return SetStatus::OutOfRange;
    return setText(m_records[std::size_t(position)].label, label, textLimit(Column::Label));
}

SetStatus RecordTable::setContent(int position, std::optional<std::u16string_view> content)
{
    if (!validPosition(position))
        return SetStatus::OutOfRange;
    return setText(m_records[std::size_t(position)].content, content, textLimit(Column::Content));
}

} // namespace OstrelMacroTextMessageUtility
