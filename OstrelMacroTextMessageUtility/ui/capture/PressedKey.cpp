/*
 * Turns a Qt key press into a PressedKey: a modifier, a key-table code, or neither. pressedKeyOf
 * first asks the scan-code tables, chosen by the source keySourceOf derives from the platform
 * name. It falls back to Qt's key code, through modifierOfQtKey and keyCodeOfQtKey, when the
 * desktop gives no scan code or the tables know neither a modifier nor a key for it.
 */
#include "PressedKey.h"

#include <QKeyEvent>

#include <algorithm>
#include <array>

namespace OstrelMacroTextMessageUtility {

namespace {

// Qt's key codes of the keys whose name or symbol Qt reports by layout rather than by position:
// used only where the desktop gives no scan code, and read as on a US keyboard.
struct QtKeyCode
{
    // Qt's key code, as QKeyEvent::key() gives it.
    int key;
    // True for an entry that applies only when Qt flags the press with KeypadModifier; a keypad
    // digit and its navigation key share one code, e.g. Key_1 and Key_End both give 0x59.
    bool keypad;
    std::uint8_t keyCode;
};

// clang-format off
constexpr QtKeyCode kQtKeys[] = {
    {Qt::Key_Return, false, 0x28}, {Qt::Key_Enter, false, 0x28}, {Qt::Key_Escape, false, 0x29},
    {Qt::Key_Backspace, false, 0x2A}, {Qt::Key_Tab, false, 0x2B}, {Qt::Key_Backtab, false, 0x2B},
    {Qt::Key_Space, false, 0x2C},
    {Qt::Key_Exclam, false, 0x1E}, {Qt::Key_At, false, 0x1F}, {Qt::Key_NumberSign, false, 0x20},
    {Qt::Key_Dollar, false, 0x21}, {Qt::Key_Percent, false, 0x22},
    {Qt::Key_AsciiCircum, false, 0x23}, {Qt::Key_Ampersand, false, 0x24},
    {Qt::Key_Asterisk, false, 0x25}, {Qt::Key_ParenLeft, false, 0x26},
    {Qt::Key_ParenRight, false, 0x27},
    {Qt::Key_Minus, false, 0x2D}, {Qt::Key_Underscore, false, 0x2D},
    {Qt::Key_Equal, false, 0x2E}, {Qt::Key_Plus, false, 0x2E},
    {Qt::Key_BracketLeft, false, 0x2F}, {Qt::Key_BraceLeft, false, 0x2F},
    {Qt::Key_BracketRight, false, 0x30}, {Qt::Key_BraceRight, false, 0x30},
    {Qt::Key_Backslash, false, 0x31}, {Qt::Key_Bar, false, 0x31},
    {Qt::Key_Semicolon, false, 0x33}, {Qt::Key_Colon, false, 0x33},
    {Qt::Key_Apostrophe, false, 0x34}, {Qt::Key_QuoteDbl, false, 0x34},
    {Qt::Key_QuoteLeft, false, 0x35}, {Qt::Key_AsciiTilde, false, 0x35},
    {Qt::Key_Comma, false, 0x36}, {Qt::Key_Less, false, 0x36},
    {Qt::Key_Period, false, 0x37}, {Qt::Key_Greater, false, 0x37},
    {Qt::Key_Slash, false, 0x38}, {Qt::Key_Question, false, 0x38},
    {Qt::Key_Print, false, 0x46}, {Qt::Key_SysReq, false, 0x46}, {Qt::Key_Pause, false, 0x48},
    {Qt::Key_Insert, false, 0x49}, {Qt::Key_Home, false, 0x4A}, {Qt::Key_PageUp, false, 0x4B},
    {Qt::Key_Delete, false, 0x4C}, {Qt::Key_End, false, 0x4D}, {Qt::Key_PageDown, false, 0x4E},
    {Qt::Key_Right, false, 0x4F}, {Qt::Key_Left, false, 0x50}, {Qt::Key_Down, false, 0x51},
    {Qt::Key_Up, false, 0x52},
    {Qt::Key_Slash, true, 0x54}, {Qt::Key_Asterisk, true, 0x55}, {Qt::Key_Minus, true, 0x56},
    {Qt::Key_Plus, true, 0x57}, {Qt::Key_Enter, true, 0x58},
    {Qt::Key_1, true, 0x59}, {Qt::Key_End, true, 0x59},
    {Qt::Key_2, true, 0x5A}, {Qt::Key_Down, true, 0x5A},
    {Qt::Key_3, true, 0x5B}, {Qt::Key_PageDown, true, 0x5B},
    {Qt::Key_4, true, 0x5C}, {Qt::Key_Left, true, 0x5C},
    {Qt::Key_5, true, 0x5D}, {Qt::Key_Clear, true, 0x5D},
    {Qt::Key_6, true, 0x5E}, {Qt::Key_Right, true, 0x5E},
    {Qt::Key_7, true, 0x5F}, {Qt::Key_Home, true, 0x5F},
    {Qt::Key_8, true, 0x60}, {Qt::Key_Up, true, 0x60},
    {Qt::Key_9, true, 0x61}, {Qt::Key_PageUp, true, 0x61},
    {Qt::Key_0, true, 0x62}, {Qt::Key_Insert, true, 0x62},
    {Qt::Key_Period, true, 0x63}, {Qt::Key_Delete, true, 0x63}, {Qt::Key_Comma, true, 0x85},
    {Qt::Key_Equal, true, 0x67},
    {Qt::Key_Menu, false, 0x65}, {Qt::Key_PowerOff, false, 0x66},
    {Qt::Key_Execute, false, 0x74}, {Qt::Key_Help, false, 0x75}, {Qt::Key_Select, false, 0x77},
    {Qt::Key_Stop, false, 0x78}, {Qt::Key_Redo, false, 0x79}, {Qt::Key_Undo, false, 0x7A},
    {Qt::Key_Cut, false, 0x7B}, {Qt::Key_Copy, false, 0x7C}, {Qt::Key_Paste, false, 0x7D},
    {Qt::Key_Find, false, 0x7E}, {Qt::Key_VolumeMute, false, 0x7F},
    {Qt::Key_VolumeUp, false, 0x80}, {Qt::Key_VolumeDown, false, 0x81},
    {Qt::Key_Cancel, false, 0x9B}, {Qt::Key_Clear, false, 0x9C},
};
// clang-format on

std::optional<std::uint8_t> keyCodeOfQtKey(int key, bool keypad)
{
    // Letters and top-row digits count only off the keypad; keypad digits fall through to the
    // table's keypad entries, so Key_5 gives 0x22 off the keypad but 0x5D on it.
    if (!keypad) {
        // Qt's letter codes run in order, so Key_C gives 0x04 + 2 = 0x06.
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            return std::uint8_t(0x04 + (key - Qt::Key_A));
        if (key >= Qt::Key_1 && key <= Qt::Key_9)
            return std::uint8_t(0x1E + (key - Qt::Key_1));
        // Key_0 comes after Key_9 here at 0x27, not before Key_1 as in Qt's order.
        if (key == Qt::Key_0)
            return std::uint8_t(0x27);
    }
    // Function keys ignore the keypad flag; each run of twelve counts in order, e.g. F14 gives
    // 0x68 + 1 = 0x69.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return std::uint8_t(0x3A + (key - Qt::Key_F1));
    if (key >= Qt::Key_F13 && key <= Qt::Key_F24)
        return std::uint8_t(0x68 + (key - Qt::Key_F13));
    // Keypad entries are tried first, then plain ones, so a keypad press the table lists only
    // without the flag still finds a code; when keypad is false, both passes look for the same
    // entries.
    for (const bool asKeypad : {keypad, false}) {
        const auto it
            = std::find_if(std::begin(kQtKeys), std::end(kQtKeys), [&](const QtKeyCode &k) {
                  // The first entry matching both the key and the keypad flag wins.
                  return k.key == key && k.keypad == asKeypad;
              });
        if (it != std::end(kQtKeys))
            return it->keyCode;
    }
    // The press then gets no key code.
    return std::nullopt;
}

std::optional<ModifierKey> modifierOfQtKey(int key)
{
    // Qt's Control code is the same for either side, so both give Ctrl.
    switch (key) {
    case Qt::Key_Control:
        return ModifierKey::Ctrl;
    case Qt::Key_Alt:
    // AltGr counts as Alt.
    case Qt::Key_AltGr:
        return ModifierKey::Alt;
    case Qt::Key_Shift:
        return ModifierKey::Shift;
    // Meta, Super and Hyper all count as Gui.
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
        return ModifierKey::Gui;
    default:
        return std::nullopt;
    }
}

bool isLockKey(int key)
{
    return key == Qt::Key_CapsLock || key == Qt::Key_NumLock || key == Qt::Key_ScrollLock;
}

} // namespace

KeySource keySourceOf(const QString &platformName)
{
    // Any name starting with "wayland" counts, while "xcb" must match exactly.
    if (platformName == QLatin1String("xcb") || platformName.startsWith(QLatin1String("wayland")))
        return KeySource::Evdev;
    if (platformName == QLatin1String("windows"))
        return KeySource::WindowsSet1;
    // Every other name, unknown ones included, reads Qt's key codes.
    return KeySource::QtKey;
}

PressedKey pressedKeyOf(const QKeyEvent &event, KeySource source)
{
    PressedKey pressed;
    // Comes from Qt's key code on both paths, whatever the scan code is.
    pressed.lockKey = isLockKey(event.key());
    const quint32 native = event.nativeScanCode();
    // A native scan code of 0 is taken as none, so the Qt key path is used even on a scan-code
    // source.
    if (source != KeySource::QtKey && native != 0) {
        const ScanCodeSource scanSource
            = source == KeySource::Evdev ? ScanCodeSource::Evdev : ScanCodeSource::WindowsSet1;
        // X11 key codes, which Wayland keeps, count from 8.
        const quint32 code = source == KeySource::Evdev ? native - 8 : native;
        // X11 code 38, for example, is looked up as evdev code 30; Windows codes pass as they are,
        // with the extended bit.
        pressed.modifier = modifierOfScanCode(scanSource, code);
        pressed.keyCode = keyCodeOfScanCode(scanSource, code);
        // A scan code the tables know neither as a modifier nor as a key falls through to Qt's key
        // code.
        if (pressed.modifier || pressed.keyCode)
            return pressed;
    }
    pressed.modifier = modifierOfQtKey(event.key());
    // Modifiers and lock keys get no key code, so this path never sets both modifier and keyCode.
    if (!pressed.modifier && !pressed.lockKey)
        pressed.keyCode
            = keyCodeOfQtKey(event.key(), event.modifiers().testFlag(Qt::KeypadModifier));
    return pressed;
}

} // namespace OstrelMacroTextMessageUtility
