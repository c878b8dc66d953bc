/*
 * Tests the HTML form of a cell copy. The copy has one table, a row per selected record and one
 * text-marked cell per selected column, with markup characters escaped and every other character
 * kept. No HTML is made wherever the plain-text copy also gives nothing. cellsOf pulls the cell
 * contents back out of the markup so that the tests can compare them as plain strings.
 */
#include "clipboard/CellCopyHtml.h"
#include "clipboard/CellCopy.h"

#include <gtest/gtest.h>

using namespace OstrelMacroTextMessageUtility;

namespace {

// The exact opening tag written before every cell; cellsOf only finds cells written with this
// markup.
const std::u16string kCell = u"<td style=\"mso-number-format:'\\@'\" sdnum=\"1033;0;@\">";

// The cells of the HTML table, row by row, with their markup as written.
std::vector<std::vector<std::u16string>> cellsOf(const std::u16string &html)
{
    std::vector<std::vector<std::u16string>> rows;
    std::size_t at = 0;
    // Cells are searched only up to their row's closing tag; a failed search yields npos, which is
    // never below end, so the inner loop stops there.
    while ((at = html.find(u"<tr>", at)) != std::u16string::npos) {
        const std::size_t end = html.find(u"</tr>", at);
        std::vector<std::u16string> &row = rows.emplace_back();
        std::size_t cell = at;
        while ((cell = html.find(kCell, cell)) < end) {
            cell += kCell.size();
            const std::size_t close = html.find(u"</td>", cell);
            row.push_back(html.substr(cell, close - cell));
        }
        at = end;
    }
    return rows;
}

TEST(CopyAsHtml, OneRowPerLineOneTextCellPerColumn)
{
    RecordTable macros(TableId::Macros);
    macros.setLabel(2, u"CQ");
    macros.setFlag(2, Column::Ctrl, true);
    macros.setKey(3, 0x3A);
    std::vector<Cell> selection; // rows 3 and 4, "Label" to "Key"
    for (int row = 2; row <= 3; ++row) {
        for (int column = 1; column <= 7; ++column)
            selection.push_back({row, column});
    }

    const std::optional<std::u16string> html = copyCellsAsHtml(macros, selection);

    ASSERT_TRUE(html);
    // The fragment declares UTF-8 and holds exactly one table, since the first and last "<table>"
    // are found at the same place.
    EXPECT_NE(html->find(u"<meta charset=\"utf-8\">"), std::u16string::npos);
    EXPECT_EQ(html->find(u"<table>"), html->rfind(u"<table>"));
    // Row 2 shows its label and its Ctrl flag as True, and row 3 shows only key code 0x3A by its
    // name; every unset field is an empty cell.
    const std::vector<std::vector<std::u16string>> expected {
        {u"CQ", u"True", u"", u"", u"", u"", u""},
        {u"", u"", u"", u"", u"", u"", u"Keyboard F1"},
    };
    EXPECT_EQ(cellsOf(*html), expected);
    // Every cell is marked as text: no other kind of cell is written.
    std::size_t cells = 0;
    // Every "<td" is counted, and 14 is 2 rows by 7 columns, the same cells that cellsOf found
    // with the text markup.
    for (std::size_t at = 0; (at = html->find(u"<td", at)) != std::u16string::npos; ++at)
        ++cells;
    EXPECT_EQ(cells, 14u);
}

TEST(CopyAsHtml, MarkupCharactersAreEscapedAndTheRestKept)
{
    struct Case
    {
        std::u16string_view content;
        std::u16string_view cell;
    };
    // Text that is already escaped gets escaped again, as in "&amp;". Text that looks like a
    // formula, a signed number, a number with leading zeros, a fraction or a non-ASCII character
    // is written into the cell unchanged.
    const Case cases[] = {
        {u"<b>x</b>", u"&lt;b&gt;x&lt;/b&gt;"},
        {u"fish & chips", u"fish &amp; chips"},
        {u"\"q\"", u"&quot;q&quot;"},
        {u"\"", u"&quot;"},
        {u"it's", u"it&#39;s"},
        {u"&amp;", u"&amp;amp;"},
        {u"=1+1", u"=1+1"},
        {u"+49", u"+49"},
        {u"0012", u"0012"},
        {u"1/2", u"1/2"},
        {u"caf\u00e9 \u20ac", u"caf\u00e9 \u20ac"},
    };
    for (const Case &c : cases) {
        RecordTable texts(TableId::TextMessages);
        texts.setContent(0, c.content);
        const std::vector<Cell> selection {{0, int(Column::Content)}};
        const std::optional<std::u16string> html = copyCellsAsHtml(texts, selection);
        ASSERT_TRUE(html);
        EXPECT_EQ(cellsOf(*html),
                  (std::vector<std::vector<std::u16string>> {{std::u16string(c.cell)}}))
            << std::string(c.content.begin(), c.content.end());
        // The plain text alongside it is the cell as stored.
        EXPECT_EQ(copyCells(texts, selection), std::u16string(c.content));
    }
}

TEST(CopyAsHtml, NothingWithoutAValidCellOrWithGapsAsForText)
{
    const RecordTable macros(TableId::Macros);
    // The selections are empty, outside the table, only invalid cells, and a gapped one whose
    // bounding box (rows 2 to 3 by columns 1 to 7) holds 14 cells, of which only 3 are selected.
    const std::vector<std::vector<Cell>> selections {
        {}, {{50, 1}}, {{0, 9}, {-1, 0}}, {{2, 1}, {2, 2}, {3, 7}}};
    for (const std::vector<Cell> &selection : selections) {
        EXPECT_FALSE(copyCellsAsHtml(macros, selection));
        EXPECT_FALSE(copyCells(macros, selection));
    }
}

} // namespace
