#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace OstrelMacroTextMessageUtility {

// Where a key press comes from, as the desktop reports the key's physical position.
enum class ScanCodeSource {
    // Linux input event codes (X11 and Wayland report them plus 8).
    Evdev,
    // Windows scan codes of set 1: the code in bits 0-7, 0x100 when the key sends the E0 prefix
    // (the extended-key flag of the key message).
    WindowsSet1,
};

inline constexpr std::uint16_t kWindowsExtended = 0x100;

// One key of the key table and the codes a keyboard's key at that position produces; 0 where the
// platform reports no code of its own for it.
struct KeyScanCode
{
    std::uint8_t keyCode;
    std::uint16_t evdev;
    std::uint16_t windows;
};

// Every key-table entry that a key press can give, in key-table order.
std::span<const KeyScanCode> keyScanCodes();

// The key-table codes that no key press gives on either platform: the blank entry, keys that the
// desktops report as another entry (Non-US # as \, Clear as Delete Forward) and keys that
// keyboards do not have.
std::span<const std::uint8_t> keyCodesNoKeyPressGives();

// The key-table code of the key at that position; nullopt for modifiers, lock keys and keys
// without an entry.
std::optional<std::uint8_t> keyCodeOfScanCode(ScanCodeSource source, std::uint32_t scanCode);

// The modifier keys, by the flag they stand for.
enum class ModifierKey { Ctrl, Alt, Shift, Gui };
std::optional<ModifierKey> modifierOfScanCode(ScanCodeSource source, std::uint32_t scanCode);

} // namespace OstrelMacroTextMessageUtility
