#pragma once

#include <QComboBox>
#include <QElapsedTimer>

namespace OstrelMacroTextMessageUtility {

// A closed or open pick list that finds a key by the words people name it with ("enter" finds
// "Keyboard Return (Enter)"; the rule is keyIndexByTyping's). Keys typed further apart than the
// platform's keyboard input interval start a new search. Delete or Backspace, closed or open,
// chooses no key at all. Enter and Shift+Enter, closed or open, take the name shown as the answer.
class KeyPickList : public QComboBox
{
    Q_OBJECT

public:
    explicit KeyPickList(QWidget *parent) : QComboBox(parent) { }

    void attachToOpenList();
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

    QString m_typed;
    QElapsedTimer m_typing;
    bool m_cleared = false;
};

} // namespace OstrelMacroTextMessageUtility
