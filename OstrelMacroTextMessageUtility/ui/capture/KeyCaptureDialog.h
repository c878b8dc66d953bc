#pragma once

#include "HeldKeys.h"
#include "PressedKey.h"
#include "model/KeyCombination.h"
#include "model/RecordTable.h"

#include <QDialog>

#include <functional>

#include <optional>

class QContextMenuEvent;
class QLabel;
class QPushButton;

namespace OstrelMacroTextMessageUtility {

// "Set Key by Pressing": listens for one key combination and shows, as it hears them, the
// modifiers held and the key. The first key that is not a modifier completes the combination;
// while listening every key is heard, Enter, Tab, Escape and Space included, so the buttons take
// no keyboard focus until then. Use accepts the dialog, Try Again listens anew, Cancel rejects.
// A held key acts once: its repeats never take a combination or press a button, and those still
// coming when the dialog closes reach nothing else.
class KeyCaptureDialog : public QDialog
{
    Q_OBJECT

public:
    // entry: what the combination is for, as in "Macro 3". source: how key positions are read;
    // by default the way the running desktop reports them.
    explicit KeyCaptureDialog(const QString &entry, QWidget *parent = nullptr);
    KeyCaptureDialog(const QString &entry, KeySource source, QWidget *parent = nullptr);

    // "Macro 3" or "Text Message 3".
    static QString entryName(TableId table, int number);

    bool isListening() const { return m_listening; }
    // The combination heard: Ctrl, Alt, Shift, GUI and the key; Num Lock is never set.
    // nullopt while listening.
    std::optional<KeyCombination> combination() const;

    void tryAgain();

    // Who else holds a combination: the owner's answer ("Also used by text message 5", or the
    // empty text), shown above Use once a combination is heard. Use still takes it.
    void setUsedElsewhere(std::function<QString(const KeyCombination &)> lookUp);

    // Find by Pressing: the combination is one to look for, not one to set. The dialog says so
    // in its title, prompt and button, and shows the owner's answer as what Find will show.
    void askToFind();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    // Hears a key event; true unless it is a press that only repeats a held key.
    bool heardAsNew(const QKeyEvent &event);
    void keyPressed(const QKeyEvent &event);
    void keyReleased(const QKeyEvent &event);
    void shiftF10Asked(const QContextMenuEvent &event);
    void setListening(bool listening);
    void showHeard(const QString &note);

    KeySource m_source;
    HeldKeys m_held;
    bool m_listening = true;
    bool m_finding = false;
    KeyCombination m_heard;
    QLabel *m_prompt = nullptr;
    QLabel *m_heardLabel = nullptr;
    QLabel *m_note = nullptr;
    QLabel *m_usedElsewhere = nullptr;
    std::function<QString(const KeyCombination &)> m_lookUpUsers;
    QLabel *m_reserved = nullptr;
    QPushButton *m_use = nullptr;
    QPushButton *m_tryAgain = nullptr;
    QPushButton *m_cancel = nullptr;
};

} // namespace OstrelMacroTextMessageUtility
