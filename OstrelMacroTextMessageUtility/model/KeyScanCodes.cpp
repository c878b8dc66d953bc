#include "KeyScanCodes.h"

#include <algorithm>

namespace OstrelMacroTextMessageUtility {

namespace {

constexpr std::uint16_t E0(std::uint8_t code)
{
    return std::uint16_t(kWindowsExtended | code);
}

// The Linux codes follow the kernel's USB keyboard table; the Windows codes follow the USB to
// set-1 translation every Windows keyboard driver applies.
constexpr KeyScanCode kKeys[] = {
    {0x04, 30, 0x1E}, // a
    {0x05, 48, 0x30},
    {0x06, 46, 0x2E},
    {0x07, 32, 0x20},
    {0x08, 18, 0x12},
    {0x09, 33, 0x21},
    {0x0A, 34, 0x22},
    {0x0B, 35, 0x23},
    {0x0C, 23, 0x17},
    {0x0D, 36, 0x24},
    {0x0E, 37, 0x25},
    {0x0F, 38, 0x26},
    {0x10, 50, 0x32},
    {0x11, 49, 0x31},
    {0x12, 24, 0x18},
    {0x13, 25, 0x19},
    {0x14, 16, 0x10},
    {0x15, 19, 0x13},
    {0x16, 31, 0x1F},
    {0x17, 20, 0x14},
    {0x18, 22, 0x16},
    {0x19, 47, 0x2F},
    {0x1A, 17, 0x11},
    {0x1B, 45, 0x2D},
    {0x1C, 21, 0x15},
    {0x1D, 44, 0x2C}, // z
    {0x1E, 2, 0x02}, // 1
    {0x1F, 3, 0x03},
    {0x20, 4, 0x04},
    {0x21, 5, 0x05},
    {0x22, 6, 0x06},
    {0x23, 7, 0x07},
    {0x24, 8, 0x08},
    {0x25, 9, 0x09},
    {0x26, 10, 0x0A},
    {0x27, 11, 0x0B}, // 0
    {0x28, 28, 0x1C}, // Return (Enter)
    {0x29, 1, 0x01}, // Escape
    {0x2A, 14, 0x0E}, // Backspace
    {0x2B, 15, 0x0F}, // Tab
    {0x2C, 57, 0x39}, // Spacebar
    {0x2D, 12, 0x0C},
    {0x2E, 13, 0x0D},
    {0x2F, 26, 0x1A},
    {0x30, 27, 0x1B},
    {0x31, 43, 0x2B}, // \ and |, also the Non-US # key of ISO keyboards
    {0x33, 39, 0x27},
    {0x34, 40, 0x28},
    {0x35, 41, 0x29},
    {0x36, 51, 0x33},
    {0x37, 52, 0x34},
    {0x38, 53, 0x35},
    {0x3A, 59, 0x3B}, // F1
    {0x3B, 60, 0x3C},
    {0x3C, 61, 0x3D},
    {0x3D, 62, 0x3E},
    {0x3E, 63, 0x3F},
    {0x3F, 64, 0x40},
    {0x40, 65, 0x41},
    {0x41, 66, 0x42},
    {0x42, 67, 0x43},
    {0x43, 68, 0x44},
    {0x44, 87, 0x57},
    {0x45, 88, 0x58}, // F12
    {0x46, 99, E0(0x37)}, // PrintScreen
    {0x48, 119, 0x45}, // Pause: the key message drops its E1 prefix
    {0x49, 110, E0(0x52)}, // Insert
    {0x4A, 102, E0(0x47)},
    {0x4B, 104, E0(0x49)},
    {0x4C, 111, E0(0x53)}, // Delete Forward
    {0x4D, 107, E0(0x4F)},
    {0x4E, 109, E0(0x51)},
    {0x4F, 106, E0(0x4D)}, // RightArrow
    {0x50, 105, E0(0x4B)},
    {0x51, 108, E0(0x50)},
    {0x52, 103, E0(0x48)}, // UpArrow
    {0x54, 98, E0(0x35)}, // Keypad /
    {0x55, 55, 0x37},
    {0x56, 74, 0x4A},
    {0x57, 78, 0x4E},
    {0x58, 96, E0(0x1C)}, // Keypad Enter
    {0x59, 79, 0x4F}, // Keypad 1
    {0x5A, 80, 0x50},
    {0x5B, 81, 0x51},
    {0x5C, 75, 0x4B},
    {0x5D, 76, 0x4C},
    {0x5E, 77, 0x4D},
    {0x5F, 71, 0x47},
    {0x60, 72, 0x48},
    {0x61, 73, 0x49},
    {0x62, 82, 0x52}, // Keypad 0
    {0x63, 83, 0x53},
    {0x64, 86, 0x56}, // Non-US \ and |
    {0x65, 127, E0(0x5D)}, // Application
    {0x66, 116, E0(0x5E)}, // Power
    {0x67, 117, 0x59}, // Keypad =
    {0x68, 183, 0x64}, // F13
    {0x69, 184, 0x65},
    {0x6A, 185, 0x66},
    {0x6B, 186, 0x67},
    {0x6C, 187, 0x68},
    {0x6D, 188, 0x69},
    {0x6E, 189, 0x6A},
    {0x6F, 190, 0x6B},
    {0x70, 191, 0x6C},
    {0x71, 192, 0x6D},
    {0x72, 193, 0x6E},
    {0x73, 194, 0x76}, // F24
    // Windows gives these keys no scan code of their own; its virtual keys stand in for them.
    {0x74, 134, 0}, // Execute
    {0x75, 138, 0}, // Help
    {0x76, 130, 0}, // Menu
    {0x77, 132, 0}, // Select
    {0x78, 128, 0}, // Stop
    {0x79, 129, 0}, // Again
    {0x7A, 131, 0}, // Undo
    {0x7B, 137, 0}, // Cut
    {0x7C, 133, 0}, // Copy
    {0x7D, 135, 0}, // Paste
    {0x7E, 136, 0}, // Find
    {0x7F, 113, E0(0x20)}, // Mute
    {0x80, 115, E0(0x30)}, // Volume Up
    {0x81, 114, E0(0x2E)}, // Volume Down
    {0x85, 121, 0x7E}, // Keypad Comma
    {0x87, 89, 0x73}, // International1
    {0x88, 93, 0x70},
    {0x89, 124, 0x7D},
    {0x8A, 92, 0x79},
    {0x8B, 94, 0x7B},
    {0x8C, 95, 0x5C}, // International6
    {0x90, 122, 0x72}, // LANG1
    {0x91, 123, 0x71},
    {0x92, 90, 0x78},
    {0x93, 91, 0x77},
    {0x94, 85, 0}, // LANG5: Windows gives it the code of F24
};

constexpr std::uint8_t kNoKeyPress[] = {
    0x00, // the blank entry
    0x32, // Non-US #: reported as \ and |
    0x86, // Keypad Equal Sign
    0x8D, 0x8E, 0x8F, // International7..9
    0x95, 0x96, 0x97, 0x98, // LANG6..9
    0x99, // Alternate Erase
    0x9A, // SysReq/Attention: Alt+PrintScreen is PrintScreen with Alt
    0x9B, // Cancel
    0x9C, // Clear: reported as Delete Forward
    0x9D, // Prior
    0x9E, // Return
};

// Other codes for keys of the table: what the key sends while a modifier is held.
struct Alias
{
    std::uint16_t windows;
    std::uint8_t keyCode;
};
constexpr Alias kWindowsAliases[] = {
    {0x54, 0x46}, // Alt+PrintScreen
    {E0(0x46), 0x48}, // Ctrl+Pause
};

struct Modifier
{
    std::uint16_t evdev;
    std::uint16_t windows;
    ModifierKey key;
};
constexpr Modifier kModifiers[] = {
    {29, 0x1D, ModifierKey::Ctrl},     {97, E0(0x1D), ModifierKey::Ctrl},
    {42, 0x2A, ModifierKey::Shift},    {54, 0x36, ModifierKey::Shift},
    {56, 0x38, ModifierKey::Alt},      {100, E0(0x38), ModifierKey::Alt},
    {125, E0(0x5B), ModifierKey::Gui}, {126, E0(0x5C), ModifierKey::Gui},
};

std::uint16_t codeIn(ScanCodeSource source, const KeyScanCode &key)
{
    return source == ScanCodeSource::Evdev ? key.evdev : key.windows;
}

} // namespace

std::span<const KeyScanCode> keyScanCodes()
{
    return kKeys;
}

std::span<const std::uint8_t> keyCodesNoKeyPressGives()
{
    return kNoKeyPress;
}

std::optional<std::uint8_t> keyCodeOfScanCode(ScanCodeSource source, std::uint32_t scanCode)
{
    if (scanCode == 0)
        return std::nullopt;
    for (const KeyScanCode &key : kKeys) {
        if (codeIn(source, key) == scanCode)
            return key.keyCode;
    }
    if (source == ScanCodeSource::WindowsSet1) {
        for (const Alias &alias : kWindowsAliases) {
            if (alias.windows == scanCode)
                return alias.keyCode;
        }
    }
    return std::nullopt;
}

std::optional<ModifierKey> modifierOfScanCode(ScanCodeSource source, std::uint32_t scanCode)
{
    const auto it
        = std::find_if(std::begin(kModifiers), std::end(kModifiers), [&](const Modifier &m) {
              return (source == ScanCodeSource::Evdev ? m.evdev : m.windows) == scanCode;
          });
    if (it == std::end(kModifiers))
        return std::nullopt;
    return it->key;
}

} // namespace OstrelMacroTextMessageUtility
