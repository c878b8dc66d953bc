/*
 * Tests the text copy of a cell selection. A block copies as exact text, with tabs between cells
 * and CRLF between rows; a selection with gaps gets a refusal sentence instead; a selection with
 * no valid cell copies nothing. A randomized test copies random blocks of random tables and pastes
 * them back. It compares the records through Visible, because an empty copied cell cannot tell
 * unset text from empty text, or an unset key from code 0.
 */
#include "TestDocuments.h"

#include "clipboard/CellCopy.h"
#include "clipboard/CellPaste.h"

#include <gtest/gtest.h>

#include <random>

using namespace OstrelMacroTextMessageUtility;

namespace {

class Copy : public testing::Test
{
protected:
    // Row 2 mixes a true flag, a false flag and unset flags; row 3 holds a code with no key name
    // and a content with a lone CR; row 4 holds code 0 and an empty label.
    Copy()
    {
        // Macro 3 as in the writer's example, with Alt false and the other flags unset.
        macros.setLabel(2, u"CQ");
        macros.setFlag(2, Column::Ctrl, true);
        macros.setFlag(2, Column::Alt, false);
        macros.setKey(2, 0x3A);
        macros.setContent(2, u"CQ TEST");
        // A code that the key list lacks, and the empty-named entry.
        macros.setKey(3, 0x01);
        macros.setContent(3, u"a\rb");
        macros.setKey(4, 0x00);
        macros.setLabel(4, u"");
    }

