#pragma once

#include "model/KeyScanCodes.h"

#include <QString>

#include <cstdint>
#include <optional>

class QKeyEvent;

namespace OstrelMacroTextMessageUtility {

// How the running desktop tells where a pressed key sits on the keyboard.
enum class KeySource {
    Evdev, // X11 and Wayland: the native scan code is the Linux input event code plus 8
    WindowsSet1, // Windows: the set-1 scan code, 0x100 for an extended key
    QtKey, // no scan codes (macOS, the offscreen platform): Qt's key code, as on a US layout
};

// The key source of a Qt platform plugin by its name ("xcb", "wayland", "windows", ...).
KeySource keySourceOf(const QString &platformName);

// What a key press is: one of the four modifier keys, a key of the key table, or neither
// (a lock key, a key the table does not have).
struct PressedKey
{
    std::optional<ModifierKey> modifier;
    std::optional<std::uint8_t> keyCode;
    bool lockKey = false; // Caps Lock, Num Lock or Scroll Lock
};

// The key of a key event: by its scan code where the source has them, else by Qt's key code.
PressedKey pressedKeyOf(const QKeyEvent &event, KeySource source);

} // namespace OstrelMacroTextMessageUtility
