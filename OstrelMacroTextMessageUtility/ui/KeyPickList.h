#pragma once

#include <QComboBox>
#include <QElapsedTimer>

namespace OstrelMacroTextMessageUtility {

// A closed or open pick list that finds a key by the first letters of its name, spaces included
// ("Keypad 5"), or of any word in it ("F1" finds "Keyboard F1"). Keys typed further apart than
// the platform's keyboard input interval start a new search.
class KeyPickList : public QComboBox
{
public:
    explicit KeyPickList(QWidget *parent) : QComboBox(parent) { }

    void attachToOpenList();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool search(const QKeyEvent *event);

    QString m_typed;
    QElapsedTimer m_typing;
};

} // namespace OstrelMacroTextMessageUtility
