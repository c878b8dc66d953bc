/*
 * Tests pasting clipboard text into a record table: how the text splits into lines and pieces,
 * where the pasted block is anchored, how each column parses its piece, which pieces are refused
 * and why, and what is left out past the table edges. It also checks the messages built from the
 * paste result. The table-driven suite starts every case from filledTable and compares each field
 * afterwards with the case's expected change or its old value. It then checks the refusals in
 * order, and the written block.
 */
#include "clipboard/CellPaste.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

using namespace OstrelMacroTextMessageUtility;

namespace OstrelMacroTextMessageUtility {
// Found by GoogleTest through the type's namespace.
void PrintTo(const CellRect &r, std::ostream *os)
{
    *os << "(" << r.topLeft.row << "," << r.topLeft.column << ")-(" << r.bottomRight.row << ","
        << r.bottomRight.column << ")";
}
} // namespace OstrelMacroTextMessageUtility

namespace {

// Shorthands for the expected value of a text, flag or key field in the cases below.
FieldValue text(std::u16string_view value)
{
    return FieldValue(std::u16string(value));
}
FieldValue flag(bool value)
{
    return FieldValue(value);
}
FieldValue key(std::uint8_t code)
{
    return FieldValue(KeyCode {code});
}
// A default FieldValue, which the cases expect wherever a piece leaves a field unset.
const FieldValue unset;

struct FieldChange
{
    Cell cell;
    FieldValue value;
};

struct Refused
{
    Cell cell;
    PasteRefusalReason reason;
};

struct PasteCase
{
    const char *name;
    std::vector<Cell> selection;
    std::optional<std::u16string_view> clipboard;
    // Only fields that end up different are listed; a piece that sets a field to the value it
    // already had, such as "0" on a false Ctrl, needs no entry.
    std::vector<FieldChange> changes; // every field that differs afterwards
    std::vector<Refused> refused = {};
    std::optional<CellRect> written = std::nullopt;
};

// Every field holds a value to start with, so that a change to unset, to false or to the empty
// text shows, and so that a field the paste must not touch would show being touched.
RecordTable filledTable()
{
    RecordTable table(TableId::Macros);
    for (int row = 0; row < kRecordCount; ++row) {
        table.setLabel(row, u"old");
        table.setFlag(row, Column::Ctrl, false);
        table.setFlag(row, Column::Alt, true);
        table.setFlag(row, Column::Shift, false);
        table.setFlag(row, Column::Gui, true);
        table.setFlag(row, Column::NumLock, false);
        table.setKey(row, 0x3A);
        table.setContent(row, u"old");
    }
    return table;
}

// One string at each limit and one a unit past it: labels hold at most 9 UTF-16 code units,
// contents at most 93.
const std::u16string kLabel9 = u"ABCDEFGHI";
const std::u16string kLabel10 = u"ABCDEFGHIJ";
const std::u16string kContent93(93, u'c');
const std::u16string kContent94(94, u'c');
// In row 0 the label is refused as too long, "yes" is not a flag, the empty pieces unset Alt, Gui
// and NumLock, "1" sets Shift, Keyboard Tab lands as 0x2B and the content is refused. Row 1 lands
// whole, and its empty pieces unset Alt through Key.
const std::u16string kOverLimitLine = kLabel10 + u"\tyes\t\t1\t\t\tKeyboard Tab\t" + kContent94
    + u"\n" + kLabel9 + u"\tTRUE\t\t\t\t\t\t" + kContent93;

// The block is pasted once, at the top row and left column of the valid selected cells. Its pieces
// go right and its lines go down; pieces for the number column, below row 49 or right of column 8
// are dropped. Only a CR right before an LF ends a line, and a final break adds no row. In
// SpreadsheetRowsWithCrLfAndAFinalCrLf six fields are written but only four listed, because row 11
// sets Ctrl false and Alt true, as filledTable left them. The written block spans the cells that
// landed.
const PasteCase kCases[] = {
    {"ThreeWordsFromRow48RunOutOfTheTable",
     {{48, 1}},
     u"one\ntwo\nthree",
     {{{48, 1}, text(u"one")}, {{49, 1}, text(u"two")}},
     {},
     CellRect {{48, 1}, {49, 1}}},
    {"NumberColumnInTheSelectionDropsTheFirstPieces",
     {{2, 0}, {3, 1}},
     u"x\ty\r\nz\tw",
     {{{2, 1}, text(u"y")}, {{3, 1}, text(u"w")}},
     {},
     CellRect {{2, 1}, {3, 1}}},
    {"NonRectangularSelectionAnchorsAtSmallestRowAndColumn",
     {{3, 8}, {5, 2}},
     u"TRUE\tfalse",
     {{{3, 2}, flag(true)}, {{3, 3}, flag(false)}},
     {},
     CellRect {{3, 2}, {3, 3}}},
    {"CellsOutsideTheTableAreIgnoredForTheAnchor",
     {{50, 0}, {-1, 1}, {7, 3}, {2, 9}},
     u"0",
     {{{7, 3}, flag(false)}},
     {},
     CellRect {{7, 3}, {7, 3}}},
    {"SelectionWithoutAValidCellDoesNothing", {{50, 1}, {0, 9}, {-1, -1}}, u"x", {}},
    {"SpreadsheetRowsWithCrLfAndAFinalCrLf",
     {{10, 1}},
     u"L1\tTRUE\tfalse\r\nL2\t0\t1\r\n",
     {{{10, 1}, text(u"L1")},
      {{10, 2}, flag(true)},
      {{10, 3}, flag(false)},
      {{11, 1}, text(u"L2")}},
     {},
     CellRect {{10, 1}, {11, 3}}},
    {"FinalLfAddsNoEmptyRow",
     {{5, 8}},
     u"a\n",
     {{{5, 8}, text(u"a")}},
     {},
     CellRect {{5, 8}, {5, 8}}},
    {"EmptyLineInTheMiddleIsAnEmptyPiece",
     {{0, 8}},
     u"a\n\nb",
     {{{0, 8}, text(u"a")}, {{1, 8}, text(u"")}, {{2, 8}, text(u"b")}},
     {},
     CellRect {{0, 8}, {2, 8}}},
    {"OnlyTheCrRightBeforeAnLfBelongsToTheBreak",
     {{0, 8}},
     u"a\rb\r\nc\r\r\nd\r",
     {{{0, 8}, text(u"a\rb")}, {{1, 8}, text(u"c\r")}, {{2, 8}, text(u"d\r")}},
     {},
     CellRect {{0, 8}, {2, 8}}},
    {"CrLfDoesNotPushANineCharacterLabelOverItsLimit",
     {{0, 1}},
     u"ABCDEFGHI\r\nx",
     {{{0, 1}, text(u"ABCDEFGHI")}, {{1, 1}, text(u"x")}},
     {},
     CellRect {{0, 1}, {1, 1}}},
    {"BlockPastRow49AndColumn8IsCut",
     {{48, 7}},
     u"Keyboard F2\tc1\tX\tY\nKeyboard F3\tc2\tZ\nKeyboard F4\tc3",
     {{{48, 7}, key(0x3B)}, {{48, 8}, text(u"c1")}, {{49, 7}, key(0x3C)}, {{49, 8}, text(u"c2")}},
     {},
     CellRect {{48, 7}, {49, 8}}},
    {"KeyNamesWithCrLfRows",
     {{0, 7}},
     u"Keyboard F7\r\nKeyboard a and A\r\nKeyboard \\ and |\r\n",
     {{{0, 7}, key(0x40)}, {{1, 7}, key(0x04)}, {{2, 7}, key(0x31)}},
     {},
     CellRect {{0, 7}, {2, 7}}},
    {"KeyNameWithAStrayCrMatchesNothing",
     {{0, 7}},
     u"Keyboard F7\r\r\nKeyboard F8\r",
     {},
     {{{0, 7}, PasteRefusalReason::UnknownKey}, {{1, 7}, PasteRefusalReason::UnknownKey}}},
    {"KeyNamesAreExactAndCaseSignificant",
     {{0, 7}},
     u"keyboard f7\nKeyboard F7 \nKeyboard Return\nKeyboard Return (Enter)",
     {{{2, 7}, key(0x9E)}, {{3, 7}, key(0x28)}},
     {{{0, 7}, PasteRefusalReason::UnknownKey}, {{1, 7}, PasteRefusalReason::UnknownKey}},
     CellRect {{2, 7}, {3, 7}}},
    {"CodeWithoutAnEntryReadsBackFromItsShownText",
     {{0, 7}},
     u"0x01 (not in key list)\n0xFF (not in key list)\n0xff (not in key list)\n"
     u"0x3A (not in key list)",
     {{{0, 7}, key(0x01)}, {{1, 7}, key(0xFF)}},
     {{{2, 7}, PasteRefusalReason::UnknownKey}, {{3, 7}, PasteRefusalReason::UnknownKey}},
     CellRect {{0, 7}, {1, 7}}},
    {"EmptyKeyPieceMakesTheKeyUnset",
     {{0, 6}},
     u"\t\r\n1\t",
     {{{0, 6}, unset}, {{0, 7}, unset}, {{1, 6}, flag(true)}, {{1, 7}, unset}},
     {},
     CellRect {{0, 6}, {1, 7}}},
    {"FlagWordsInAnyCaseAndDigits",
     {{0, 2}},
     u"TRUE\tFalse\t1\t0\t\ntrue\tfAlSe",
     {{{0, 2}, flag(true)},
      {{0, 3}, flag(false)},
      {{0, 4}, flag(true)},
      {{0, 5}, flag(false)},
      {{0, 6}, unset},
      {{1, 2}, flag(true)},
      {{1, 3}, flag(false)}},
     {},
     CellRect {{0, 2}, {1, 6}}},
    {"OtherFlagPiecesAreRefused",
     {{0, 2}},
     u"yes\t2\t \ttrue \tTrue\r",
     {},
     {{{0, 2}, PasteRefusalReason::NotAFlag},
      {{0, 3}, PasteRefusalReason::NotAFlag},
      {{0, 4}, PasteRefusalReason::NotAFlag},
      {{0, 5}, PasteRefusalReason::NotAFlag},
      {{0, 6}, PasteRefusalReason::NotAFlag}}},
    {"OverLimitPiecesAreRefusedWhileTheRestLands",
     {{0, 1}},
     kOverLimitLine,
     {{{0, 3}, unset},
      {{0, 4}, flag(true)},
      {{0, 5}, unset},
      {{0, 6}, unset},
      {{0, 7}, key(0x2B)},
      {{1, 1}, text(kLabel9)},
      {{1, 2}, flag(true)},
      {{1, 3}, unset},
      {{1, 4}, unset},
      {{1, 5}, unset},
      {{1, 6}, unset},
      {{1, 7}, unset},
      {{1, 8}, text(kContent93)}},
     {{{0, 1}, PasteRefusalReason::TooLong},
      {{0, 2}, PasteRefusalReason::NotAFlag},
      {{0, 8}, PasteRefusalReason::TooLong}},
     CellRect {{0, 1}, {1, 8}}},
    {"EmptyTextIsOneEmptyPieceAtTheAnchor",
     {{4, 1}, {6, 3}},
     u"",
     {{{4, 1}, text(u"")}},
     {},
     CellRect {{4, 1}, {4, 1}}},
    {"EmptyTextInKeyMakesTheKeyUnset",
     {{4, 7}},
     u"",
     {{{4, 7}, unset}},
     {},
     CellRect {{4, 7}, {4, 7}}},
    {"EmptyTextAtTheNumberColumnChangesNothing", {{4, 0}}, u"", {}},
    {"LoneLineBreakIsOneEmptyPiece",
     {{4, 8}},
     u"\r\n",
     {{{4, 8}, text(u"")}},
     {},
     CellRect {{4, 8}, {4, 8}}},
    {"NoTextChangesNothing", {{4, 1}}, std::nullopt, {}},
};

// When GoogleTest prints a parameter, it shows only the case name.
void PrintTo(const PasteCase &c, std::ostream *os)
{
    *os << c.name;
}

class Paste : public testing::TestWithParam<PasteCase>
{
};

TEST_P(Paste, ChangesExactlyTheExpectedFields)
{
    const PasteCase &c = GetParam();
    const RecordTable before = filledTable();
    RecordTable table = before;
    const PasteResult result = pasteCells(table, c.selection, c.clipboard);

    // The expected value for each row and column; any field not listed must keep its value from
    // before.
    std::map<std::pair<int, int>, FieldValue> expected;
    for (const FieldChange &change : c.changes)
        expected[{change.cell.row, change.cell.column}] = change.value;
    // Every field of all 50 rows is compared, so a write outside the expected cells fails the
    // case.
    for (int row = 0; row < kRecordCount; ++row) {
        for (int column = 0; column < kColumnCount; ++column) {
            const auto it = expected.find({row, column});
            EXPECT_EQ(table.field(row, column),
                      it != expected.end() ? it->second : before.field(row, column))
                << "row " << row << ", column " << columnName(Column(column));
        }
    }

    // Refusals are compared in order, each against the Macros table that filledTable builds.
    ASSERT_EQ(result.refusals.size(), c.refused.size());
    for (std::size_t i = 0; i < c.refused.size(); ++i) {
        const Refused &r = c.refused[i];
        EXPECT_EQ(result.refusals[i].field,
                  (FieldRef {TableId::Macros, r.cell.row, Column(r.cell.column)}))
            << i;
        EXPECT_EQ(result.refusals[i].reason, r.reason) << i;
    }
    EXPECT_EQ(result.written, c.written);
}

// Test names come from the case names, and GoogleTest accepts only letters, digits and underscores
// in them.
INSTANTIATE_TEST_SUITE_P(Cases, Paste, testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(PasteRefusal, KeepsTheStartOfThePieceAndItsTable)
{
    RecordTable table(TableId::TextMessages);
    const std::u16string longWord(100000, u'y');
    // At NumLock, "Keyboard F7\r" is no flag, and its refusal keeps all 12 code units. The
    // 100000-unit word falls in the Key column, where its refusal keeps only the first
    // kRefusedPieceKept units, while pieceLength holds the full length. Nothing lands, so the
    // table equals a new one.
    const PasteResult result
        = pasteCells(table, std::vector<Cell> {{9, 6}}, u"Keyboard F7\r\t" + longWord);
    ASSERT_EQ(result.refusals.size(), 2u);
    EXPECT_EQ(result.refusals[0],
              (PasteRefusal {FieldRef {TableId::TextMessages, 9, Column::NumLock},
                             PasteRefusalReason::NotAFlag, u"Keyboard F7\r", 12}));
    EXPECT_EQ(result.refusals[1].field, (FieldRef {TableId::TextMessages, 9, Column::Key}));
    EXPECT_EQ(result.refusals[1].piece, longWord.substr(0, kRefusedPieceKept));
    EXPECT_EQ(result.refusals[1].pieceLength, longWord.size());
    const RecordTable fresh(TableId::TextMessages);
    for (int row = 0; row < kRecordCount; ++row)
        EXPECT_EQ(table.record(row), fresh.record(row)) << row;
}

// The limits count UTF-16 code units; a character of two that does not fit is refused whole, and
// a refusal never keeps half of one.
TEST(PasteRefusal, NeverSplitsACharacterAtALimit)
{
    RecordTable table(TableId::Macros);
    const std::u16string emoji = u"\U0001F600";
    // From anchor (0, 1), row 0 gets 7 digits plus the two-unit character, 9 units in all, which
    // fits. Row 1 gets 10 units and is refused whole, so it stays unset.
    const PasteResult result = pasteCells(table, std::vector<Cell> {{0, 1}, {1, 1}},
                                          u"1234567" + emoji + u"\r\n12345678" + emoji);
    EXPECT_EQ(table.record(0).label, u"1234567" + emoji);
    EXPECT_EQ(table.record(1).label, std::nullopt);
    ASSERT_EQ(result.refusals.size(), 1u);
    EXPECT_EQ(result.refusals[0].field, (FieldRef {TableId::Macros, 1, Column::Label}));
    // One unit short of kRefusedPieceKept, followed by the two-unit character: a cut at
    // kRefusedPieceKept would split that character, so the kept piece stops one unit earlier.
    const std::u16string longPiece = std::u16string(kRefusedPieceKept - 1, u'x') + emoji;
    const PasteResult cut = pasteCells(table, std::vector<Cell> {{2, 1}}, longPiece);
    ASSERT_EQ(cut.refusals.size(), 1u);
    EXPECT_EQ(cut.refusals[0].piece, longPiece.substr(0, kRefusedPieceKept - 1));
}

TEST(PasteStatusMessage, SaysTheCountAndTheFirstRefusal)
{
    struct Case
    {
        std::u16string_view clipboard;
        Cell anchor;
        std::u16string_view message;
    };
    // The message counts the refusals, describes only the first, and shows rows 1-based. In the
    // second case both "maybe" and "Keyboard F7\r" are refused. A CR in the quoted piece shows as
    // U+240D, and the 48-unit key piece is quoted as its first 40 units and an ellipsis.
    const Case cases[] = {
        {u"ok", {2, 1}, u""},
        {u"ABCDEFGHIJ",
         {2, 1},
         u"1 pasted value was refused: Macros row 3, \"Label\" is "
         u"longer than 9 characters."},
        {u"maybe\t\t\t\t\tKeyboard F7\r",
         {0, 2},
         u"2 pasted values were refused; the first: Macros row 1, \"Ctrl\" takes true, false, "
         u"1 or 0, not \"maybe\"."},
        {u"Keyboard F7\r\tx",
         {49, 7},
         u"1 pasted value was refused: Macros row 50, \"Key\" has "
         u"no key named \"Keyboard F7\u240D\"."},
        {u"0123456789012345678901234567890123456789TOO LONG",
         {0, 7},
         u"1 pasted value was refused: Macros row 1, \"Key\" has no key named "
         u"\"0123456789012345678901234567890123456789\u2026\"."},
    };
    for (const Case &c : cases) {
        RecordTable table(TableId::Macros);
        const PasteResult result = pasteCells(table, std::vector<Cell> {c.anchor}, c.clipboard);
        EXPECT_EQ(pasteStatusMessage(result), c.message);
    }
}

TEST(PasteStatusMessage, NamesTheTextMessagesTableAndTheContentLimit)
{
    RecordTable table(TableId::TextMessages);
    const PasteResult result
        = pasteCells(table, std::vector<Cell> {{0, 8}}, std::u16string(94, u'x'));
    ASSERT_EQ(result.refusals.size(), 1u);
    // 94 units in Content pass the limit of 93, and describeRefusal gives the sentence without its
    // final period.
    EXPECT_EQ(describeRefusal(result.refusals[0]),
              u"Text Messages row 1, \"Content\" is longer than 93 characters");
}

TEST(PasteOutcomeMessage, CountsTheChangedCellsBeforeWhatWasRefused)
{
    struct Case
    {
        std::u16string_view clipboard;
        std::size_t changedCells;
        std::u16string_view message;
    };
    // The changed-cell count comes from the caller, not from the result: "ok\tTrue" writes two
    // cells, yet 12 is reported. When there is a refusal, its sentence follows the count.
    const Case cases[] = {
        {u"ok", 0, u"Paste changed no cell."},
        {u"ok", 1, u"Paste changed 1 cell."},
        {u"ok\tTrue", 12, u"Paste changed 12 cells."},
        {u"ABCDEFGHIJ\tTrue", 1,
         u"Paste changed 1 cell. 1 pasted value was refused: Macros row 1, \"Label\" is longer "
         u"than 9 characters."},
    };
    for (const Case &c : cases) {
        RecordTable table(TableId::Macros);
        const PasteResult result = pasteCells(table, std::vector<Cell> {{0, 1}}, c.clipboard);
        EXPECT_EQ(pasteOutcomeMessage(result, c.changedCells), c.message) << c.changedCells;
    }
}

// A block of `rows` lines of `columns` pieces each, as a spreadsheet copies it.
std::u16string block(int rows, int columns, std::u16string_view lineEnd = u"\r\n")
{
    std::u16string text;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            text += column == 0 ? u"x" : u"\tx";
        // Every line ends with lineEnd, the last one too, so the text ends in a break that adds no
        // row.
        text += lineEnd;
    }
    return text;
}

// What lies below the last row or right of the last column is left out, counted and told.
TEST(PasteLeftOut, CountsTheRowsAndColumnsThatDidNotFit)
{
    struct Case
    {
        const char *name;
        std::u16string clipboard;
        Cell anchor;
        std::size_t rows;
        std::size_t columns;
        std::u16string_view message;
        std::vector<std::u16string_view> details;
    };
    // From anchor (0, 1), 50 rows and columns 1 to 8 fit. 10000 rows leave out 9950, shown as
    // clipboard rows 51 to 10000, and 12 columns leave out 4. The widest row counts: from column 6
    // three columns fit, so the five-piece row leaves out 2. Without a final break, "a\nb\nc" from
    // row 48 still has three rows, and one is left out.
    const Case cases[] = {
        {"fits", block(50, 8), {0, 1}, 0, 0, u"", {}},
        {"fits without a final break", u"x\r\nx", {48, 8}, 0, 0, u"", {}},
        {"by rows",
         block(10000, 1),
         {0, 1},
         9950,
         0,
         u"9950 rows of the clipboard did not fit below the last row and were left out.",
         {u"Clipboard rows 51 to 10000 did not fit below Macros row 50 and were left out"}},
        {"by one row without a final break",
         u"a\nb\nc",
         {48, 1},
         1,
         0,
         u"1 row of the clipboard did not fit below the last row and was left out.",
         {u"Clipboard row 3 did not fit below Macros row 50 and was left out"}},
        {"by columns",
         block(1, 12),
         {0, 1},
         0,
         4,
         u"4 columns of the clipboard did not fit right of the last column and were left out.",
         {u"Clipboard columns 9 to 12 did not fit right of \"Content\" and were left out"}},
        {"by columns, the widest row counts",
         u"x\tx\tx\nx\tx\tx\tx\tx\nx",
         {0, 6},
         0,
         2,
         u"2 columns of the clipboard did not fit right of the last column and were left out.",
         {u"Clipboard columns 4 to 5 did not fit right of \"Content\" and were left out"}},
        {"by both",
         block(60, 12, u"\n"),
         {0, 1},
         10,
         4,
         u"10 rows and 4 columns of the clipboard did not fit and were left out.",
         {u"Clipboard rows 51 to 60 did not fit below Macros row 50 and were left out",
          u"Clipboard columns 9 to 12 did not fit right of \"Content\" and were left out"}},
    };
    for (const Case &c : cases) {
        RecordTable table(TableId::Macros);
        const PasteResult result
            = pasteCells(table, std::vector<Cell> {c.anchor}, std::u16string_view(c.clipboard));
        EXPECT_EQ(result.leftOut.rows, c.rows) << c.name;
        EXPECT_EQ(result.leftOut.columns, c.columns) << c.name;
        EXPECT_EQ(pasteLeftOutMessage(result.leftOut), c.message) << c.name;
        const std::vector<std::u16string> details = describeLeftOut(result.leftOut);
        EXPECT_EQ(std::vector<std::u16string_view>(details.begin(), details.end()), c.details)
            << c.name;
    }
}

TEST(PasteLeftOut, IsToldAfterTheChangedCellsAndBeforeTheRefusals)
{
    RecordTable table(TableId::TextMessages);
    // In the Text Messages table from anchor (49, 6), "maybe" is refused at NumLock, the empty
    // piece goes to Key, "x" lands in Content, and the fourth piece is one column too many. The
    // second line is one row too many.
    const PasteResult result = pasteCells(table, std::vector<Cell> {{49, 6}},
                                          std::u16string_view(u"maybe\t\tx\tx\r\nx\r\n"));
    EXPECT_EQ(pasteOutcomeMessage(result, 1),
              u"Paste changed 1 cell. 1 row and 1 column of the clipboard did not fit and were "
              u"left out. 1 pasted value was refused: Text Messages row 50, \"NumLock\" takes "
              u"true, false, 1 or 0, not \"maybe\".");
    EXPECT_EQ(describeLeftOut(result.leftOut).front(),
              u"Clipboard row 2 did not fit below Text Messages row 50 and was left out");
}

} // namespace
