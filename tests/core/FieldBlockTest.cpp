/*
 * Tests how blocks of grid fields move between record tables and how differences between tables
 * are found and compared. takeFields copies a rectangle of cells into a FieldBlock. putFields
 * writes a block back and reports a single SetStatus. differingArea finds the smallest rectangle
 * covering every field that differs between two tables. Other tests check that checkField answers
 * as setField would without storing, how edit steps are named, that a Document copy works as a
 * snapshot, and that sameAsShown treats an unset value like the empty or false value the grid
 * shows for it. Most tests start from the sample document, copy it, change the copy and compare
 * the two.
 */
#include "model/FieldBlock.h"
#include "model/Document.h"

#include "TestDocuments.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using namespace OstrelMacroTextMessageUtility;

namespace {

// A table with every kind of field set somewhere, and unset and empty texts side by side.
Document sampleDocument()
{
    // Row 2 holds label "CQ", Ctrl set, key 0x3A and unset content. Row 3 holds an empty label,
    // Ctrl cleared, key 0 and 93 characters of content. Row 0 keeps its unset label, so an unset
    // label and an empty one sit side by side.
    return Testing::documentWith({
        {TableId::Macros, 2, u"CQ", {{Column::Ctrl, true}}, 0x3A, {}},
        {TableId::Macros, 3, u"", {{Column::Ctrl, false}}, 0, std::u16string(93, u'x')},
    });
}

TEST(FieldBlock, TakenFieldsPutBackGiveTheSameTableUnsetAndEmptyKeptApart)
{
    const Document before = sampleDocument();
    // Rows 1 to 4 and columns 0 to 8, both ends included, so the block holds 4 × 9 = 36 values.
    const CellRect area {{1, 0}, {4, 8}};
    const FieldBlock taken = takeFields(before.macrosDataTable, area);
    ASSERT_EQ(taken.values.size(), std::size_t(4 * 9));

    Document after = before;
    // Clearing the tables and relabelling row 1 makes the documents differ, so the restore below
    // has something to undo and the test cannot pass trivially.
    after.ClearDataTables();
    after.macrosDataTable.setLabel(1, u"other");
    ASSERT_FALSE(after == before);
    // The block carries row 1's unset label, so putFields must write unset values too; if it
    // skipped them, "other" would survive and the loop below would fail.
    ASSERT_EQ(putFields(after.macrosDataTable, taken), SetStatus::Stored);

    for (int row = 1; row <= 4; ++row)
        EXPECT_EQ(after.macrosDataTable.record(row), before.macrosDataTable.record(row)) << row;
    // Outside the block the table kept what it had.
    EXPECT_EQ(after.macrosDataTable.record(0).label, u"");
    // Taking the same area again yields an equal block, so a put followed by a take round-trips.
    EXPECT_EQ(takeFields(after.macrosDataTable, area), taken);
}

TEST(FieldBlock, NumberIsNeverWrittenAndRefusalsAreReportedWhileTheRestIsStored)
{
    Document document;
    // Row 0, columns 0 to 2: a number, a ten-character label and a Ctrl flag.
    FieldBlock block {{{0, 0}, {0, 2}},
                      {FieldValue(7), FieldValue(std::u16string(10, u'a')), true}};

    // The label's refusal decides the result, yet the flag in the same block is still stored.
    EXPECT_EQ(putFields(document.macrosDataTable, block), SetStatus::TooLong);

    const Record &record = document.macrosDataTable.record(0);
    // The number column keeps the row's own number, 1 for row 0, whatever the block holds.
    EXPECT_EQ(record.number, 1);
    EXPECT_FALSE(record.label);
    EXPECT_EQ(record.ctrl, true);
}

TEST(FieldBlock, ABlockWithTooFewValuesWritesWhatItHas)
{
    Document document;
    // Two cells, rows 5 and 6 of column 1, but only one value: the first cell gets it, the second
    // stays unset, and the call reports OutOfRange.
    const FieldBlock block {{{5, 1}, {6, 1}}, {FieldValue(std::u16string(u"one"))}};
    EXPECT_EQ(putFields(document.textMessagesDataTable, block), SetStatus::OutOfRange);
    EXPECT_EQ(document.textMessagesDataTable.record(5).label, u"one");
    EXPECT_FALSE(document.textMessagesDataTable.record(6).label);
}

// One change applied to a copy of the sample macros table, and the area differingArea must report
// for it, or nullopt when the tables end up equal.
struct DifferenceCase
{
    const char *name;
    void (*change)(RecordTable &);
    std::optional<CellRect> expected;
};

// Unlike sameAsShown, differingArea tells an empty label or a false flag apart from an unset one.
// Writing back a value the sample already holds ("CQ" in row 2) counts as no change. In "two
// corners", a key change at row 49 and a content change at row 3 give rows 3 to 49 and columns 7
// to 8.
const DifferenceCase kDifferences[] = {
    {"nothing", [](RecordTable &) {}, std::nullopt},
    {"empty label over unset", [](RecordTable &t) { t.setLabel(0, u""); },
     CellRect {{0, 1}, {0, 1}}},
    {"false flag over unset", [](RecordTable &t) { t.setFlag(7, Column::NumLock, false); },
     CellRect {{7, 6}, {7, 6}}},
    {"two corners",
     [](RecordTable &t) {
         t.setKey(49, 4);
         t.setContent(3, u"x");
     },
     CellRect {{3, 7}, {49, 8}}},
    {"same value written again", [](RecordTable &t) { t.setLabel(2, u"CQ"); }, std::nullopt},
};

class Differences : public testing::TestWithParam<DifferenceCase>
{
};

TEST_P(Differences, AreaIsTheSmallestBlockHoldingEveryChangedField)
{
    const Document before = sampleDocument();
    Document after = before;
    GetParam().change(after.macrosDataTable);
    // Comparing in both directions checks that the area does not depend on which table comes
    // first.
    EXPECT_EQ(differingArea(before.macrosDataTable, after.macrosDataTable), GetParam().expected);
    EXPECT_EQ(differingArea(after.macrosDataTable, before.macrosDataTable), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(FieldBlock, Differences, testing::ValuesIn(kDifferences),
                         [](const auto &info) {
                             // gtest accepts only letters, digits and underscores in parameter
                             // names, so "empty label over unset" becomes
                             // "empty_label_over_unset". The cast to unsigned char keeps
                             // std::isalnum defined for bytes above 127.
                             std::string name = info.param.name;
                             for (char &c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

TEST(FieldBlock, CheckingAFieldAnswersAsStoringItWouldAndStoresNothing)
{
    const FieldValue values[] = {FieldValue(),
                                 FieldValue(3),
                                 FieldValue(std::u16string()),
                                 FieldValue(std::u16string(9, u'l')),
                                 FieldValue(std::u16string(10, u'l')),
                                 FieldValue(std::u16string(93, u'c')),
                                 FieldValue(std::u16string(94, u'c')),
                                 FieldValue(true),
                                 FieldValue(KeyCode {0xE0})};
    // Columns run one past each end, from -1 to kColumnCount. Positions include -1 and 50 next to
    // 0 and 49. This compares places just outside the ranges used elsewhere, as well as values
    // such as the 10- and 94-character texts.
    for (int column = -1; column <= kColumnCount; ++column) {
        for (const FieldValue &value : values) {
            for (const int position : {-1, 0, 49, 50}) {
                // fresh is const, so only a const checkField can be called on it. stored is a new
                // Document on each pass, so earlier stores cannot change the answer.
                const Document fresh;
                Document stored;
                const SetStatus checked = fresh.macrosDataTable.checkField(position, column, value);
                EXPECT_EQ(checked, stored.macrosDataTable.setField(position, column, value))
                    << "column " << column << ", position " << position;
            }
        }
    }
}

struct StepNameCase
{
    FieldRef field;
    std::u16string expected;
};

class StepNames : public testing::TestWithParam<StepNameCase>
{
};

TEST_P(StepNames, NameTheRecordAndTheGridsColumnCaption)
{
    EXPECT_EQ(editStepName(GetParam().field), GetParam().expected);
}

// Rows are shown counting from 1, and the table name is singular. The column words follow each
// grid's caption, so NumLock reads "Num Lock" for Macros and "NumLock" for Text Messages.
INSTANTIATE_TEST_SUITE_P(FieldBlock, StepNames,
                         testing::Values(StepNameCase {{TableId::Macros, 2, Column::Label},
                                                       u"Edit of Macro 3 Label"},
                                         StepNameCase {{TableId::Macros, 0, Column::NumLock},
                                                       u"Edit of Macro 1 Num Lock"},
                                         StepNameCase {{TableId::TextMessages, 49, Column::NumLock},
                                                       u"Edit of Text Message 50 NumLock"},
                                         StepNameCase {{TableId::TextMessages, 4, Column::Key},
                                                       u"Edit of Text Message 5 Key"}));

TEST(FieldBlock, ADocumentCopyIsASnapshotThatAssignmentPutsBack)
{
    Document document = sampleDocument();
    const Document snapshot = document;
    document.ClearDataTables();
    RecordTable &macros = document.macrosDataTable;
    // Assignment puts the contents back into the existing object, so references taken before it,
    // like macros, still name the document's table.
    document = snapshot;
    EXPECT_TRUE(document == snapshot);
    EXPECT_EQ(&macros, &document.macrosDataTable);
    // Row 0's unset label and row 3's empty one stay distinct after the restore.
    EXPECT_FALSE(document.macrosDataTable.record(0).label);
    EXPECT_EQ(document.macrosDataTable.record(3).label, u"");
}

} // namespace

// Unset and empty texts, unset and false flags, an unset key and the empty-named key look the
// same in the grids and write the same file; any value shown differs.
struct ShownCase
{
    const char *name;
    FieldValue before;
    FieldValue after;
    Column column;
    bool same;
};

// gtest prints a failing parameter through this overload, which writes only the case name.
void PrintTo(const ShownCase &c, std::ostream *os)
{
    *os << c.name;
}

class SameAsShown : public ::testing::TestWithParam<ShownCase>
{
};

TEST_P(SameAsShown, OneDefinitionForRecordsBlocksAndDocuments)
{
    const ShownCase &c = GetParam();
    // Row 5 in the column under test; the Column enumerator doubles as the column index.
    const Cell cell {5, int(c.column)};
    Document a;
    a.macrosDataTable.setField(cell.row, cell.column, c.before);
    // b starts as a copy of a, so this cell is the only field in which the two documents can
    // differ.
    Document b = a;
    b.macrosDataTable.setField(cell.row, cell.column, c.after);

    // The column, record, document and block forms of sameAsShown must all agree; the block form
    // compares two one-cell blocks taken from the same cell.
    EXPECT_EQ(sameAsShown(a.macrosDataTable.record(5), b.macrosDataTable.record(5), c.column),
              c.same);
    EXPECT_EQ(sameAsShown(a.macrosDataTable.record(5), b.macrosDataTable.record(5)), c.same);
    EXPECT_EQ(sameAsShown(a, b), c.same);
    const CellRect area {cell, cell};
    EXPECT_EQ(sameAsShown(a.macrosDataTable, takeFields(a.macrosDataTable, area),
                          takeFields(b.macrosDataTable, area)),
              c.same);
}

// The first four pairs only look alike and count as the same. The last three show a value and
// count as different, down to a single space against an empty text. KeyCode 0 is the key list's
// entry whose name is empty.
INSTANTIATE_TEST_SUITE_P(
    FieldBlock, SameAsShown,
    ::testing::Values(
        ShownCase {"unsetAndEmptyLabel", FieldValue(), FieldValue(std::u16string()), Column::Label,
                   true},
        ShownCase {"unsetAndEmptyContent", FieldValue(), FieldValue(std::u16string()),
                   Column::Content, true},
        ShownCase {"unsetAndFalseFlag", FieldValue(), FieldValue(false), Column::NumLock, true},
        ShownCase {"unsetAndEmptyNamedKey", FieldValue(), FieldValue(KeyCode {0}), Column::Key,
                   true},
        ShownCase {"unsetAndTrueFlag", FieldValue(), FieldValue(true), Column::Ctrl, false},
        ShownCase {"unsetAndAKey", FieldValue(), FieldValue(KeyCode {4}), Column::Key, false},
        ShownCase {"emptyAndAText", FieldValue(std::u16string()), FieldValue(std::u16string(u" ")),
                   Column::Label, false}),
    [](const ::testing::TestParamInfo<ShownCase> &info) { return std::string(info.param.name); });
