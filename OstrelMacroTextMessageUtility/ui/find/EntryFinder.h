#pragma once

#include "macrofile/EntryFind.h"
#include "model/KeyCombination.h"

#include <QObject>

#include <optional>
#include <vector>

class QMainWindow;
class QToolBar;

namespace OstrelMacroTextMessageUtility {

class CellInSight;
class DocumentSession;
class FindBar;
class RecordGridView;
class TwoGridSelection;

// Find: the find bar at the window's foot, which comes when asked and leaves the window's layout
// as it was when closed. Looks for the bar's text in the Label, Key and Content cells of both
// grids as it is typed, or for the entries the device sends for a pressed combination; frames
// every match in the grids, and goes to the match after or before the current cell in reading
// order (macros 1-50, then text messages 1-50), making it the current and selected cell of its
// grid. It reads the document through the session and never changes it: no undo step, no
// "changed". Edits while the bar is open update the matches.
class EntryFinder : public QObject
{
    Q_OBJECT

public:
    EntryFinder(QMainWindow &window, const DocumentSession &session, TwoGridSelection &selection,
                CellInSight &inSight);

    // Edit > Find: shows the bar with the keyboard in its field.
    void open();
    // Edit > Find by Pressing: listens for one combination as Set Key by Pressing does, then
    // names and goes to the entries the device would send for it.
    void findByPressing();
    // F3 and Shift+F3: the match after or before the current cell, wrapping around.
    void next();
    void previous();
    // Esc: hides the bar and its frames; the keyboard goes to the cell found, or back to the
    // grid the user was in.
    void close();

    bool isOpen() const;
    FindBar *bar() const { return m_bar; }

private:
    // The cell the search goes on from: the current cell of the grid holding the selection.
    std::optional<FoundCell> currentCell() const;
    // Looks again with the same text or combination, after typing or an edit of the document.
    void refresh();
    void searchText(const QString &text);
    void step(bool forward);
    void goTo(std::size_t match, const QString &wrapped);
    void showFrames();
    QString countText() const;
    void showBar();

    QMainWindow &m_window;
    const DocumentSession &m_session;
    TwoGridSelection &m_selection;
    CellInSight &m_inSight;
    QToolBar *m_holder;
    FindBar *m_bar;
    std::vector<FoundCell> m_matches;
    // Find by Pressing's combination, until the user types in the field again.
    std::optional<KeyCombination> m_pressed;
    QString m_pressedSentence;
    // The grid the keyboard was in when the bar opened and the cell current then, and whether a
    // match was gone to since.
    RecordGridView *m_returnTo = nullptr;
    std::optional<FoundCell> m_origin;
    bool m_wentToMatch = false;
};

} // namespace OstrelMacroTextMessageUtility
