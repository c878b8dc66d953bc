#pragma once

#include "HeldKeys.h"

#include <QObject>

namespace OstrelMacroTextMessageUtility {

// Keeps the repeats of keys still held when a dialog closed from whatever has the keyboard then:
// a held Enter that pressed Use must not go on to move the grid's cursor, nor a held Space whose
// repeat's release pressed it tick a flag. A key is left alone again at its first new press, or a
// moment after its release; the guard goes when no key is left.
class HeldKeyGuard : public QObject
{
    Q_OBJECT

public:
    // Guards the held keys (none: nothing happens) until each is released.
    static void guard(const HeldKeys &held);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit HeldKeyGuard(const HeldKeys &held);
    // Forgets the key a moment after its release unless it is pressed again meanwhile.
    void forgetUnlessRepeated(HeldKeys::KeyId id, quint64 releasedAt);
    void finishWhenNoKeyIsLeft();

    HeldKeys m_keys;
};

} // namespace OstrelMacroTextMessageUtility
