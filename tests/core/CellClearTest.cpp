/*
 * Tests that clearing cells empties exactly the selected cells of a record table, the same way
 * pasting an empty piece over them would. It also checks that clearing reports the block spanning
 * those cells and leaves the number column and cells outside the table alone, and which characters
 * holdsCellBreaks treats as cell breaks. Each clear test starts from filledMacros, so a cleared
 * field shows as different from its filled value.
 */
#include "clipboard/CellClear.h"
#include "clipboard/CellCopy.h"
#include "clipboard/CellPaste.h"

#include <gtest/gtest.h>

using namespace OstrelMacroTextMessageUtility;

namespace {

// Rows 0 to 2 hold a label, a content, key code 0x3A and every flag set to true; the other rows
// stay as a new table has them.
RecordTable filledMacros()
{
    RecordTable macros(TableId::Macros);
    for (int row = 0; row < 3; ++row) {
        macros.setLabel(row, u"L");
        macros.setContent(row, u"C");
        macros.setKey(row, 0x3A);
        for (const Column flag :
             {Column::Ctrl, Column::Alt, Column::Shift, Column::Gui, Column::NumLock})
            macros.setFlag(row, flag, true);
    }
    return macros;
}

TEST(Clear, EveryKindOfCellAsAnEmptyPieceWouldSetIt)
{
    RecordTable macros = filledMacros();
    std::vector<Cell> selection;
    for (int column = 0; column < kColumnCount; ++column)
        selection.push_back({1, column});

    // All nine columns are selected, yet the block starts at column 1, since the number column is
    // not cleared and its number stays 2.
    EXPECT_EQ(clearCells(macros, selection), (CellRect {{1, 1}, {1, 8}}));

    const Record &cleared = macros.record(1);
    EXPECT_EQ(cleared.number, 2); // never written
    EXPECT_EQ(cleared.label, u"");
    EXPECT_EQ(cleared.content, u"");
    EXPECT_EQ(cleared.key, std::nullopt);
    for (const Column flag :
         {Column::Ctrl, Column::Alt, Column::Shift, Column::Gui, Column::NumLock})
        EXPECT_EQ(*cleared.flag(flag), std::nullopt);
    // The same as pasting a row of empty pieces over it.
    RecordTable pasted = filledMacros();
    const std::vector<Cell> anchor {{1, 1}};
    // Seven tabs make eight empty pieces, one for each of columns 1 to 8 from the anchor.
    pasteCells(pasted, anchor, std::u16string_view(u"\t\t\t\t\t\t\t"));
    EXPECT_EQ(macros.record(1), pasted.record(1));
    // The rows around it keep their values.
    EXPECT_EQ(macros.record(0), filledMacros().record(0));
    EXPECT_EQ(macros.record(2), filledMacros().record(2));
}

TEST(Clear, OnlySelectedCellsAndTheBlockAroundThem)
{
    RecordTable macros = filledMacros();
    // Only {0, 8} and {2, 2} count, since row 60 and column 9 lie outside the table; the block is
    // their bounding box, rows 0 to 2 by columns 2 to 8.
    const std::vector<Cell> selection {{0, 8}, {2, 2}, {60, 1}, {0, 9}};

    EXPECT_EQ(clearCells(macros, selection), (CellRect {{0, 2}, {2, 8}}));

    EXPECT_EQ(macros.record(0).content, u"");
    EXPECT_EQ(macros.record(2).ctrl, std::nullopt);
    EXPECT_EQ(macros.record(0).ctrl, true); // inside the block but not selected
    EXPECT_EQ(macros.record(2).content, u"C");
    EXPECT_EQ(macros.record(1), filledMacros().record(1));
}

TEST(Clear, NothingWithoutAClearableCell)
{
    RecordTable macros = filledMacros();
    // An empty selection, one holding only number-column cells, and one outside the table each
    // leave nothing to clear.
    const std::vector<std::vector<Cell>> selections {{}, {{0, 0}, {1, 0}}, {{50, 1}}};
    for (const std::vector<Cell> &selection : selections) {
        EXPECT_EQ(clearCells(macros, selection), std::nullopt);
        EXPECT_EQ(copyCells(macros, std::vector<Cell> {{0, 1}, {2, 8}}),
                  copyCells(filledMacros(), std::vector<Cell> {{0, 1}, {2, 8}}));
    }
}

TEST(CellBreaks, TabCarriageReturnAndLineFeed)
{
    EXPECT_TRUE(holdsCellBreaks(u"a\tb"));
    EXPECT_TRUE(holdsCellBreaks(u"a\rb"));
    EXPECT_TRUE(holdsCellBreaks(u"ab\n"));
    EXPECT_FALSE(holdsCellBreaks(u"a b,c#\"="));
    EXPECT_FALSE(holdsCellBreaks(u""));
}

} // namespace
