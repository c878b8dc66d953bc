/*
 * Turns the read-back check's problems into what the window shows: the sentences for each grid's
 * marked cells, the entry Next Problem moves to, and amber cell backgrounds. update stores the
 * latest problem list and reports whether it changed, so callers can skip redrawing. cellMarks and
 * nextAfter both read that stored list, so they reflect the document only as of the last update.
 */
#include "ReadBackMarks.h"

#include <QPalette>

#include <algorithm>

namespace OstrelMacroTextMessageUtility {

namespace {

// Macros before text messages, each in number order: the order of the grids on screen.
int orderOf(TableId table, int position)
{
    // Puts every text message after every macro in one integer order. For example, macro 3 orders
    // as 3 and text message 3 as kRecordCount + 3.
    return (table == TableId::Macros ? 0 : kRecordCount) + position;
}

} // namespace

bool ReadBackMarks::update(const Document &document)
{
    std::vector<ReadBackProblem> problems = checkReadBack(document);
    if (problems == m_problems)
        return false;
    m_problems = std::move(problems);
    return true;
}

CellMarks ReadBackMarks::cellMarks(TableId table) const
{
    // One slot per cell of the table, at position * kColumnCount + column, and each slot starts
    // empty, meaning unmarked.
    CellMarks marks(std::size_t(kRecordCount * kColumnCount));
    for (const ReadBackProblem &problem : m_problems) {
        if (problem.table != table)
            continue;
        const QString sentence = QString::fromStdU16String(problem.sentence);
        for (const Column field : problem.fields)
            marks[std::size_t(problem.position * kColumnCount + int(field))] = sentence;
    }
    return marks;
}

std::optional<std::size_t> ReadBackMarks::nextAfter(std::optional<RecordLocation> current) const
{
    if (m_problems.empty())
        return std::nullopt;
    // With no current entry, -1 sorts before every entry, so the search finds the first problem.
    const int from = current ? orderOf(current->table, current->position) : -1;
    const auto next = std::find_if(m_problems.cbegin(), m_problems.cend(), [from](const auto &p) {
        return orderOf(p.table, p.position) > from;
    });
    // When no problem lies after the current entry, the search wraps round to the first problem,
    // index 0.
    return next == m_problems.cend() ? 0 : std::size_t(next - m_problems.cbegin());
}

Column ReadBackMarks::firstField(const ReadBackProblem &problem)
{
    // A problem that lists no fields falls back to the Label column.
    return problem.fields.empty() ? Column::Label : problem.fields.front();
}

namespace {

QColor amberOver(const QColor &base, qreal share)
{
    // Blends each channel linearly: share 0 keeps the base and 1 gives pure amber. For example, a
    // white base at 0.35 gets green 1 + (0.627 - 1) * 0.35 ≈ 0.87.
    const QColor warning(255, 160, 0);
    return QColor::fromRgbF(base.redF() + (warning.redF() - base.redF()) * share,
                            base.greenF() + (warning.greenF() - base.greenF()) * share,
                            base.blueF() + (warning.blueF() - base.blueF()) * share);
}

} // namespace

QColor readBackTint(const QPalette &palette)
{
    const QColor base = palette.color(QPalette::Active, QPalette::Base);
    // Lighter bases take more of the amber: a light palette needs more to show it, a dark one
    // loses its text contrast sooner.
    return amberOver(base, base.lightnessF() > 0.5 ? 0.35 : 0.3);
}

QColor readBackRowTint(const QPalette &palette)
{
    const QColor base = palette.color(QPalette::Active, QPalette::Base);
    return amberOver(base, base.lightnessF() > 0.5 ? 0.12 : 0.1);
}

} // namespace OstrelMacroTextMessageUtility
