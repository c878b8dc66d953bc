/*
 * Applies clipboard text to one record table and words the outcome. pasteCells cuts the text into
 * lines from the selection's top-left cell. Paster cuts each line at TABs, stores or refuses each
 * piece according to its column kind, widens the written rectangle and counts pieces that fall off
 * the right edge. The message functions turn a PasteResult into status-bar sentences and list
 * lines.
 */
#include "CellPaste.h"

#include "model/AsciiText.h"
#include "model/KeyTable.h"
#include "model/Utf16Text.h"

#include <algorithm>

namespace OstrelMacroTextMessageUtility {

namespace {

// "true" or "false" in any letter case, "1" or "0"; nullopt for anything else.
std::optional<bool> flagOfPiece(std::u16string_view piece)
{
    if (piece == u"1")
        return true;
    if (piece == u"0")
        return false;
    const auto equalsFolded = [piece](std::u16string_view word) {
        return std::equal(piece.begin(), piece.end(), word.begin(), word.end(),
                          [](char16_t p, char16_t w) {
                              // Folds only ASCII capitals, so "TRUE" and "True" match. Because
                              // std::equal is given both ranges, any difference in length fails.
                              return (p >= u'A' && p <= u'Z' ? char16_t(p + 32) : p) == w;
                          });
    };
    if (equalsFolded(u"true"))
        return true;
    if (equalsFolded(u"false"))
        return false;
    return std::nullopt;
}

// Holds references to the table and the result of one pasteCells call, so both must outlive it;
// every piece's outcome lands in that result.
class Paster
{
public:
    Paster(RecordTable &table, PasteResult &result) : m_table(table), m_result(result) { }

    void pastePiece(int row, int column, std::u16string_view piece)
    {
        const auto col = Column(column);
        // A text field keeps its old value whenever its setter reports anything but Stored.
        if (isTextColumn(col)) {
            const SetStatus status = col == Column::Label ? m_table.setLabel(row, piece)
                                                          : m_table.setContent(row, piece);
            if (status == SetStatus::Stored)
                wrote(row, column);
            else
                refuse(row, col, PasteRefusalReason::TooLong, piece);
        } else if (col == Column::Key) {
            // A blank key cell reads as "no key", never as the empty-named entry (code 0).
            const std::optional<std::uint8_t> code
                = piece.empty() ? std::nullopt : keyCodeOfDisplayText(piece);
            // An empty piece clears the key. A non-empty piece that names no key is refused, and
            // the field keeps its value; flags below follow the same rule.
            if (!piece.empty() && !code) {
                refuse(row, col, PasteRefusalReason::UnknownKey, piece);
                return;
            }
            m_table.setKey(row, code);
            wrote(row, column);
        } else if (isFlagColumn(col)) {
            const std::optional<bool> value = flagOfPiece(piece);
            if (!piece.empty() && !value) {
                refuse(row, col, PasteRefusalReason::NotAFlag, piece);
                return;
            }
            m_table.setFlag(row, col, value);
            wrote(row, column);
        }
    }

    // One row of text: pieces at columns from `column` on; those past the last column are only
    // counted.
    void pasteLine(int row, int column, std::u16string_view line)
    {
        for (;;) {
            const std::size_t tab = line.find(u'\t');
            // Pieces at column 0 are skipped without a refusal, but the loop still steps past
            // their TAB.
            if (column >= 1)
                pastePiece(row, column, line.substr(0, tab));
            if (tab == std::u16string_view::npos)
                return;
            line.remove_prefix(tab + 1);
            // Once the next column lies past the last one, the rest of the line is counted (TABs
            // plus one), not stored. The widest overflow over all lines is kept. Example: 3
            // leftover pieces in one line and 5 in another give columns = 5.
            if (++column >= kColumnCount) {
                const auto beyond = std::size_t(std::count(line.begin(), line.end(), u'\t')) + 1;
                m_result.leftOut.columns = std::max(m_result.leftOut.columns, beyond);
                return;
            }
        }
    }

private:
    void refuse(int row, Column column, PasteRefusalReason reason, std::u16string_view piece)
    {
        m_result.refusals.push_back(refusalOf(FieldRef {m_table.id(), row, column}, reason, piece));
    }

