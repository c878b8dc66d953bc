/*
 * Keeps the last result of checkDocument and reshapes it for the window. It builds one sentence
 * array per table for the grids, the question Save As asks, and the order in which Next Problem
 * visits entries. Every reader works from m_problems alone, so update has to run after an edit
 * before they show it.
 */
#include "ReadBackMarks.h"

#include <algorithm>
#include <iterator>

namespace OstrelMacroTextMessageUtility {

namespace {

// Macros before text messages, each in number order: the order of the grids on screen.
int orderOf(TableId table, int position)
{
    // For example, macro 3 orders as 3 and text message 3 as kRecordCount + 3, so every macro
    // sorts before every text message.
    return (table == TableId::Macros ? 0 : kRecordCount) + position;
}

} // namespace

bool ReadBackMarks::update(const Document &document)
{
    DocumentProblems problems = checkDocument(document);
    // The same problems as before mean nothing on screen changes, so the caller may skip
    // refreshing.
    if (problems == m_problems)
        return false;
    m_problems = std::move(problems);
    return true;
}

QString ReadBackMarks::saveAnywayQuestion() const
{
    return QString::fromStdU16String(OstrelMacroTextMessageUtility::saveAnywayQuestion(m_problems));
}

CellMarks ReadBackMarks::cellMarks(TableId table) const
{
    // One empty slot per cell, row-major: an entry's field sits at position * kColumnCount +
    // field.
    CellMarks marks(std::size_t(kRecordCount * kColumnCount));
    for (const ReadBackProblem &problem : m_problems.readBack) {
        if (problem.table != table)
            continue;
        const QString sentence = QString::fromStdU16String(problem.sentence);
        for (const Column field : problem.fields)
            marks[std::size_t(problem.position * kColumnCount + int(field))] = sentence;
    }
    return marks;
}

CellMarks ReadBackMarks::combinationMarks(TableId table) const
{
    CellMarks marks(std::size_t(kRecordCount * kColumnCount));
    for (const CombinationProblem &problem : m_problems.combinations) {
        if (problem.table == table)
            marks[std::size_t(problem.position * kColumnCount + int(Column::Key))]
                = QString::fromStdU16String(problem.sentence);
    }
    return marks;
}

std::optional<ProblemStop> ReadBackMarks::nextStop(std::optional<RecordLocation> current,
                                                   std::optional<ProblemKind> only) const
{
    std::vector<ProblemStop> tour;
    // With no `only`, the comparison is true, so both kinds join the tour.
    if (only != ProblemKind::Combination) {
        for (const ReadBackProblem &problem : m_problems.readBack)
            tour.push_back(stopOf(problem));
    }
    // Read-back stops fill the tour's front up to here, so the search from an entry off the tour
    // can try them first.
    const auto readBackEnd = std::ptrdiff_t(tour.size());
    const auto onTour = [&tour](TableId table, int position) {
        return std::find_if(tour.cbegin(), tour.cend(), [&](const ProblemStop &stop) {
            return stop.table == table && stop.position == position;
        });
    };
    // An entry that will not read back is visited once, its tooltip telling both.
    for (const CombinationProblem &problem : m_problems.combinations) {
        // A combination problem on an entry already on the tour adds no second stop.
        if (only != ProblemKind::ReadBack && onTour(problem.table, problem.position) == tour.cend())
            tour.push_back(
                {problem.table, problem.position, Column::Key, ProblemKind::Combination});
    }
    if (tour.empty())
        return std::nullopt;
    if (current) {
        // From a stop on the tour, go to the one after it, wrapping to the first after the last.
        if (const auto here = onTour(current->table, current->position); here != tour.cend())
            return std::next(here) == tour.cend() ? tour.front() : *std::next(here);
    }
    // With no current entry, -1 puts every stop below it, so the first read-back stop, else the
    // first combination stop, is chosen.
    const int from = current ? orderOf(current->table, current->position) : -1;
    const auto below = [from](const ProblemStop &stop) {
        return orderOf(stop.table, stop.position) > from;
    };
    const auto split = tour.cbegin() + readBackEnd;
    if (const auto next = std::find_if(tour.cbegin(), split, below); next != split)
        return *next;
    if (const auto next = std::find_if(split, tour.cend(), below); next != tour.cend())
        return *next;
    // Nothing lies below the current entry, so the tour starts over.
    return tour.front();
}

ProblemStop ReadBackMarks::stopOf(const ReadBackProblem &problem)
{
    // An entry with no listed fields is visited at its label.
    return {problem.table, problem.position,
            problem.fields.empty() ? Column::Label : problem.fields.front(), ProblemKind::ReadBack};
}

} // namespace OstrelMacroTextMessageUtility
