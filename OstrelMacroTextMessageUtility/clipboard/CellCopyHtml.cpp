/*
 * Renders the same block that copyCells takes as a minimal HTML table. copiedBlock supplies the
 * texts, appendEscaped turns each into plain character data, and every cell opens with the
 * text-format td tag, so both outputs agree on which cells were copied.
 */
#include "CellCopyHtml.h"

#include "CellCopy.h"

namespace OstrelMacroTextMessageUtility {

namespace {

// Text format "@" twice over: spreadsheets that read Office's HTML take the style, others the
// number-format attribute (language 1033, format "@").
constexpr std::u16string_view kTextCell
    = u"<td style=\"mso-number-format:'\\@'\" sdnum=\"1033;0;@\">";

// Replaces the five characters with a markup meaning in HTML text and attribute values by
// entities. Every other code unit, surrogates included, is appended unchanged.
void appendEscaped(std::u16string &html, std::u16string_view text)
{
    for (const char16_t c : text) {
        switch (c) {
        case u'&':
            html += u"&amp;";
            break;
        case u'<':
            html += u"&lt;";
            break;
        case u'>':
            html += u"&gt;";
            break;
        case u'"':
            html += u"&quot;";
            break;
        case u'\'':
            html += u"&#39;";
            break;
        default:
            html += c;
        }
    }
}

} // namespace

std::optional<std::u16string> copyCellsAsHtml(const RecordTable &table,
                                              std::span<const Cell> selection)
{
    const std::optional<CopiedBlock> block = copiedBlock(table, selection);
    if (!block)
        return std::nullopt;
    std::u16string html = u"<html><head><meta charset=\"utf-8\"></head><body><table>\n";
    for (const std::vector<std::u16string> &row : *block) {
        html += u"<tr>";
        for (const std::u16string &cell : row) {
            html += kTextCell;
            appendEscaped(html, cell);
            html += u"</td>";
        }
        html += u"</tr>\n";
    }
    html += u"</table></body></html>\n";
    // The newlines after rows only lay out the markup; the rows and cells come from the tags.
    return html;
}

} // namespace OstrelMacroTextMessageUtility
