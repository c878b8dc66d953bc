#pragma once

#include <QtGlobal>

class QKeyEvent;

namespace OstrelMacroTextMessageUtility {

// Whether a key press is a held key's automatic repeat, as the desktop itself says it.
//
// Qt on Windows calls a press a repeat when it saw the key go down and never come up. A release
// that never reaches the program therefore turns the key's next real press into a "repeat" in
// Qt's word: under Wine the release of a key whose press closed a dialog is lost with the
// dialog's window, so the next Enter in Set Key by Pressing (or in the grid) went unheard. Windows'
// own message for that press says the key was up before it, and that word is taken here. On the
// other desktops Qt's word stands.
class KeyRepeatWitness
{
public:
    // Starts listening to the desktop's key messages (once is enough; on Windows only).
    static void listen();
    // One Windows key message, by its number and lParam: a key going down is remembered with
    // whether it was down before; a key coming up forgets it.
    static void hear(unsigned message, qint64 lParam);
    // Qt's word on the press, unless the desktop's message it came from says the key was up.
    static bool isRepeat(const QKeyEvent &press);
};

} // namespace OstrelMacroTextMessageUtility
