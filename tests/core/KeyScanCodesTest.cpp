/*
 * Tests the mapping from keyboard scan codes, Linux evdev codes and Windows set-1 codes, to
 * entries of the key list and to modifier keys. kPressedKeys names every key a press can give by
 * its key-list name, and each listed key must map from its codes. Every key-list entry must be
 * either pressable or listed in keyCodesNoKeyPressGives. No scan code may be shared between keys.
 * Lock keys, modifiers and a code of 0 must produce no key.
 */
#include "model/KeyScanCodes.h"
#include "model/KeyTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace OstrelMacroTextMessageUtility;

namespace {

// A key by its name and the codes a keyboard sends for it: the Linux input event code and the
// Windows set-1 code (0x100 for keys with the E0 prefix; 0 when Windows has none of its own).
struct PressedKey
{
    std::u16string_view name;
    std::uint32_t evdev;
    std::uint32_t windows;
};

// gtest prints a failing parameter with this; the two codes identify the entry.
void PrintTo(const PressedKey &k, std::ostream *os)
{
    *os << "evdev " << k.evdev << ", windows " << k.windows;
}

// clang-format off
const PressedKey kPressedKeys[] = {
    {u"Keyboard a and A", 30, 0x01E},
    {u"Keyboard b and B", 48, 0x030},
    {u"Keyboard c and C", 46, 0x02E},
    {u"Keyboard d and D", 32, 0x020},
    {u"Keyboard e and E", 18, 0x012},
    {u"Keyboard f and F", 33, 0x021},
    {u"Keyboard g and G", 34, 0x022},
    {u"Keyboard h and H", 35, 0x023},
    {u"Keyboard i and I", 23, 0x017},
    {u"Keyboard j and J", 36, 0x024},
    {u"Keyboard k and K", 37, 0x025},
    {u"Keyboard l and L", 38, 0x026},
    {u"Keyboard m and M", 50, 0x032},
    {u"Keyboard n and N", 49, 0x031},
    {u"Keyboard o and O", 24, 0x018},
    {u"Keyboard p and P", 25, 0x019},
    {u"Keyboard q and Q", 16, 0x010},
    {u"Keyboard r and R", 19, 0x013},
    {u"Keyboard s and S", 31, 0x01F},
    {u"Keyboard t and T", 20, 0x014},
    {u"Keyboard u and U", 22, 0x016},
    {u"Keyboard v and V", 47, 0x02F},
    {u"Keyboard w and W", 17, 0x011},
    {u"Keyboard x and X", 45, 0x02D},
    {u"Keyboard y and Y", 21, 0x015},
    {u"Keyboard z and Z", 44, 0x02C},
    {u"Keyboard 1 and !", 2, 0x002},
    {u"Keyboard 2 and @", 3, 0x003},
    {u"Keyboard 3 and #", 4, 0x004},
    {u"Keyboard 4 and $", 5, 0x005},
    {u"Keyboard 5 and %", 6, 0x006},
    {u"Keyboard 6 and ^", 7, 0x007},
    {u"Keyboard 7 and &", 8, 0x008},
    {u"Keyboard 8 and *", 9, 0x009},
    {u"Keyboard 9 and (", 10, 0x00A},
    {u"Keyboard 0 and )", 11, 0x00B},
    {u"Keyboard Return (Enter)", 28, 0x01C},
    {u"Keyboard Escape", 1, 0x001},
    {u"Keyboard Delete (Backspace)", 14, 0x00E},
    {u"Keyboard Tab", 15, 0x00F},
    {u"Keyboard Spacebar", 57, 0x039},
    {u"Keyboard - and (underscore)", 12, 0x00C},
    {u"Keyboard = and +", 13, 0x00D},
    {u"Keyboard [ and {", 26, 0x01A},
    {u"Keyboard ] and }", 27, 0x01B},
    {u"Keyboard \\ and |", 43, 0x02B},
    {u"Keyboard ; and :", 39, 0x027},
    {u"Keyboard ' and \"", 40, 0x028},
    {u"Keyboard Grave Accent Tilde", 41, 0x029},
    {u"Keyboard , and <", 51, 0x033},
    {u"Keyboard . and >", 52, 0x034},
    {u"Keyboard / and ?", 53, 0x035},
    {u"Keyboard F1", 59, 0x03B},
    {u"Keyboard F2", 60, 0x03C},
    {u"Keyboard F3", 61, 0x03D},
    {u"Keyboard F4", 62, 0x03E},
    {u"Keyboard F5", 63, 0x03F},
    {u"Keyboard F6", 64, 0x040},
    {u"Keyboard F7", 65, 0x041},
    {u"Keyboard F8", 66, 0x042},
    {u"Keyboard F9", 67, 0x043},
    {u"Keyboard F10", 68, 0x044},
    {u"Keyboard F11", 87, 0x057},
    {u"Keyboard F12", 88, 0x058},
    {u"Keyboard PrintScreen", 99, 0x137},
    {u"Keyboard Pause", 119, 0x045},
    {u"Keyboard Insert", 110, 0x152},
    {u"Keyboard Home", 102, 0x147},
    {u"Keyboard PageUp", 104, 0x149},
    {u"Keyboard Delete Forward", 111, 0x153},
    {u"Keyboard End", 107, 0x14F},
    {u"Keyboard PageDown", 109, 0x151},
    {u"Keyboard RightArrow", 106, 0x14D},
    {u"Keyboard LeftArrow", 105, 0x14B},
    {u"Keyboard DownArrow", 108, 0x150},
    {u"Keyboard UpArrow", 103, 0x148},
    {u"Keypad /", 98, 0x135},
    {u"Keypad *", 55, 0x037},
    {u"Keypad -", 74, 0x04A},
    {u"Keypad +", 78, 0x04E},
    {u"Keypad Enter", 96, 0x11C},
    {u"Keypad 1 and End", 79, 0x04F},
    {u"Keypad 2 and Down Arrow", 80, 0x050},
    {u"Keypad 3 and PageDn", 81, 0x051},
    {u"Keypad 4 and Left Arrow", 75, 0x04B},
    {u"Keypad 5", 76, 0x04C},
    {u"Keypad 6 and Right Arrow", 77, 0x04D},
    {u"Keypad 7 and Home", 71, 0x047},
    {u"Keypad 8 and Up Arrow", 72, 0x048},
    {u"Keypad 9 and PageUp", 73, 0x049},
    {u"Keypad 0 and Insert", 82, 0x052},
    {u"Keypad . and Delete", 83, 0x053},
    {u"Keyboard Non-US \\ and |", 86, 0x056},
    {u"Keyboard Application", 127, 0x15D},
    {u"Keyboard Power", 116, 0x15E},
    {u"Keypad =", 117, 0x059},
    {u"Keyboard F13", 183, 0x064},
    {u"Keyboard F14", 184, 0x065},
    {u"Keyboard F15", 185, 0x066},
    {u"Keyboard F16", 186, 0x067},
    {u"Keyboard F17", 187, 0x068},
    {u"Keyboard F18", 188, 0x069},
    {u"Keyboard F19", 189, 0x06A},
    {u"Keyboard F20", 190, 0x06B},
    {u"Keyboard F21", 191, 0x06C},
    {u"Keyboard F22", 192, 0x06D},
    {u"Keyboard F23", 193, 0x06E},
    {u"Keyboard F24", 194, 0x076},
    {u"Keyboard Execute", 134, 0},
    {u"Keyboard Help", 138, 0},
    {u"Keyboard Menu", 130, 0},
    {u"Keyboard Select", 132, 0},
    {u"Keyboard Stop", 128, 0},
    {u"Keyboard Again", 129, 0},
    {u"Keyboard Undo", 131, 0},
    {u"Keyboard Cut", 137, 0},
    {u"Keyboard Copy", 133, 0},
    {u"Keyboard Paste", 135, 0},
    {u"Keyboard Find", 136, 0},
    {u"Keyboard Mute", 113, 0x120},
    {u"Keyboard Volume Up", 115, 0x130},
    {u"Keyboard Volume Down", 114, 0x12E},
    {u"Keypad Comma", 121, 0x07E},
    {u"Keyboard International1", 89, 0x073},
    {u"Keyboard International2", 93, 0x070},
    {u"Keyboard International3", 124, 0x07D},
    {u"Keyboard International4", 92, 0x079},
    {u"Keyboard International5", 94, 0x07B},
    {u"Keyboard International6", 95, 0x05C},
    {u"Keyboard LANG1", 122, 0x072},
    {u"Keyboard LANG2", 123, 0x071},
    {u"Keyboard LANG3", 90, 0x078},
    {u"Keyboard LANG4", 91, 0x077},
    {u"Keyboard LANG5", 85, 0},};
// clang-format on

class KeyPress : public testing::TestWithParam<PressedKey>
{
};

// The name must be in the key list, both codes must lead to that entry, and neither code may count
// as a modifier.
TEST_P(KeyPress, GivesTheNamedEntryOnBothPlatforms)
{
    const PressedKey k = GetParam();
    const auto code = keyCodeOf(k.name);
    ASSERT_TRUE(code.has_value());
    EXPECT_EQ(keyCodeOfScanCode(ScanCodeSource::Evdev, k.evdev), code);
    // A Windows code of 0 marks a key Windows has no code of its own for, so only the evdev
    // direction is checked for it.
    if (k.windows != 0) {
        EXPECT_EQ(keyCodeOfScanCode(ScanCodeSource::WindowsSet1, k.windows), code);
    }
    EXPECT_EQ(modifierOfScanCode(ScanCodeSource::Evdev, k.evdev), std::nullopt);
    // This runs even for entries whose Windows code is 0, so 0 must not be taken for a modifier.
    EXPECT_EQ(modifierOfScanCode(ScanCodeSource::WindowsSet1, k.windows), std::nullopt);
}

// Entry names hold spaces and symbols that gtest refuses in test names, so the index names each
// case.
INSTANTIATE_TEST_SUITE_P(EveryKeyAKeyboardHas, KeyPress, testing::ValuesIn(kPressedKeys),
                         [](const auto &info) { return "Entry" + std::to_string(info.index); });

TEST(KeyScanCodes, EveryEntryIsEitherPressableOrNamedAsNot)
{
    // Each key-list code may be the target of only one scan-code entry; a duplicate fails the
    // insert and reports the code.
    std::set<std::uint8_t> pressable;
    for (const KeyScanCode &key : keyScanCodes())
        EXPECT_TRUE(pressable.insert(key.keyCode).second) << int(key.keyCode);
    std::set<std::uint8_t> notPressable(keyCodesNoKeyPressGives().begin(),
                                        keyCodesNoKeyPressGives().end());
    // There are as many pressable codes as rows in kPressedKeys, and each row found its entry
    // above, so the two lists hold the same keys.
    EXPECT_EQ(pressable.size(), std::size(kPressedKeys));
    for (const KeyEntry &entry : keyCodeDropDown)
        EXPECT_NE(pressable.count(entry.code), notPressable.count(entry.code)) << int(entry.code);
    // With the sizes adding up to the list length, neither set can hold a code outside the key
    // list.
    EXPECT_EQ(pressable.size() + notPressable.size(), keyCodeDropDown.size());
}

TEST(KeyScanCodes, NoTwoKeysShareACode)
{
    for (const ScanCodeSource source : {ScanCodeSource::Evdev, ScanCodeSource::WindowsSet1}) {
        // Codes are checked per source, so one number may be an evdev code of one key and a
        // Windows code of another. 0 is skipped because several keys have no Windows code.
        std::set<std::uint32_t> seen;
        for (const KeyScanCode &key : keyScanCodes()) {
            const std::uint32_t code = source == ScanCodeSource::Evdev ? key.evdev : key.windows;
            if (code != 0) {
                EXPECT_TRUE(seen.insert(code).second) << code;
            }
        }
    }
}

TEST(KeyScanCodes, TheEntriesNoKeyPressGives)
{
    std::vector<std::string_view> names;
    for (const std::uint8_t code : keyCodesNoKeyPressGives())
        names.push_back(keyNameOf(code).value_or("?"));
    // The first expected name is the empty one of code 0; the rest follow the order of
    // keyCodesNoKeyPressGives.
    const std::vector<std::string_view> expected {
        "",
        "Keyboard Non-US # and ~",
        "Keypad Equal Sign",
        "Keyboard International7",
        "Keyboard International8",
        "Keyboard International9",
        "Keyboard LANG6",
        "Keyboard LANG7",
        "Keyboard LANG8",
        "Keyboard LANG9",
        "Keyboard Alternate Erase",
        "Keyboard SysReq/Attention",
        "Keyboard Cancel",
        "Keyboard Clear",
        "Keyboard Prior",
        "Keyboard Return",
    };
    EXPECT_EQ(names, expected);
}

struct SpecialPress
{
    const char *what;
    ScanCodeSource source;
    std::uint32_t scanCode;
    std::optional<std::uint8_t> keyCode;
};

class SpecialPresses : public testing::TestWithParam<SpecialPress>
{
};

TEST_P(SpecialPresses, GiveTheKeyTheUserPressed)
{
    const SpecialPress p = GetParam();
    EXPECT_EQ(keyCodeOfScanCode(p.source, p.scanCode), p.keyCode) << p.what;
}

// Some presses arrive with a code absent from kPressedKeys yet still give an entry: Windows 0x54
// gives 0x46, and 0x146 gives 0x48. 0x145 gives nothing, although Pause's table code is 0x045.
// Windows 0x1C is the main Return key (0x01C above) and gives 0x28, Keyboard Return (Enter), not
// the keypad's 0x11C entry. Lock keys, code 0 and an evdev code as large as 600 give no key.
INSTANTIATE_TEST_SUITE_P(
    ModifiedAndUnlisted, SpecialPresses,
    testing::Values(
        SpecialPress {"AltPrintScreen", ScanCodeSource::WindowsSet1, 0x54, 0x46},
        SpecialPress {"CtrlPause", ScanCodeSource::WindowsSet1, 0x146, 0x48},
        SpecialPress {"NumLockIsNotPause", ScanCodeSource::WindowsSet1, 0x145, std::nullopt},
        SpecialPress {"WindowsCapsLock", ScanCodeSource::WindowsSet1, 0x3A, std::nullopt},
        SpecialPress {"WindowsScrollLock", ScanCodeSource::WindowsSet1, 0x46, std::nullopt},
        SpecialPress {"WindowsEnterIsNotKeypadEnter", ScanCodeSource::WindowsSet1, 0x1C, 0x28},
        SpecialPress {"WindowsNoCode", ScanCodeSource::WindowsSet1, 0, std::nullopt},
        SpecialPress {"EvdevCapsLock", ScanCodeSource::Evdev, 58, std::nullopt},
        SpecialPress {"EvdevNumLock", ScanCodeSource::Evdev, 69, std::nullopt},
        SpecialPress {"EvdevScrollLock", ScanCodeSource::Evdev, 70, std::nullopt},
        SpecialPress {"EvdevNoCode", ScanCodeSource::Evdev, 0, std::nullopt},
        SpecialPress {"EvdevBeyondTheTable", ScanCodeSource::Evdev, 600, std::nullopt}),
    [](const auto &info) { return std::string(info.param.what); });

struct ModifierPress
{
    const char *what;
    std::uint32_t evdev;
    std::uint32_t windows;
    ModifierKey modifier;
};

class ModifierPresses : public testing::TestWithParam<ModifierPress>
{
};

TEST_P(ModifierPresses, AreModifiersOnBothPlatformsAndNoKey)
{
    const ModifierPress p = GetParam();
    // Each modifier press must name its ModifierKey on both platforms and yield no key-list entry.
    EXPECT_EQ(modifierOfScanCode(ScanCodeSource::Evdev, p.evdev), p.modifier);
    EXPECT_EQ(modifierOfScanCode(ScanCodeSource::WindowsSet1, p.windows), p.modifier);
    EXPECT_EQ(keyCodeOfScanCode(ScanCodeSource::Evdev, p.evdev), std::nullopt);
    EXPECT_EQ(keyCodeOfScanCode(ScanCodeSource::WindowsSet1, p.windows), std::nullopt);
}

// Left and right keys of one kind map to the same ModifierKey; the right-hand Windows codes carry
// the 0x100 prefix bit, as with right Ctrl 0x11D against left 0x1D.
INSTANTIATE_TEST_SUITE_P(LeftAndRight, ModifierPresses,
                         testing::Values(ModifierPress {"LeftCtrl", 29, 0x1D, ModifierKey::Ctrl},
                                         ModifierPress {"RightCtrl", 97, 0x11D, ModifierKey::Ctrl},
                                         ModifierPress {"LeftShift", 42, 0x2A, ModifierKey::Shift},
                                         ModifierPress {"RightShift", 54, 0x36, ModifierKey::Shift},
                                         ModifierPress {"LeftAlt", 56, 0x38, ModifierKey::Alt},
                                         ModifierPress {"RightAlt", 100, 0x138, ModifierKey::Alt},
                                         ModifierPress {"LeftGui", 125, 0x15B, ModifierKey::Gui},
                                         ModifierPress {"RightGui", 126, 0x15C, ModifierKey::Gui}),
                         [](const auto &info) { return std::string(info.param.what); });

} // namespace
