// Pastes any clipboard text into any selection of a grid and checks what must hold for every
// paste, then that copying a selection and pasting it back changes nothing the user can see.
//
// Input: byte 0 picks the grid, the document and whether the clipboard holds text at all; byte 1
// the number of selected cells (1..6); then two bytes per cell (row, column, both may lie outside
// the table); the rest is the clipboard's text as UTF-8.
#include "FuzzChecks.h"
#include "clipboard/CellCopy.h"
#include "clipboard/CellPaste.h"
#include "model/Document.h"
#include "model/KeyTable.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

using namespace OstrelMacroTextMessageUtility;
using Fuzz::check;
using Fuzz::checkLimits;

namespace {

// UTF-8 to UTF-16 as the clipboard would hand it over: a byte that starts no valid sequence
// becomes U+FFFD.
std::u16string fromUtf8(std::string_view bytes)
{
    std::u16string text;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = std::uint8_t(bytes[i]);
        // The length comes from the lead byte alone, e.g. 0xE2 gives 3. A stray continuation byte
        // (0x80..0xBF) is given length 2 and leads 0xF5..0xFF length 4, but both fail the validity
        // test on the next line.
        const int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        // Keeps the lead's payload bits: for length 3 the mask is 0x7F >> 3 = 0x0F, so 0xE2
        // contributes 2.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = lead < 0x80 || (lead >= 0xC2 && lead <= 0xF4);
        // Stops at the first missing or non-continuation byte; only the lead is then replaced and
        // the scan resumes at the next byte, so a cut-off sequence gives one U+FFFD per byte.
        for (int k = 1; valid && k < length; ++k) {
            valid = i + std::size_t(k) < bytes.size()
                && (std::uint8_t(bytes[i + std::size_t(k)]) & 0xC0) == 0x80;
            if (valid)
                c = (c << 6) | (std::uint8_t(bytes[i + std::size_t(k)]) & 0x3F);
        }
        // Indexed by length, the smallest value each length may encode, which rejects overlong
        // forms; values past 0x10FFFF and surrogates fail too, e.g. ED A0 80 decodes to 0xD800 and
        // is replaced.
        const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        valid = valid && c >= smallest[length] && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
        if (!valid) {
            text += u'\uFFFD';
            ++i;
            continue;
        }
        // Above U+FFFF the value becomes a surrogate pair: U+1F600 minus 0x10000 is 0xF600, giving
        // 0xD800 + 0x3D = 0xD83D and 0xDC00 + 0x200 = 0xDE00.
        if (c >= 0x10000) {
            text += char16_t(0xD800 + ((c - 0x10000) >> 10));
            text += char16_t(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            text += char16_t(c);
        }
        i += std::size_t(length);
    }
    return text;
}

// Records of every kind: unset, empty and full texts, a CR at the end and lone surrogates, all
// three flag states, keys with and without a key-table entry and the empty-named code 0.
Document variedDocument()
{
    Document document;
    for (const TableId id : {TableId::Macros, TableId::TextMessages}) {
        RecordTable &table = document.table(id);
        for (int p = 0; p < kRecordCount; ++p) {
            // Eight texts cycled by position; labels use index p and contents p + 3 modulo 8, so a
            // record's label and content never come from the same entry.
            const std::u16string texts[] = {u"",    u"L",       u"LABEL1234", u"a\rb",
                                            u"x\r", u"\xD800z", u"\xDC00",    u"\u00E9\u4E2D"};
            // Every ninth record keeps its label unset, every seventh its content and every sixth
            // its key; where p is a multiple of 5 the content is kContentLimit characters long.
            if (p % 9 != 0)
                table.setLabel(p, texts[std::size_t(p) % std::size(texts)]);
            if (p % 7 != 0)
                table.setContent(p,
                                 p % 5 == 0 ? std::u16string(kContentLimit, u'c')
                                            : texts[std::size_t(p + 3) % std::size(texts)]);
            for (Column c : Testing::kFlagColumns) {
                // State 0 leaves the flag unset, 1 sets it true, 2 false; adding the column index
                // makes the flags of one record differ from each other.
                const int state = (p + int(c)) % 3;
                table.setFlag(p, c, state == 0 ? std::nullopt : std::optional(state == 1));
            }
            // Spreads codes over 0..255, e.g. p = 7 gives 259 % 256 = 3.
            if (p % 6 != 0)
                table.setKey(p, std::uint8_t(p * 37 % 256));
        }
    }
    return document;
}

// 0 keeps a default Document, 1 one after ClearDataTables, 2 the varied one; the caller passes a
// value already reduced modulo 3.
Document startingDocument(int which)
{
    Document document;
    if (which == 1)
        document.ClearDataTables();
    else if (which >= 2)
        document = variedDocument();
    return document;
}

// A row or column byte: mostly near the table, now and then far outside it.
int coordinate(std::uint8_t byte, int span)
{
    // The two top bytes give the int extremes, so that adding offsets to a selection's coordinates
    // meets its limits.
    if (byte == 0xFF)
        return INT_MAX;
    if (byte == 0xFE)
        return INT_MIN;
    // Other bytes land in -4..span+3, e.g. with span 10 the byte 20 gives 20 % 18 - 4 = 2, so
    // cells just outside each edge come up often.
    return byte % (span + 8) - 4;
}

// One piece of the clipboard and the cell it goes to.
struct Target
{
    int row;
    int column;
    // The piece's text as split from the clipboard, not yet checked against its column.
    std::u16string piece;
};

// The pieces that land inside the table, split the plain way: lines at LF (a CR before the LF
// dropped, no empty line after a final LF), pieces at TAB.
std::vector<Target> targetsOf(std::u16string_view text, Cell anchor)
{
    std::vector<std::u16string_view> lines;
    // Splitting: "a\r\nb\n" gives lines "a" and "b", "a\n\nb" gives "a", "" and "b", and empty
    // text gives one empty line, so the anchor still receives an empty piece.
    for (std::size_t start = 0;;) {
        const std::size_t lf = text.find(u'\n', start);
        if (lf == std::u16string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        std::u16string_view line = text.substr(start, lf - start);
        // Only a CR right before an LF goes; a CR inside a line, or ending a last line that has no
        // LF, stays in the piece.
        if (!line.empty() && line.back() == u'\r')
            line.remove_suffix(1);
        lines.push_back(line);
        start = lf + 1;
        if (start == text.size())
            break;
    }
    std::vector<Target> targets;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::size_t j = 0;
        // j counts every piece of the line, including those that fall outside the table, so the
        // pieces after them keep their own columns.
        for (std::size_t start = 0;; ++j) {
            const std::size_t tab = lines[i].find(u'\t', start);
            const int row = anchor.row + int(i);
            const int column = anchor.column + int(j);
            // Pieces aimed at column 0 or past the last row or column are dropped, not shifted.
            if (row < kRecordCount && column >= 1 && column < kColumnCount)
                targets.push_back(
                    {row, column, std::u16string(lines[i].substr(start, tab - start))});
            if (tab == std::u16string_view::npos)
                break;
            start = tab + 1;
        }
    }
    return targets;
}

// What a piece stores in its column; nullopt when the column refuses it.
std::optional<FieldValue> valueOfPiece(Column column, const std::u16string &piece)
{
    // Counted in UTF-16 units, so a surrogate pair uses two of the limit.
    if (isTextColumn(column)) {
        return piece.size() <= textLimit(column) ? std::optional<FieldValue>(piece) : std::nullopt;
    }
    // Empty clears the key; otherwise the piece must be a display text that keyCodeOfDisplayText
    // turns into a code.
    if (column == Column::Key) {
        if (piece.empty())
            return FieldValue();
        const auto code = keyCodeOfDisplayText(piece);
        return code ? std::optional<FieldValue>(KeyCode {*code}) : std::nullopt;
    }
    // The remaining columns are read as flags: empty clears, "1"/"0" or "true"/"false" in any
    // ASCII case set them, and anything else, such as " 1" or "yes", is refused.
    if (piece.empty())
        return FieldValue();
    std::u16string lower = piece;
    // Lowercases A-Z only; other characters are left as they are.
    for (char16_t &c : lower)
        c = c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
    if (piece == u"1" || lower == u"true")
        return FieldValue(true);
    if (piece == u"0" || lower == u"false")
        return FieldValue(false);
    return std::nullopt;
}

void checkPaste(const Document &before, const Document &after, TableId grid,
                const std::vector<Cell> &selection, const std::optional<std::u16string> &text,
                const PasteResult &result)
{
    // These hold whatever the paste did: the limits across the document, and the other grid
    // compared record by record.
    checkLimits(after);
    const TableId other = grid == TableId::Macros ? TableId::TextMessages : TableId::Macros;
    for (int p = 0; p < kRecordCount; ++p)
        check(after.table(other).record(p) == before.table(other).record(p),
              "the other grid's table is untouched");
    const auto anchor = boundingRect(selection);
    // No clipboard text, or a selection without a valid cell, must leave the document equal and
    // report neither refusals nor a written block.
    if (!text || !anchor) {
        check(after == before, "no text or no valid cell: nothing changes");
        check(result.refusals.empty() && !result.written, "nothing pasted, nothing reported");
        return;
    }

    const RecordTable &was = before.table(grid);
    const RecordTable &is = after.table(grid);
    // Maps each cell to the piece aimed at it, so that the sweep below can tell which fields had
    // no piece; the pointers refer into targets, which lives until the function returns.
    std::vector<std::vector<const Target *>> targetOf(kRecordCount,
                                                      std::vector<const Target *>(kColumnCount));
    const std::vector<Target> targets = targetsOf(*text, anchor->topLeft);
    std::size_t refusal = 0;
    // Refusals must come in the order targetsOf yields pieces, row by row and then column by
    // column; refusal indexes the next one expected.
    for (const Target &target : targets) {
        targetOf[std::size_t(target.row)][std::size_t(target.column)] = &target;
        const auto column = Column(target.column);
        const std::optional<FieldValue> value = valueOfPiece(column, target.piece);
        const FieldValue stored = *is.field(target.row, target.column);
        if (value) {
            check(stored == *value, "an acceptable piece is stored as its value");
            check(result.written && result.written->contains({target.row, target.column}),
                  "the written block covers every stored piece");
            continue;
        }
        check(stored == *was.field(target.row, target.column),
              "a refused piece leaves its field as it was");
        check(refusal < result.refusals.size(), "every refused piece is reported");
        const PasteRefusal &reported = result.refusals[refusal++];
        check(reported.field == FieldRef {grid, target.row, column}, "refusals in paste order");
        // A refusal keeps the piece's full length but at most kRefusedPieceKept of its leading
        // units, so a 500-unit piece reports length 500 and only its start.
        check(reported.pieceLength == target.piece.size()
                  && reported.piece.size() <= kRefusedPieceKept
                  && target.piece.starts_with(reported.piece),
              "a refusal keeps the start of its piece");
        check(!describeRefusal(reported).empty(), "a refusal can be told");
    }
    check(refusal == result.refusals.size(), "only refused pieces are reported");
    // The status message is empty exactly when nothing was refused.
    check(result.refusals.empty() == pasteStatusMessage(result).empty(),
          "the status bar tells of refusals only");

    // Sweeps the whole table: a field with no piece must not change, and every changed field must
    // lie inside the written block. A stored piece equal to the old value changes nothing, yet the
    // check above still requires the block to cover it.
    for (int row = 0; row < kRecordCount; ++row) {
        for (int column = 0; column < kColumnCount; ++column) {
            const bool changed = *is.field(row, column) != *was.field(row, column);
            if (!targetOf[std::size_t(row)][std::size_t(column)])
                check(!changed, "a field without a piece is untouched");
            if (changed)
                check(result.written && result.written->contains({row, column}),
                      "the written block covers every changed field");
        }
    }
    // The block, when present, must be well formed, start at or below and right of the anchor,
    // leave out column 0 and end inside the table.
    if (result.written) {
        const CellRect rect = *result.written;
        check(rect.topLeft.row >= anchor->topLeft.row && rect.topLeft.column >= 1
                  && rect.topLeft.column >= anchor->topLeft.column
                  && rect.bottomRight.row < kRecordCount && rect.bottomRight.column < kColumnCount
                  && rect.topLeft.row <= rect.bottomRight.row
                  && rect.topLeft.column <= rect.bottomRight.column,
              "the written block lies inside the table, from the anchor on");
    }
}

// Copy, then paste that text into the same selection: every cell shows what it showed. Copy takes
// one block of cells; a selection with gaps copies nothing and says why.
void checkCopyThenPaste(const Document &document, TableId grid, const std::vector<Cell> &selection)
{
    const std::optional<std::u16string> copied = copyCells(document.table(grid), selection);
    const std::optional<CellRect> rect = boundingRect(selection);
    // Copy gives text exactly when the selection has a bounding rectangle and forms one block;
    // copyRefusal explains only the gap case, not a selection with no valid cell.
    check(copied.has_value() == (rect.has_value() && isOneBlock(selection)),
          "copy gives text for one block of valid cells");
    check(copyRefusal(grid, selection).has_value() == (rect.has_value() && !copied),
          "copy says why it took nothing from a selection with gaps");
    if (!copied)
        return;
    // Pastes into a copy of the document so that the original stays for comparison.
    Document pasted = document;
    pasteCells(pasted.table(grid), selection, *copied);
    const auto isSelected = [&selection](int row, int column) {
        return std::find(selection.begin(), selection.end(), Cell {row, column}) != selection.end();
    };
    const RecordTable &was = document.table(grid);
    const RecordTable &is = pasted.table(grid);
    for (int row = 0; row < kRecordCount; ++row) {
        for (int column = 0; column < kColumnCount; ++column) {
            // Inside the block cellClipboardText is compared, not the stored fields, so the round
            // trip may alter a field as long as its copied text stays the same.
            const std::u16string shownBefore = cellClipboardText(was.record(row), Column(column));
            const std::u16string shownAfter = cellClipboardText(is.record(row), Column(column));
            // Outside the block and in column 0 the stored field must stay identical; inside, each
            // cell must also be selected, because copy succeeded only for a single block.
            if (!rect->contains({row, column}) || column == 0)
                check(*is.field(row, column) == *was.field(row, column),
                      "copy-then-paste touches nothing outside the block");
            else
                check(isSelected(row, column) && shownAfter == shownBefore,
                      "copy-then-paste keeps what every cell of the block shows");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Too short for the two header bytes; an input too short for its cell pairs is skipped below
    // in the same way.
    if (size < 2)
        return 0;
    // Bit 0 picks the grid, bits 1-3 all set mean no clipboard text, and the high nibble modulo 3
    // picks the document: 0x2F gives text messages, no text and document 2.
    const TableId grid = data[0] & 1 ? TableId::TextMessages : TableId::Macros;
    const bool noText = (data[0] & 0x0E) == 0x0E; // one input in eight
    const Document before = startingDocument((data[0] >> 4) % 3);
    // e.g. data[1] = 13 gives 1 + 13 % 6 = 2 cells, which need four bytes after the header.
    const std::size_t cells = 1 + data[1] % 6;
    if (size < 2 + 2 * cells)
        return 0;
    std::vector<Cell> selection;
    for (std::size_t i = 0; i < cells; ++i)
        selection.push_back(
            {coordinate(data[2 + 2 * i], kRecordCount), coordinate(data[3 + 2 * i], kColumnCount)});
    // Everything after the cell pairs is clipboard text; it may be empty, and empty text still
    // pastes an empty piece at the anchor.
    const std::string_view bytes(reinterpret_cast<const char *>(data) + 2 + 2 * cells,
                                 size - 2 - 2 * cells);
    const std::optional<std::u16string> text
        = noText ? std::nullopt : std::optional(fromUtf8(bytes));

    Document after = before;
    const PasteResult result
        = pasteCells(after.table(grid), selection,
                     text ? std::optional<std::u16string_view>(*text) : std::nullopt);
    checkPaste(before, after, grid, selection, text, result);
    // The round trip starts from the pasted document, so it also covers whatever the fuzzed paste
    // wrote.
    checkCopyThenPaste(after, grid, selection);
    return 0;
}
