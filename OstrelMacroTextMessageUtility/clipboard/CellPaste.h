#pragma once

#include "CellSelection.h"
#include "model/RecordTable.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace OstrelMacroTextMessageUtility {

enum class PasteRefusalReason {
    TooLong, // a text over its column's limit
    NotAFlag, // a flag piece other than true/false (any case), 1, 0 or nothing
    UnknownKey, // a "Key" piece that names no key
};

// A pasted piece that was not stored; its field kept the value it had.
struct PasteRefusal
{
    FieldRef field;
    PasteRefusalReason reason = PasteRefusalReason::TooLong;
    std::u16string piece; // the start of the piece, at most kRefusedPieceKept code units
    std::size_t pieceLength = 0; // the whole piece's length in code units
    friend bool operator==(const PasteRefusal &, const PasteRefusal &) = default;
};

// Enough of a refused piece to tell the user which one it was; a piece may be megabytes long.
inline constexpr std::size_t kRefusedPieceKept = 40;

// The refusal of a piece, keeping its start (never half of a character).
PasteRefusal refusalOf(const FieldRef &field, PasteRefusalReason reason, std::u16string_view piece);

// What of the clipboard's block lay outside the table: rows below its last row and
// columns right of its last column, left out without being looked at as pieces.
struct PasteLeftOut
{
    TableId table = TableId::Macros;
    Cell anchor; // where the block started
    std::size_t rows = 0; // whole rows of the text below the table's last row
    std::size_t columns = 0; // pieces right of the last column, in the widest row that fitted
    friend bool operator==(const PasteLeftOut &, const PasteLeftOut &) = default;
};

struct PasteResult
{
    // In paste order: row by row, left to right.
    std::vector<PasteRefusal> refusals;
    // The smallest block holding every field that was written; nullopt when none was.
    std::optional<CellRect> written;
    PasteLeftOut leftOut;
};

// The Paste command on one grid's table. The selection may be any set of cells; cells outside
// the table are ignored, and without a valid cell nothing happens. The text starts at the
// anchor: the smallest row and the smallest column over the selection. Rows are separated by
// LF (a CR just before the LF belongs to the break, and a final break adds no empty row),
// cells by TAB. "Number" is skipped, and what lies outside the table is left out and counted;
// every other piece is stored or refused, and the rest goes on. nullopt text (the clipboard holds
// no text) changes nothing; the empty text is one empty piece at the anchor.
PasteResult pasteCells(RecordTable &table, std::span<const Cell> selection,
                       std::optional<std::u16string_view> text);

// Whether a text holds a TAB, CR or LF: such a text is a block of cells for Paste, never the
// text of one cell.
bool holdsCellBreaks(std::u16string_view text);

// One refusal for the user, e.g. Macros row 3, "Label" is longer than 9 characters.
std::u16string describeRefusal(const PasteRefusal &refusal);

// The status bar's sentence after a paste: the number of refusals and the first one; the empty
// text when nothing was refused.
std::u16string pasteStatusMessage(const PasteResult &result);

// The status bar's sentence about what did not fit: "3 rows and 4 columns of the clipboard did
// not fit and were left out."; the empty text when everything fitted.
std::u16string pasteLeftOutMessage(const PasteLeftOut &leftOut);

// What did not fit, for the list of refused pieces: one line for the rows ("Clipboard rows 51 to
// 60 are below Macros row 50") and one for the columns; none when everything fitted.
std::vector<std::u16string> describeLeftOut(const PasteLeftOut &leftOut);

// The status bar's sentence after Paste in the window: how many cells now show another value
// ("Paste changed 3 cells."), followed by pasteLeftOutMessage's sentence when anything did not
// fit and pasteStatusMessage's when anything was refused.
std::u16string pasteOutcomeMessage(const PasteResult &result, std::size_t changedCells);

} // namespace OstrelMacroTextMessageUtility