    void wrote(int row, int column)
    {
        const Cell cell {row, column};
        if (m_result.written)
            m_result.written->include(cell);
        else
            m_result.written = CellRect {cell, cell};
    }

    RecordTable &m_table;
    PasteResult &m_result;
};

// A refused piece as the user should see it: control characters as their visible symbols
// (a stray CR shows as U+240D), a cut piece ending in an ellipsis.
std::u16string shownPiece(const PasteRefusal &refusal)
{
    std::u16string shown = u"\"";
    for (const char16_t c : refusal.piece) {
        // Code units below 0x20 map to the Control Pictures block at 0x2400 + c, and DEL maps to
        // its own picture, so a TAB shows as U+2409 rather than as blank space.
        if (c < 0x20)
            shown += char16_t(0x2400 + c);
        else if (c == 0x7F)
            shown += char16_t(0x2421);
        else
            shown += c;
    }
    if (refusal.pieceLength > refusal.piece.size())
        shown += u'\u2026';
    shown += u'"';
    return shown;
}

} // namespace

PasteRefusal refusalOf(const FieldRef &field, PasteRefusalReason reason, std::u16string_view piece)
{
    // Example: a 100-unit piece keeps 40 units, or 39 when unit 39 is a high surrogate;
    // pieceLength still records 100, which later draws the ellipsis.
    std::size_t kept = std::min(piece.size(), kRefusedPieceKept);
    // Never keep half of a surrogate pair.
    if (kept < piece.size() && kept > 0 && isHighSurrogate(piece[kept - 1]))
        --kept;
    return {field, reason, std::u16string(piece.substr(0, kept)), piece.size()};
}

PasteResult pasteCells(RecordTable &table, std::span<const Cell> selection,
                       std::optional<std::u16string_view> text)
{
    PasteResult result;
    const std::optional<CellRect> rect = boundingRect(selection);
    // With no valid cell or no clipboard text, the result keeps no written block and zero left-out
    // counts.
    if (!rect || !text)
        return result;
    Paster paster(table, result);
    const Cell anchor = rect->topLeft;
    result.leftOut.table = table.id();
    result.leftOut.anchor = anchor;
    std::u16string_view rest = *text;
    // Only the rows down to the last record are ever split off the text, however long it is.
    for (int row = anchor.row; row < kRecordCount; ++row) {
        const std::size_t lf = rest.find(u'\n');
        std::u16string_view line = rest.substr(0, lf);
        // Only a CR right before an LF is dropped. A last line with no LF after it keeps a
        // trailing CR as part of its final piece.
        if (lf != std::u16string_view::npos && !line.empty() && line.back() == u'\r')
            line.remove_suffix(1);
        paster.pasteLine(row, anchor.column, line);
        // A text that ends with a line break has no empty row after it.
        if (lf == std::u16string_view::npos || lf + 1 == rest.size())
            return result;
        rest.remove_prefix(lf + 1);
    }
    // The rows below the last record are counted, not split.
    result.leftOut.rows
        = std::size_t(std::count(rest.begin(), rest.end(), u'\n')) + (rest.back() == u'\n' ? 0 : 1);
    return result;
}

bool holdsCellBreaks(std::u16string_view text)
{
    return text.find_first_of(u"\t\r\n") != std::u16string_view::npos;
}

std::u16string describeRefusal(const PasteRefusal &refusal)
{
    std::u16string text = describeField(refusal.field) + u" ";
    switch (refusal.reason) {
    case PasteRefusalReason::TooLong:
        text += tooLongReason(refusal.field.column);
        break;
    case PasteRefusalReason::NotAFlag:
        text += u"takes true, false, 1 or 0, not " + shownPiece(refusal);
        break;
    case PasteRefusalReason::UnknownKey:
        text += u"has no key named " + shownPiece(refusal);
        break;
    }
    return text;
}

std::u16string pasteStatusMessage(const PasteResult &result)
{
    const std::size_t count = result.refusals.size();
    if (count == 0)
        return {};
    // Only the first refusal is worded in full; any others appear only in the count.
    const std::u16string first = describeRefusal(result.refusals.front()) + u".";
    if (count == 1)
        return u"1 pasted value was refused: " + first;
    return asciiText(std::to_string(count)) + u" pasted values were refused; the first: " + first;
}

namespace {

std::u16string counted(std::size_t count, std::u16string_view one, std::u16string_view many)
{
    // Picks the wording by count alone: 1 gives "1 row", and 0 or 2 give "0 rows" and "2 rows".
    return asciiText(std::to_string(count)) + u" " + std::u16string(count == 1 ? one : many);
}

// "rows 51 to 60", "row 51": the clipboard's lines or pieces counted from 1.
std::u16string span(std::size_t first, std::size_t count, std::u16string_view one,
                    std::u16string_view many)
{
    if (count == 1)
        return std::u16string(one) + u" " + asciiText(std::to_string(first));
    return std::u16string(many) + u" " + asciiText(std::to_string(first)) + u" to "
        + asciiText(std::to_string(first + count - 1));
}

} // namespace

std::u16string pasteLeftOutMessage(const PasteLeftOut &leftOut)
{
    const std::u16string rows = counted(leftOut.rows, u"row", u"rows");
    const std::u16string columns = counted(leftOut.columns, u"column", u"columns");
    // Each case gets its own sentence: both counts, rows only, columns only, or nothing. The empty
    // text makes pasteOutcomeMessage add none.
    if (leftOut.rows > 0 && leftOut.columns > 0)
        return rows + u" and " + columns + u" of the clipboard did not fit and were left out.";
    if (leftOut.rows > 0)
        return rows + u" of the clipboard did not fit below the last row and "
            + (leftOut.rows == 1 ? u"was" : u"were") + u" left out.";
    if (leftOut.columns > 0)
        return columns + u" of the clipboard did not fit right of the last column and "
            + (leftOut.columns == 1 ? u"was" : u"were") + u" left out.";
    return {};
}

std::vector<std::u16string> describeLeftOut(const PasteLeftOut &leftOut)
{
    std::vector<std::u16string> lines;
    if (leftOut.rows > 0) {
        // Rows from the anchor through the last record were pasted, so the first left-out
        // clipboard row, counted from 1, is fitted + 1. Example: with 50 records and anchor row
        // 45, 5 rows fit, and the line starts "Clipboard rows 6 to".
        const auto fitted = std::size_t(kRecordCount - leftOut.anchor.row);
        lines.push_back(u"Clipboard " + span(fitted + 1, leftOut.rows, u"row", u"rows")
                        + u" did not fit below " + asciiText(tableCaption(leftOut.table)) + u" row "
                        + asciiText(std::to_string(kRecordCount)) + u" and "
                        + (leftOut.rows == 1 ? u"was" : u"were") + u" left out");
    }
    if (leftOut.columns > 0) {
        // Columns are counted the same way from the anchor column. The right edge is named by the
        // "Content" column's caption.
        const auto fitted = std::size_t(kColumnCount - leftOut.anchor.column);
        lines.push_back(u"Clipboard " + span(fitted + 1, leftOut.columns, u"column", u"columns")
                        + u" did not fit right of \""
                        + asciiText(columnCaption(leftOut.table, Column::Content)) + u"\" and "
                        + (leftOut.columns == 1 ? u"was" : u"were") + u" left out");
    }
    return lines;
}

std::u16string pasteOutcomeMessage(const PasteResult &result, std::size_t changedCells)
{
    std::u16string text = u"Paste changed ";
    if (changedCells == 0)
        text += u"no cell.";
    else if (changedCells == 1)
        text += u"1 cell.";
    else
        text += asciiText(std::to_string(changedCells)) + u" cells.";
    // The left-out sentence comes before the refusals, and either is left out when its function
    // returns the empty text.
    if (const std::u16string leftOut = pasteLeftOutMessage(result.leftOut); !leftOut.empty())
        text += u" " + leftOut;
    if (const std::u16string refused = pasteStatusMessage(result); !refused.empty())
        text += u" " + refused;
    return text;
}

} // namespace OstrelMacroTextMessageUtility
