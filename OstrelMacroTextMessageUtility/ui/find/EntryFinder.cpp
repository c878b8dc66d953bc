/*
 * Looks for the bar's text, or for the entries a pressed combination reaches, keeps the matches in
 * reading order and moves the selection among them. Signals from the bar lead to searchText, step,
 * findByPressing or close. Each of these calls refresh, which rebuilds m_matches and frames them
 * in both grids, and then goTo, which selects one match and writes the answer that countText
 * builds. step and searchText binary-search m_matches with `before`, so they rely on it being in
 * that order. showBar records the grid and cell to go back to, and close restores them and clears
 * all state.
 */
#include "EntryFinder.h"

#include "FindBar.h"
#include "document/DocumentSession.h"
#include "ui/capture/KeyCaptureDialog.h"
#include "ui/grid/CellInSight.h"
#include "ui/grid/RecordGridView.h"
#include "ui/grid/TwoGridSelection.h"

#include <QDialog>
#include <QLayout>
#include <QMainWindow>
#include <QToolBar>

#include <algorithm>
#include <tuple>

namespace OstrelMacroTextMessageUtility {

namespace {

// Reading order: macros before text messages, then by entry, then label, key, content.
auto orderOf(const FoundCell &cell)
{
    // Compared left to right: the table first, then the entry's position, then the field, so
    // within one table every cell of entry 2 comes before any cell of entry 5.
    return std::make_tuple(int(cell.table), cell.position, int(cell.field));
}

bool before(const FoundCell &a, const FoundCell &b)
{
    return orderOf(a) < orderOf(b);
}

// The cells Find by Pressing stops at: the Key cell of each entry the device sends, and the
// Content cell of each that is not saved for want of one.
std::vector<FoundCell> cellsOf(const CombinationHolders &holders)
{
    std::vector<FoundCell> cells;
    for (const RecordLocation &sender : holders.senders)
        cells.push_back({sender.table, sender.position, Column::Key});
    for (const RecordLocation &unsaved : holders.unsaved)
        cells.push_back({unsaved.table, unsaved.position, Column::Content});
    // Senders and unsaved entries are appended as two separate runs; the binary searches need one
    // list in reading order.
    std::sort(cells.begin(), cells.end(), before);
    return cells;
}

QString quoted(const QString &text)
{
    return QStringLiteral("\u201C%1\u201D").arg(text);
}

} // namespace

EntryFinder::EntryFinder(QMainWindow &window, const DocumentSession &session,
                         TwoGridSelection &selection, CellInSight &inSight)
    : QObject(&window), m_window(window), m_session(session), m_selection(selection),
      m_inSight(inSight), m_holder(new QToolBar(QStringLiteral("Find"), &window)),
      m_bar(new FindBar(m_holder))
{
    // A bar of the window's own, below the grids: shown, it takes room from the grids' area
    // instead of lying over a cell; hidden, the window is laid out as without it.
    m_holder->setObjectName(QStringLiteral("findToolBar"));
    // The bar's open or closed state is the toolbar's visibility, which isOpen reads; with the
    // toggle action hidden, only open and close change it.
    m_holder->setMovable(false);
    m_holder->setFloatable(false);
    m_holder->toggleViewAction()->setVisible(false);
    m_holder->addWidget(m_bar);
    window.addToolBar(Qt::BottomToolBarArea, m_holder);
    m_holder->hide();

    connect(m_bar, &FindBar::textEdited, this, &EntryFinder::searchText);
    connect(m_bar, &FindBar::nextRequested, this, &EntryFinder::next);
    connect(m_bar, &FindBar::previousRequested, this, &EntryFinder::previous);
    connect(m_bar, &FindBar::pressRequested, this, &EntryFinder::findByPressing);
    connect(m_bar, &FindBar::closeRequested, this, &EntryFinder::close);
    // Edits while the bar is open: the matches follow the document.
    const auto follow = [this] {
        // A closed finder keeps no matches, so document edits are ignored until it opens again.
        if (isOpen())
            refresh();
    };
    connect(&m_session, &DocumentSession::fieldsChanged, this, follow);
    connect(&m_session, &DocumentSession::documentReplaced, this, follow);
}

bool EntryFinder::isOpen() const
{
    return !m_holder->isHidden();
}

void EntryFinder::showBar()
{
    // The return point is recorded only on a first showing, or when none was found then: Find by
    // Pressing on an open bar keeps the grid and cell the user left.
    if (!m_returnTo || !isOpen()) {
        m_returnTo = m_selection.focusedGrid();
        m_origin = currentCell();
    }
    if (isOpen())
        return;
    m_holder->show();
    // The grids' area is shorter now: the cell worked on stays in sight above the bar.
    if (QLayout *layout = m_window.layout())
        layout->activate();
    m_inSight.showCurrentCell(m_selection.targetGrid());
    m_wentToMatch = false;
}

void EntryFinder::open()
{
    showBar();
    m_bar->focusField();
    refresh();
}

void EntryFinder::close()
{
    if (!isOpen())
        return;
    // The grid holding the last match gone to, else the grid the keyboard was in; the macros grid
    // is the last fallback and must exist, since setFocus is called without a check.
    RecordGridView *grid = m_wentToMatch ? m_selection.targetGrid() : m_returnTo;
    if (!grid)
        grid = m_selection.targetGrid();
    if (!grid)
        grid = m_selection.grid(TableId::Macros);
    // The keyboard moves before the bar goes: a hidden field would hand it on as Tab does.
    grid->setFocus(Qt::OtherFocusReason);
    m_holder->hide();
    m_matches.clear();
    showFrames();
    m_inSight.showCurrentCell(grid);
    // Cleared so that the next open records a fresh return point.
    m_returnTo = nullptr;
    m_origin.reset();
    m_wentToMatch = false;
}

std::optional<FoundCell> EntryFinder::currentCell() const
{
    // No valid current index gives nullopt, which step treats as lying before every match.
    RecordGridView *grid = m_selection.targetGrid();
    if (!grid)
        grid = m_selection.focusedGrid();
    const QModelIndex index = grid ? grid->currentIndex() : QModelIndex();
    if (!index.isValid())
        return std::nullopt;
    return FoundCell {m_selection.tableOf(grid), index.row(), Column(index.column())};
}

void EntryFinder::refresh()
{
    const Document &document = m_session.document();
    // A pressed combination wins over the field's text until searchText clears it.
    if (m_pressed) {
        const CombinationHolders holders = findCombination(document, *m_pressed);
        m_matches = cellsOf(holders);
        m_pressedSentence
            = QString::fromStdU16String(combinationFindSentence(document, *m_pressed, holders));
    } else {
        m_matches = findText(document, m_bar->text().toStdU16String());
    }
    showFrames();
    m_bar->setResult(countText());
}

void EntryFinder::searchText(const QString &text)
{
    m_pressed.reset();
    refresh();
    if (m_matches.empty() || text.isEmpty()) {
        // Nothing holds the text: the cell the user was in is current again.
        if (m_wentToMatch && m_origin)
            m_selection.show(m_origin->table, {m_origin->position, int(m_origin->field)});
        m_wentToMatch = false;
        return;
    }
    // As the user types, the first match from the current cell on: a cell that still matches
    // stays.
    const std::optional<FoundCell> current = currentCell();
    std::size_t match = 0;
    QString wrapped;
    if (current) {
        // The first match not before the current cell, so a current cell that still matches stays:
        // with matches at macros 3 and 7, the current cell at macros 5 goes to 7, and one past the
        // last match wraps to index 0.
        const auto at = std::lower_bound(m_matches.begin(), m_matches.end(), *current, before);
        if (at != m_matches.end())
            match = std::size_t(at - m_matches.begin());
        else
            wrapped = QStringLiteral(", from the top again");
    }
    goTo(match, wrapped);
}

void EntryFinder::next()
{
    step(true);
}

void EntryFinder::previous()
{
    step(false);
}

void EntryFinder::step(bool forward)
{
    if (!isOpen()) {
        // Opening searches the field's remaining text again; with nothing found, open has already
        // shown that answer.
        open();
        if (m_matches.empty())
            return;
    }
    if (m_matches.empty()) {
        m_bar->setResult(countText());
        return;
    }
    const std::optional<FoundCell> current = currentCell();
    std::size_t match = 0;
    QString wrapped;
    // Example with matches [macros 3, macros 7, text messages 2] and the current cell at macros 7:
    // upper_bound finds index 2, the first match strictly after it; lower_bound finds index 1, so
    // Previous takes index 0. From text messages 2, Next reaches the end and wraps to 0.
    if (forward) {
        const auto after = current
            ? std::upper_bound(m_matches.begin(), m_matches.end(), *current, before)
            : m_matches.begin();
        if (after == m_matches.end())
            wrapped = QStringLiteral(", from the top again");
        else
            match = std::size_t(after - m_matches.begin());
    } else {
        const auto from = current
            ? std::lower_bound(m_matches.begin(), m_matches.end(), *current, before)
            : m_matches.end();
        if (from == m_matches.begin()) {
            match = m_matches.size() - 1;
            wrapped = QStringLiteral(", from the bottom again");
        } else {
            match = std::size_t(from - m_matches.begin()) - 1;
        }
    }
    goTo(match, wrapped);
}

void EntryFinder::goTo(std::size_t match, const QString &wrapped)
{
    // Callers pass an index only into a non-empty m_matches.
    const FoundCell &cell = m_matches.at(match);
    m_selection.show(cell.table, {cell.position, int(cell.field)});
    m_wentToMatch = true;
    QString result = countText();
    // The wrap note is added only for text searches; a pressed search shows its sentence instead.
    if (!wrapped.isEmpty() && !m_pressed)
        result += wrapped;
    m_bar->setResult(result);
}

QString EntryFinder::countText() const
{
    const std::optional<FoundCell> current = currentCell();
    // An exact equality search, because only a current cell that is itself a match gets "Match i
    // of n".
    const auto at
        = current ? std::find(m_matches.begin(), m_matches.end(), *current) : m_matches.end();
    QString count;
    if (at != m_matches.end())
        count = QStringLiteral("Match %1 of %2")
                    .arg(qsizetype(at - m_matches.begin()) + 1)
                    .arg(qsizetype(m_matches.size()));
    else if (!m_matches.empty())
        count = m_matches.size() == 1
            ? QStringLiteral("1 match")
            : QStringLiteral("%1 matches").arg(qsizetype(m_matches.size()));
    // With zero or one match the sentence alone is shown; with more, the count follows it.
    if (m_pressed)
        return m_matches.size() > 1 ? m_pressedSentence + QLatin1Char(' ') + count
                                    : m_pressedSentence;
    const QString text = m_bar->text();
    if (text.isEmpty())
        return {};
    if (m_matches.empty())
        return QStringLiteral("No entry holds %1.").arg(quoted(text));
    return count;
}

void EntryFinder::showFrames()
{
    // A closed bar passes empty lists, which clears the frames in both grids; each grid gets only
    // its own table's cells, as row and column.
    const bool shown = isOpen();
    for (const TableId table : {TableId::Macros, TableId::TextMessages}) {
        std::vector<Cell> cells;
        if (shown) {
            for (const FoundCell &match : m_matches) {
                if (match.table == table)
                    cells.push_back({match.position, int(match.field)});
            }
        }
        m_selection.grid(table)->setFoundCells(std::move(cells));
    }
}

void EntryFinder::findByPressing()
{
    const Document &document = m_session.document();
    KeyCaptureDialog dialog(QString(), &m_window);
    dialog.askToFind();
    // While listening, the dialog can show the sentence for each combination it hears before the
    // user accepts it.
    dialog.setUsedElsewhere([&document](const KeyCombination &heard) {
        return QString::fromStdU16String(
            combinationFindSentence(document, heard, findCombination(document, heard)));
    });
    // An accepted dialog without a combination counts as cancelled.
    const bool heard = dialog.exec() == QDialog::Accepted && dialog.combination();
    if (!heard) {
        if (isOpen())
            m_bar->focusField();
        return;
    }
    // Set before showBar and refresh so that refresh takes the combination branch.
    m_pressed = dialog.combination();
    showBar();
    m_bar->focusField();
    refresh();
    // Goes to the first match in reading order, whatever the current cell, and adds no wrap note.
    if (!m_matches.empty())
        goTo(0, {});
}

} // namespace OstrelMacroTextMessageUtility
