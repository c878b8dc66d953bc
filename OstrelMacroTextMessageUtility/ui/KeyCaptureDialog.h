#pragma once

#include "PressedKey.h"
#include "model/KeyCombination.h"
#include "model/RecordTable.h"

#include <QDialog>

#include <functional>

#include <optional>

class QLabel;
class QPushButton;

namespace OstrelMacroTextMessageUtility {

// "Set Key by Pressing": listens for one key combination and shows, as it hears them, the
// modifiers held and the key. The first key that is not a modifier completes the combination;
// while listening every key is heard, Enter, Tab, Escape and Space included, so the buttons take
// no keyboard focus until then. Use accepts the dialog, Try Again listens anew, Cancel rejects.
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

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    bool isRepeat(const QKeyEvent &event) const;
    void keyPressed(const QKeyEvent &event);
    void keyReleased(const QKeyEvent &event);
    void setListening(bool listening);
    void showHeard(const QString &note);

    struct Release
    {
        int key;
        quint32 nativeScanCode;
        quint64 timestamp;
    };

    KeySource m_source;
    // The last key released: a press of it at the same moment is the key repeating.
    std::optional<Release> m_lastRelease;
    bool m_listening = true;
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
