#include "KeyRepeatWitness.h"

#include <QKeyEvent>

#ifdef Q_OS_WIN
#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <qt_windows.h>
#endif

namespace OstrelMacroTextMessageUtility {

namespace {

// Windows' key messages.
constexpr unsigned kKeyDown = 0x0100; // WM_KEYDOWN
constexpr unsigned kKeyUp = 0x0101; // WM_KEYUP
constexpr unsigned kSystemKeyDown = 0x0104; // WM_SYSKEYDOWN (with Alt, and F10)
constexpr unsigned kSystemKeyUp = 0x0105; // WM_SYSKEYUP

// A key message's scan code with its "extended key" bit, as Qt gives it in nativeScanCode().
constexpr quint32 kScanCodeBits = 0x1ff;

quint32 scanCodeOf(qint64 lParam)
{
    return quint32(lParam >> 16) & kScanCodeBits;
}

// The last key that went down, as Windows told it.
struct LastKeyDown
{
    bool known = false;
    quint32 scanCode = 0;
    bool wasDown = false; // the message's "previous key state"
};

LastKeyDown &lastKeyDown()
{
    static LastKeyDown last;
    return last;
}

#ifdef Q_OS_WIN
// Sees each key message before Qt makes key events of it.
class KeyMessageFilter final : public QAbstractNativeEventFilter
{
public:
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType == "windows_generic_MSG" || eventType == "windows_dispatcher_MSG") {
            const auto *msg = static_cast<const MSG *>(message);
            KeyRepeatWitness::hear(msg->message, qint64(msg->lParam));
        }
        return false;
    }
};
#endif

} // namespace

void KeyRepeatWitness::listen()
{
#ifdef Q_OS_WIN
    static KeyMessageFilter *filter = [] {
        auto *installed = new KeyMessageFilter; // lives as long as the program
        QCoreApplication::instance()->installNativeEventFilter(installed);
        return installed;
    }();
    Q_UNUSED(filter);
#endif
}

void KeyRepeatWitness::hear(unsigned message, qint64 lParam)
{
    LastKeyDown &last = lastKeyDown();
    if (message == kKeyDown || message == kSystemKeyDown)
        last = {true, scanCodeOf(lParam), ((lParam >> 30) & 1) != 0};
    else if (message == kKeyUp || message == kSystemKeyUp)
        last = {};
}

bool KeyRepeatWitness::isRepeat(const QKeyEvent &press)
{
    if (!press.isAutoRepeat())
        return false;
    const LastKeyDown &last = lastKeyDown();
    const bool desktopSaysNew
        = last.known && !last.wasDown && last.scanCode == (press.nativeScanCode() & kScanCodeBits);
    return !desktopSaysNew;
}

} // namespace OstrelMacroTextMessageUtility
