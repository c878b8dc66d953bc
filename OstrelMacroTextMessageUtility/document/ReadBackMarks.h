#pragma once

#include "macrofile/DocumentCheck.h"
#include "model/RecordLocation.h"

#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

namespace OstrelMacroTextMessageUtility {

// The sentence of every marked cell of one table, row by row then column by column; an empty
// sentence leaves its cell unmarked.
using CellMarks = std::vector<QString>;

// Which check marked an entry.
enum class ProblemKind { ReadBack, Combination };

// A place Next Problem moves to: an entry, the cell to make current there, and which check
// marked it.
struct ProblemStop
{
    TableId table = TableId::Macros;
    int position = 0;
    Column field = Column::Label;
    ProblemKind kind = ProblemKind::ReadBack;
    friend bool operator==(const ProblemStop &, const ProblemStop &) = default;
};

// What the checks last said about the document, in the shapes the window shows it: the cells to
// mark in each grid and the order in which Next Problem visits the entries.
class ReadBackMarks
{
public:
    // Checks the document again; true when anything the window shows changed.
    bool update(const Document &document);

    const std::vector<ReadBackProblem> &problems() const { return m_problems.readBack; }
    const std::vector<CombinationProblem> &combinationProblems() const
    {
        return m_problems.combinations;
    }
    // The question Save As asks before it writes entries that will not read back; the empty text
    // when every entry reads back.
    QString saveAnywayQuestion() const;
    CellMarks cellMarks(TableId table) const;
    // The "Key" cell of every entry the device cannot tell apart or send.
    CellMarks combinationMarks(TableId table) const;

    // Where Next Problem moves from the entry holding the current cell (none: before the first).
    // It tours the entries that will not read back, in grid order, then the entries the device
    // cannot tell apart that it has not visited already, and wraps round; from an entry off the
    // tour it moves to the next entry below that will not read back, else to the next one below
    // that the device cannot tell apart, else to the start. With `only`, it tours the entries of
    // that kind alone (the status bar's notes). Nothing when no such entry is marked.
    std::optional<ProblemStop> nextStop(std::optional<RecordLocation> current,
                                        std::optional<ProblemKind> only = std::nullopt) const;

    // Where an entry that will not read back is visited: its first field that would not come back.
    static ProblemStop stopOf(const ReadBackProblem &problem);

private:
    DocumentProblems m_problems;
};

} // namespace OstrelMacroTextMessageUtility
