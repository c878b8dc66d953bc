/*
 * Checks the two record tables a Document holds and the wording built from them. Records carry
 * read-only numbers from 1. Fields are written through typed setters or through setField with a
 * FieldValue, which reports a SetStatus; a too-long or read-only write leaves the field as it was.
 * File numbers 1 to 100 map onto the two tables in turn. Refusals and captions are worded from a
 * table, a one-based row and a column.
 */
#include "model/Document.h"
#include "model/RecordLocation.h"

#include <gtest/gtest.h>

using namespace OstrelMacroTextMessageUtility;

namespace {

// Tests loop over both tables, Macros first.
const TableId kBothTables[] = {TableId::Macros, TableId::TextMessages};

TEST(RecordTable, FreshDocumentHasNumbersAndEveryOptionalFieldUnset)
{
    const Document document;
    for (const TableId id : kBothTables) {
        for (int position = 0; position < kRecordCount; ++position) {
            Record expected;
            // A fresh record is default-constructed except its number, position + 1.
            expected.number = position + 1;
            EXPECT_EQ(document.table(id).record(position), expected) << position;
        }
    }
}

TEST(RecordTable, ClearSetsEmptyTextsAndFalseFlagsAndUnsetsKeyKeepingNumbers)
{
    Document document;
    RecordTable &macros = document.macrosDataTable;
    ASSERT_EQ(macros.setLabel(4, u"CQ"), SetStatus::Stored);
    ASSERT_EQ(macros.setFlag(4, Column::Ctrl, true), SetStatus::Stored);
    ASSERT_EQ(macros.setKey(4, 0x3A), SetStatus::Stored);
    // The last Text Messages record is set too, so Clear is seen to reach the other table and its
    // far end.
    ASSERT_EQ(document.textMessagesDataTable.setContent(49, u"x"), SetStatus::Stored);

    document.ClearDataTables();

    for (const TableId id : kBothTables) {
        for (int position = 0; position < kRecordCount; ++position) {
            const Record &r = document.table(id).record(position);
            EXPECT_EQ(r.number, position + 1);
            EXPECT_EQ(r.label, std::u16string());
            EXPECT_EQ(r.content, std::u16string());
            // Pointers to the five flags let one assertion check each.
            for (const auto *flag : {&r.ctrl, &r.alt, &r.shift, &r.gui, &r.numLock})
                EXPECT_EQ(*flag, false);
            EXPECT_FALSE(r.key.has_value());
        }
    }
}

TEST(RecordTable, UnsetIsDistinctFromEmptyAndFromFalse)
{
    RecordTable table(TableId::Macros);
    // FieldValue() is the unset value. An empty text and false are distinct set values, and
    // setFlag with nullopt makes the flag unset again.
    EXPECT_EQ(table.field(0, int(Column::Label)), FieldValue());
    table.setLabel(0, u"");
    EXPECT_EQ(table.field(0, int(Column::Label)), FieldValue(std::u16string()));
    table.setFlag(0, Column::Gui, false);
    EXPECT_EQ(table.field(0, int(Column::Gui)), FieldValue(false));
    table.setFlag(0, Column::Gui, std::nullopt);
    EXPECT_EQ(table.field(0, int(Column::Gui)), FieldValue());
}

struct LimitCase
{
    Column column;
    std::size_t length;
    SetStatus expected;
};

void PrintTo(const LimitCase &c, std::ostream *os)
{
    *os << columnName(c.column) << " of " << c.length;
}

class TextLimit : public testing::TestWithParam<LimitCase>
{
};

TEST_P(TextLimit, LongerValueIsRefusedAndTheFieldKeepsItsValue)
{
    const LimitCase c = GetParam();
    RecordTable table(TableId::TextMessages);
    const FieldValue before(std::u16string(u"old"));
    // Row 7 first holds "old", so a refused write is seen to keep a set value rather than an unset
    // one.
    ASSERT_EQ(table.setField(7, int(c.column), before), SetStatus::Stored);
    const FieldValue value(std::u16string(c.length, u'x'));
    EXPECT_EQ(table.setField(7, int(c.column), value), c.expected);
    EXPECT_EQ(table.field(7, int(c.column)), c.expected == SetStatus::Stored ? value : before);
}

// Each limit is checked at its edge: 9 and 93 units are stored, and one more is TooLong.
INSTANTIATE_TEST_SUITE_P(Limits, TextLimit,
                         testing::Values(LimitCase {Column::Label, 9, SetStatus::Stored},
                                         LimitCase {Column::Label, 10, SetStatus::TooLong},
                                         LimitCase {Column::Content, 93, SetStatus::Stored},
                                         LimitCase {Column::Content, 94, SetStatus::TooLong}),
                         [](const auto &info) {
                             return std::string(columnName(info.param.column))
                                 + std::to_string(info.param.length);
                         });

TEST(RecordTable, LimitsCountUtf16CodeUnits)
{
    RecordTable table(TableId::Macros);
    // Four characters outside the basic plane are eight code units.
    const std::u16string eightUnits = u"\U0001F600\U0001F600\U0001F600\U0001F600";
    // 8 + 1 = 9 units is stored and 8 + 2 = 10 is refused, though the strings are only 5 and 6
    // characters.
    EXPECT_EQ(table.setLabel(0, eightUnits + u"a"), SetStatus::Stored);
    EXPECT_EQ(table.setLabel(0, eightUnits + u"ab"), SetStatus::TooLong);
}

TEST(RecordTable, NumberIsReadOnlyAndOutOfRangeAccessIsRejected)
{
    RecordTable table(TableId::Macros);
    EXPECT_EQ(table.setField(0, int(Column::Number), FieldValue(7)), SetStatus::ReadOnly);
    EXPECT_EQ(table.field(0, int(Column::Number)), FieldValue(1));
    // Positions -1 and 50 fall outside the records and columns -1 and 9 outside the columns.
    // Reading gives nullopt, and writing gives OutOfRange even for the unset value.
    for (const auto &[position, column] : {std::pair {-1, 1}, {50, 1}, {0, -1}, {0, 9}}) {
        EXPECT_EQ(table.field(position, column), std::nullopt);
        EXPECT_EQ(table.setField(position, column, FieldValue()), SetStatus::OutOfRange);
    }
    // A value of the wrong alternative is WrongKind: a bool for Key, or the text "true" for a
    // flag, which is not parsed.
    EXPECT_EQ(table.setField(0, int(Column::Key), FieldValue(true)), SetStatus::WrongKind);
    EXPECT_EQ(table.setField(0, int(Column::Ctrl), FieldValue(std::u16string(u"true"))),
              SetStatus::WrongKind);
}

TEST(FileNumbers, MapBothWaysAtTheEnds)
{
    struct Case
    {
        int fileNumber;
        std::optional<RecordLocation> location;
    };
    // Numbers 1 to 50 are Macros positions 0 to 49, and 51 to 100 are Text Messages positions 0 to
    // 49; 0, 101 and -1 name no record. fileNumberOf is checked as the inverse only where a number
    // maps.
    const Case cases[] = {
        {1, RecordLocation {TableId::Macros, 0}},
        {50, RecordLocation {TableId::Macros, 49}},
        {51, RecordLocation {TableId::TextMessages, 0}},
        {100, RecordLocation {TableId::TextMessages, 49}},
        {0, std::nullopt},
        {101, std::nullopt},
        {-1, std::nullopt},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(locateFileNumber(c.fileNumber), c.location) << c.fileNumber;
        if (c.location) {
            EXPECT_EQ(fileNumberOf(*c.location), c.fileNumber);
        }
    }
    // A table applies its own offset: Text Messages position 0 is file number 51.
    EXPECT_EQ(Document().textMessagesDataTable.fileNumber(0), 51);
}

TEST(FieldWording, RefusedEditsNameTheFieldAndTheReason)
{
    const FieldRef label {TableId::TextMessages, 2, Column::Label};
    const FieldRef number {TableId::Macros, 0, Column::Number};
    const FieldRef ctrl {TableId::Macros, 49, Column::Ctrl};
    // Rows are shown one-based, so position 2 is row 3. The stated limit follows the column, and
    // Stored yields the empty text.
    EXPECT_EQ(describeEditRefusal(label, SetStatus::TooLong),
              u"Text Messages row 3, \"Label\" is longer than 9 characters; the cell keeps its "
              u"value.");
    EXPECT_EQ(describeEditRefusal({TableId::Macros, 0, Column::Content}, SetStatus::TooLong),
              u"Macros row 1, \"Content\" is longer than 93 characters; the cell keeps its value.");
    EXPECT_EQ(describeEditRefusal(number, SetStatus::ReadOnly),
              u"Macros row 1, \"Number\" cannot be changed.");
    EXPECT_EQ(describeEditRefusal(ctrl, SetStatus::WrongKind),
              u"Macros row 50, \"Ctrl\" does not take that value.");
    EXPECT_EQ(describeEditRefusal(ctrl, SetStatus::Stored), u"");
}

TEST(FieldWording, OnlyTheMacrosGridSpellsNumLockAsTheKeyCap)
{
    EXPECT_STREQ(columnCaption(TableId::Macros, Column::NumLock), "Num Lock");
    EXPECT_STREQ(columnCaption(TableId::TextMessages, Column::NumLock), "NumLock");
    // Every other column, in either table, is captioned by its columnName.
    for (const TableId id : kBothTables) {
        for (int column = 0; column < kColumnCount; ++column) {
            if (Column(column) != Column::NumLock) {
                EXPECT_STREQ(columnCaption(id, Column(column)), columnName(Column(column)));
            }
        }
    }
}

TEST(FieldWording, RefusalsNameTheColumnAsItsGridCaptionsIt)
{
    // describeField uses the grid caption, so NumLock reads differently in each table.
    EXPECT_EQ(describeField({TableId::Macros, 4, Column::NumLock}), u"Macros row 5, \"Num Lock\"");
    EXPECT_EQ(describeField({TableId::TextMessages, 4, Column::NumLock}),
              u"Text Messages row 5, \"NumLock\"");
    EXPECT_EQ(describeEditRefusal({TableId::Macros, 0, Column::NumLock}, SetStatus::WrongKind),
              u"Macros row 1, \"Num Lock\" does not take that value.");
}

} // namespace
