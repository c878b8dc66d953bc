#include "ReadBackMarks.h"

#include <QPainter>
#include <QPalette>
#include <QPixmap>

#include <algorithm>
#include <iterator>

namespace OstrelMacroTextMessageUtility {

namespace {

// Macros before text messages, each in number order: the order of the grids on screen.
int orderOf(TableId table, int position)
{
    return (table == TableId::Macros ? 0 : kRecordCount) + position;
}

} // namespace

bool ReadBackMarks::update(const Document &document)
{
    DocumentProblems problems = checkDocument(document);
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
    if (only != ProblemKind::Combination) {
        for (const ReadBackProblem &problem : m_problems.readBack)
            tour.push_back(stopOf(problem));
    }
    const auto readBackEnd = std::ptrdiff_t(tour.size());
    const auto onTour = [&tour](TableId table, int position) {
        return std::find_if(tour.cbegin(), tour.cend(), [&](const ProblemStop &stop) {
            return stop.table == table && stop.position == position;
        });
    };
    // An entry that will not read back is visited once, its tooltip telling both.
    for (const CombinationProblem &problem : m_problems.combinations) {
        if (only != ProblemKind::ReadBack && onTour(problem.table, problem.position) == tour.cend())
            tour.push_back(
                {problem.table, problem.position, Column::Key, ProblemKind::Combination});
    }
    if (tour.empty())
        return std::nullopt;
    if (current) {
        if (const auto here = onTour(current->table, current->position); here != tour.cend())
            return std::next(here) == tour.cend() ? tour.front() : *std::next(here);
    }
    const int from = current ? orderOf(current->table, current->position) : -1;
    const auto below = [from](const ProblemStop &stop) {
        return orderOf(stop.table, stop.position) > from;
    };
    const auto split = tour.cbegin() + readBackEnd;
    if (const auto next = std::find_if(tour.cbegin(), split, below); next != split)
        return *next;
    if (const auto next = std::find_if(split, tour.cend(), below); next != tour.cend())
        return *next;
    return tour.front();
}

ProblemStop ReadBackMarks::stopOf(const ReadBackProblem &problem)
{
    return {problem.table, problem.position,
            problem.fields.empty() ? Column::Label : problem.fields.front(), ProblemKind::ReadBack};
}

namespace {

QColor blendOver(const QColor &base, const QColor &colour, qreal share)
{
    return QColor::fromRgbF(base.redF() + (colour.redF() - base.redF()) * share,
                            base.greenF() + (colour.greenF() - base.greenF()) * share,
                            base.blueF() + (colour.blueF() - base.blueF()) * share);
}

QColor amberOver(const QColor &base, qreal share)
{
    return blendOver(base, QColor(255, 160, 0), share);
}

bool isLight(const QPalette &palette)
{
    return palette.color(QPalette::Active, QPalette::Base).lightnessF() > 0.5;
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

QColor combinationTint(const QPalette &palette)
{
    const QColor base = palette.color(QPalette::Active, QPalette::Base);
    return blendOver(base, QColor(150, 80, 255), isLight(palette) ? 0.3 : 0.35);
}

QIcon combinationIcon(const QPalette &palette)
{
    // Dark on light, light on dark: the sign keeps its contrast with the tint under it.
    const bool light = isLight(palette);
    const QColor disc = light ? QColor(0x55, 0x22, 0xaa) : QColor(0xd8, 0xc8, 0xff);
    const QColor sign = light ? QColor(Qt::white) : QColor(0x22, 0x11, 0x44);
    QIcon icon;
    for (const int size : {16, 32}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(disc);
        painter.drawEllipse(QRectF(0.5, 0.5, size - 1.0, size - 1.0));
        // The equals sign: two bars across the disc's middle.
        const qreal unit = size / 16.0;
        painter.setBrush(sign);
        painter.drawRect(QRectF(4 * unit, 5 * unit, 8 * unit, 2 * unit));
        painter.drawRect(QRectF(4 * unit, 9 * unit, 8 * unit, 2 * unit));
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace OstrelMacroTextMessageUtility
