#pragma once

#include <QComboBox>

namespace OstrelMacroTextMessageUtility {

class NarrowedKeysModel;

// A closed or open pick list that finds a key by what the user types. Typing narrows the list to
// the names holding the typed text, best first (keyIndicesHolding's order), opens it with the
// first of them highlighted and shows the typed text in the box; Backspace takes back the last
// typed character. Enter, Shift+Enter or leaving the cell takes the highlighted name; a text that
// no name holds takes none (the cell says so when it keeps its key). Delete, or Backspace with
// nothing typed, chooses no key at all. Enter and Shift+Enter, closed or open, are the answer.
class KeyPickList : public QComboBox
{
    Q_OBJECT

public:
    // keys: the pick-list table, column: the column of its names.
    KeyPickList(QAbstractItemModel *keys, int column, QWidget *parent);

    void attachToOpenList();
    // Shows a key table entry and forgets any typing; for none (-1), the cell's own text.
    void showEntry(int entry, const QString &cellText);
    // The key table index of the name taken: the one chosen, or while typing the highlighted one
    // (the first holding the text unless the user moved on); -1 for none.
    int chosenEntry() const;
    // The text typed since the list was last shown; empty when nothing was typed.
    const QString &typed() const { return m_typed; }
    // Delete or Backspace chose no key, rather than no name being chosen yet.
    bool isCleared() const { return m_cleared; }

signals:
    void cleared();
    // Enter (up: Shift+Enter) took the name shown, or in the open list the one highlighted.
    void entered(bool up);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool search(const QKeyEvent *event);
    bool clear(const QKeyEvent *event);
    bool enter(const QKeyEvent *event);
    void narrow();

    NarrowedKeysModel *m_names;
    QString m_typed;
    int m_shownEntry = -1; // what the cell holds, shown again when the typing is taken back
    QString m_shownText; // the box's text for a code without an entry
    bool m_cleared = false;
};

} // namespace OstrelMacroTextMessageUtility
