#pragma once

#include "macrofile/ReadBackCheck.h"
#include "model/RecordLocation.h"

#include <QColor>
#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

class QPalette;

namespace OstrelMacroTextMessageUtility {

// The sentence of every marked cell of one table, row by row then column by column; an empty
// sentence leaves its cell unmarked.
using CellMarks = std::vector<QString>;

// What the read-back check last said about the document, in the shapes the window shows it:
// the cells to mark in each grid and the order in which Next Problem visits the entries.
class ReadBackMarks
{
public:
    // Checks the document again; true when anything the window shows changed.
    bool update(const Document &document);

    const std::vector<ReadBackProblem> &problems() const { return m_problems; }
    CellMarks cellMarks(TableId table) const;

    // The entry Next Problem moves to from the entry holding the current cell (none: before the
    // first), wrapping round after the last; nothing when every entry reads back.
    std::optional<std::size_t> nextAfter(std::optional<RecordLocation> current) const;

    // The cell to make current for an entry: its first field that would not come back.
    static Column firstField(const ReadBackProblem &problem);

private:
    std::vector<ReadBackProblem> m_problems;
};

// The background of a marked cell: a warning amber blended into the palette's own base colour,
// so the text keeps its contrast in light and dark palettes alike.
QColor readBackTint(const QPalette &palette);

// The background of the other cells of a marked entry's row: the same amber, lighter, so that
// the entry reads as one and its marked cells stand out within it.
QColor readBackRowTint(const QPalette &palette);

} // namespace OstrelMacroTextMessageUtility
