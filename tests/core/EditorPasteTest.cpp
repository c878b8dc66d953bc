/*
 * Tests pasteIntoEditor, which decides what Paste does in an open cell editor from the editor's
 * text length, the selected length and the clipboard text: insert the first line, refuse it with a
 * message when it would not fit, or pass a TAB-separated block back to the grid. Each case also
 * checks the message editorPasteMessage builds, and that inserted text keeps within textLimit and
 * never splits a surrogate pair.
 */
#include "clipboard/EditorPaste.h"
#include "model/Utf16Text.h"

#include <gtest/gtest.h>

using namespace OstrelMacroTextMessageUtility;

namespace {

using Action = EditorPaste::Action;

struct EditorCase
{
    const char *name;
    Column column;
    std::size_t textLength; // what the editor holds
    std::size_t selectedLength; // what of it the paste replaces
    std::u16string_view clipboard;
    Action action;
    std::u16string_view inserted;
    // Lines after the first that were dropped; a line end at the very end does not count, so CQ
    // followed by CR LF leaves 0 out.
    std::size_t linesLeftOut;
    std::u16string_view message;
};

// Lets gtest print a failing case by its name.
void PrintTo(const EditorCase &c, std::ostream *os)
{
    *os << c.name;
}

// The field used below is Macros position 9, shown as row 10; the label limit is 9 characters and
// the content limit 93.
constexpr std::u16string_view kLabelRefused
    = u"Paste changed no cell. 1 pasted value was refused: Macros row 10, \"Label\" is longer than "
      u"9 characters.";
constexpr std::u16string_view kContentRefused
    = u"Paste changed no cell. 1 pasted value was refused: Macros row 10, \"Content\" is longer "
      u"than 93 characters.";

// Lengths are in UTF-16 code units. FitsOnlyWithoutWhatIsTyped: 3 typed + 7 pasted = 10 > 9,
// refused; ReplacesTheSelection: 5 - 5 + 9 = 9, inserted; EmojiOneUnitShort: 8 + 2 = 10, refused
// rather than cut; a lone CR also ends a line, so ThreeLinesAndALoneCr leaves 2 out.
const EditorCase kCases[] = {
    {"Fits", Column::Label, 2, 0, u"abc", Action::Insert, u"abc", 0, u""},
    {"FillsTheLabelExactly", Column::Label, 2, 0, u"abcdefg", Action::Insert, u"abcdefg", 0, u""},
    // A paste too long for the cell: Paste on the cell refuses the piece and says so, and so does
    // Paste into its open editor.
    {"LongerThanTheLabel", Column::Label, 0, 0, u"ABCDEFGHIJKLMNOP", Action::Refuse, u"", 0,
     kLabelRefused},
    {"FitsOnlyWithoutWhatIsTyped", Column::Label, 3, 0, u"1234567", Action::Refuse, u"", 0,
     kLabelRefused},
    {"ReplacesTheSelection", Column::Label, 5, 5, u"123456789", Action::Insert, u"123456789", 0,
     u""},
    {"ContentLimit", Column::Content, 90, 0, u"abc", Action::Insert, u"abc", 0, u""},
    {"OverTheContentLimit", Column::Content, 90, 0, u"abcd", Action::Refuse, u"", 0,
     kContentRefused},
    // A character of two code units fits whole or not at all.
    {"EmojiThatFits", Column::Label, 7, 0, u"\U0001F600", Action::Insert, u"\U0001F600", 0, u""},
    {"EmojiOneUnitShort", Column::Label, 8, 0, u"\U0001F600", Action::Refuse, u"", 0,
     kLabelRefused},
    // The first line only.
    {"SpreadsheetCellWithItsLineEnd", Column::Label, 0, 0, u"CQ\r\n", Action::Insert, u"CQ", 0,
     u""},
    {"LineFeedAtTheEnd", Column::Label, 0, 0, u"CQ\n", Action::Insert, u"CQ", 0, u""},
    {"TwoLines", Column::Content, 0, 0, u"one\r\ntwo\r\n", Action::Insert, u"one", 1,
     u"Pasted the first line only: a cell holds one line, and the line after it was not pasted "
     u"(Esc, then Paste, puts each line in a cell of its own)."},
    {"ThreeLinesAndALoneCr", Column::Content, 0, 0, u"one\rtwo\nthree", Action::Insert, u"one", 2,
     u"Pasted the first line only: a cell holds one line, and the 2 lines after it were not "
     u"pasted (Esc, then Paste, puts each line in a cell of its own)."},
    {"FirstLineTooLong", Column::Label, 0, 0, u"0123456789\nx", Action::Refuse, u"", 0,
     kLabelRefused},
    {"EmptyText", Column::Label, 4, 2, u"", Action::Insert, u"", 0, u""},
    // A TAB makes it a block of cells: the grid pastes it at the cell.
    {"RowOfCells", Column::Label, 2, 0, u"ab\tTRUE", Action::Block, u"", 0, u""},
    {"BlockOfCells", Column::Label, 2, 0, u"ab\tTRUE\r\nef\t0\r\n", Action::Block, u"", 0, u""},
};

class PasteIntoAnEditor : public testing::TestWithParam<EditorCase>
{
};

TEST_P(PasteIntoAnEditor, TakesTheFirstLineWholeOrSaysWhyNot)
{
    const EditorCase &c = GetParam();
    const FieldRef field {TableId::Macros, 9, c.column};
    const EditorPaste paste = pasteIntoEditor(field, c.textLength, c.selectedLength, c.clipboard);
    EXPECT_EQ(paste.action, c.action);
    EXPECT_EQ(paste.inserted, c.inserted);
    EXPECT_EQ(paste.linesLeftOut, c.linesLeftOut);
    // A refusal is present exactly when the action is Refuse.
    EXPECT_EQ(paste.refusal.has_value(), c.action == Action::Refuse);
    EXPECT_TRUE(editorPasteMessage(paste) == c.message);
    // Whatever goes in fits, and never as half a character.
    if (paste.action == Action::Insert) {
        // Holds for every insert: what remains after the selection is replaced, plus the pasted
        // text, stays within the column's limit.
        EXPECT_LE(c.textLength - c.selectedLength + paste.inserted.size(), textLimit(c.column));
        EXPECT_FALSE(holdsLoneSurrogate(paste.inserted));
    }
}

INSTANTIATE_TEST_SUITE_P(Clipboard, PasteIntoAnEditor, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<EditorCase> &info) {
                             return std::string(info.param.name);
                         });

// 0xD83D is a high and 0xDE00 a low surrogate; each alone is flagged wherever it stands, at the
// end, in the middle or at the start, while a complete pair is not.
TEST(LoneSurrogate, HalfACharacterIsFoundAnywhere)
{
    EXPECT_FALSE(holdsLoneSurrogate(u""));
    EXPECT_FALSE(holdsLoneSurrogate(u"ab\U0001F600c"));
    EXPECT_TRUE(holdsLoneSurrogate(std::u16string(u"12345678") + char16_t(0xD83D)));
    EXPECT_TRUE(holdsLoneSurrogate(std::u16string(u"abc") + char16_t(0xD83D) + u"defgh"));
    EXPECT_TRUE(holdsLoneSurrogate(std::u16string(1, char16_t(0xDE00)) + u"x"));
}

} // namespace