    RecordTable macros {TableId::Macros};
};

TEST_F(Copy, ExactTextForSelections)
{
    struct Case
    {
        const char *name;
        std::vector<Cell> selection;
        std::u16string_view text;
    };
    // The number column shows position + 1, so row 2 copies as 3. Cells are ordered by row, then
    // column, whatever the selection order, and each cell counts once. Lines end with CRLF, and
    // none follows the last. A lone CR inside a cell is copied as it is. Code 0 and unset content
    // both copy as empty, which leaves the last line a single tab.
    const Case cases[] = {
        {"one key cell", {{2, 7}}, u"Keyboard F1"},
        {"one unset cell", {{0, 1}}, u""},
        {"whole record",
         {{2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6}, {2, 7}, {2, 8}},
         u"3\tCQ\tTrue\tFalse\t\t\t\tKeyboard F1\tCQ TEST"},
        {"key and content of three rows, selected in any order",
         {{4, 8}, {2, 7}, {3, 8}, {2, 8}, {3, 7}, {4, 7}},
         u"Keyboard F1\tCQ TEST\r\n0x01 (not in key list)\ta\rb\r\n\t"},
        {"a cell selected twice", {{2, 7}, {2, 8}, {2, 7}}, u"Keyboard F1\tCQ TEST"},
        {"number column", {{49, 0}, {48, 0}}, u"49\r\n50"},
        {"cells outside the table are ignored", {{2, 2}, {50, 2}, {2, 9}, {-1, 0}}, u"True"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(copyCells(macros, c.selection), std::u16string(c.text)) << c.name;
}

// Pasting a copy with gaps would empty the cells between: Copy takes one block of cells only.
TEST_F(Copy, SelectionWithGapsCopiesNothingAndSaysWhy)
{
    struct Case
    {
        const char *name;
        std::vector<Cell> selection;
        std::u16string_view refusal;
    };
    // Each count is the bounding box of the valid cells minus the selected ones: rows 0 to 2 by
    // columns 1 to 8 hold 24 cells with 2 selected. The third case ignores {50, 1} and spans rows
    // 2 to 4 of one column. The sentence shows rows 1-based.
    const Case cases[] = {
        {"two corners, as after Ctrl+click",
         {{0, 1}, {2, 8}},
         u"Copy takes one block of cells: the selection leaves out 22 of the 24 cells from "
         u"Macros row 1, \"Label\" to row 3, \"Content\", so nothing was copied."},
        {"a block with one cell missing",
         {{2, 7}, {2, 8}, {3, 7}},
         u"Copy takes one block of cells: the selection leaves out 1 of the 4 cells from Macros "
         u"row 3, \"Key\" to row 4, \"Content\", so nothing was copied."},
        {"two cells of one column with a row between",
         {{2, 1}, {4, 1}, {50, 1}},
         u"Copy takes one block of cells: the selection leaves out 1 of the 3 cells from Macros "
         u"row 3, \"Label\" to row 5, \"Label\", so nothing was copied."},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(copyCells(macros, c.selection), std::nullopt) << c.name;
        EXPECT_EQ(copiedBlock(macros, c.selection), std::nullopt) << c.name;
        EXPECT_EQ(copyRefusal(TableId::Macros, c.selection), std::u16string(c.refusal)) << c.name;
    }
    // One block, or nothing valid, has no refusal.
    EXPECT_EQ(copyRefusal(TableId::Macros, std::vector<Cell> {{2, 7}, {2, 8}}), std::nullopt);
    EXPECT_EQ(copyRefusal(TableId::TextMessages, std::vector<Cell> {{50, 1}}), std::nullopt);
    // Rows 0 to 1 by columns 1 to 2 hold 4 cells, 2 of them selected, and the sentence names the
    // Text Messages table.
    EXPECT_EQ(copyRefusal(TableId::TextMessages, std::vector<Cell> {{0, 1}, {1, 2}}),
              u"Copy takes one block of cells: the selection leaves out 2 of the 4 cells from "
              u"Text Messages row 1, \"Label\" to row 2, \"Ctrl\", so nothing was copied.");
}

TEST_F(Copy, NothingToCopyWithoutAValidCell)
{
    EXPECT_EQ(copyCells(macros, {}), std::nullopt);
    // Row 50, column 9 and negative indexes all lie outside the table.
    EXPECT_EQ(copyCells(macros, std::vector<Cell> {{50, 0}, {0, 9}, {-1, -1}}), std::nullopt);
}

// What the grid shows of a record: a blank text whether unset or empty, and a blank key whether
// unset or the empty-named entry (code 0). Flags keep all three states.
struct Visible
{
    std::u16string label;
    std::optional<bool> ctrl, alt, shift, gui, numLock;
    std::optional<std::uint8_t> key;
    std::u16string content;
    friend bool operator==(const Visible &, const Visible &) = default;
};

Visible visible(const Record &r)
{
    // Code 0 becomes unset because it copies as an empty cell, and an empty piece pastes into the
    // Key column as an unset key.
    return {r.label.value_or(u""),
            r.ctrl,
            r.alt,
            r.shift,
            r.gui,
            r.numLock,
            r.key == std::uint8_t(0) ? std::nullopt : r.key,
            r.content.value_or(u"")};
}

// Draws every table content from one seeded generator, so each run of the test sees the same
// tables.
class RandomDocument
{
public:
    explicit RandomDocument(std::uint32_t seed) : m_random(seed) { }

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }

    // Anything a cell can hold except TAB and LF, which the clipboard text uses as separators.
    std::optional<std::u16string> text(std::size_t limit)
    {
        if (below(5) == 0)
            return std::nullopt;
        // The pieces include a lone CR, a character of two UTF-16 code units, and texts that look
        // like a flag or a key name, which a text column must keep as text.
        static const std::u16string_view kPieces[]
            = {u"a",      u"Z",      u" ",          u"\r",   u"#", u",",          u"\"",
               u"\u00e9", u"\u4e2d", u"\U0001F600", u"True", u"0", u"Keyboard F1"};
        std::u16string value;
        // The wanted length is uniform in 0 to limit. Whole pieces are added until the next one
        // would pass it, so the result can stop short and never splits the two-unit character; for
        // example, a length of 4 could be filled exactly by "True".
        const std::size_t length = std::size_t(below(int(limit) + 1));
        for (;;) {
            const std::u16string_view piece = kPieces[below(std::size(kPieces))];
            if (value.size() + piece.size() > length)
                return value;
            value += piece;
        }
    }

    std::optional<bool> flag()
    {
        const int n = below(3);
        return n == 0 ? std::nullopt : std::optional<bool>(n == 1);
    }

    std::optional<std::uint8_t> key()
    {
        // One draw in four gives unset and one gives code 0; the rest give any byte, which may
        // again be 0 or a code without a key name.
        switch (below(4)) {
        case 0:
            return std::nullopt;
        case 1:
            return std::uint8_t(0);
        default:
            return std::uint8_t(below(256));
        }
    }

    void fill(RecordTable &table)
    {
        for (int row = 0; row < kRecordCount; ++row) {
            table.setLabel(row, text(kLabelLimit));
            for (Column c : Testing::kFlagColumns)
                table.setFlag(row, c, flag());
            table.setKey(row, key());
            table.setContent(row, text(kContentLimit));
        }
    }

private:
    std::mt19937 m_random;
};

TEST(CopyThenPaste, AnyBlockPastedBackAtItsAnchorChangesNothingVisible)
{
    RandomDocument random(20240611);
    for (int round = 0; round < 300; ++round) {
        RecordTable table(round % 2 ? TableId::Macros : TableId::TextMessages);
        random.fill(table);
        const int top = random.below(kRecordCount);
        const int left = random.below(kColumnCount);
        // bottom lies between top and 49 and right between left and 8, so the block always fits in
        // the table and may take in the number column.
        const int bottom = top + random.below(kRecordCount - top);
        const int right = left + random.below(kColumnCount - left);
        std::vector<Cell> block;
        for (int row = top; row <= bottom; ++row) {
            for (int column = left; column <= right; ++column)
                block.push_back({row, column});
        }
        const std::optional<std::u16string> copied = copyCells(table, block);
        // The block has no gaps, so the copy must give text.
        ASSERT_TRUE(copied.has_value());

        const RecordTable before = table;
        // Pasted over the same block, or with only its top-left cell selected.
        const std::vector<Cell> target = round % 3 ? block : std::vector<Cell> {{top, left}};
        // Rounds 0, 3, 6 and so on paste with only the top-left cell selected; the other rounds
        // select the same block again.
        const PasteResult result = pasteCells(table, target, *copied);

        // No piece may be refused, and every row, not only those in the block, must look as it did
        // before.
        EXPECT_TRUE(result.refusals.empty()) << "round " << round;
        for (int row = 0; row < kRecordCount; ++row)
            ASSERT_EQ(visible(table.record(row)), visible(before.record(row)))
                << "round " << round << ", row " << row;
    }
}

} // namespace
