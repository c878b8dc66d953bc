/*
 * Tests the fixed key list keyCodeDropDown and the lookups over it. These are exact name-to-code
 * and code-to-name lookup, the text a code is shown as and reading it back, and finding an entry's
 * index. They also cover picking one key from typed words, narrowing the list to names that hold
 * typed text, and the message given when typed text names no key. The list is ordered by code.
 * Codes without an entry fall back to a hexadecimal text that reads back only to that code.
 */
#include "model/KeyTable.h"
#include "model/RecordTable.h"

#include <gtest/gtest.h>

#include <set>

using namespace OstrelMacroTextMessageUtility;

namespace {

TEST(KeyTable, HasTheFixedShape)
{
    // The list has 150 entries, from code 0, whose name is empty, up to 0x9E, "Keyboard Return".
    ASSERT_EQ(keyCodeDropDown.size(), 150u);
    EXPECT_EQ(keyCodeDropDown.front().code, 0);
    EXPECT_EQ(keyCodeDropDown.front().name, "");
    EXPECT_EQ(keyCodeDropDown.back().code, 0x9E);
    EXPECT_EQ(keyCodeDropDown.back().name, "Keyboard Return");
    std::set<std::string_view> names;
    for (std::size_t i = 1; i < keyCodeDropDown.size(); ++i) {
        // Codes strictly increase, so they are sorted with no duplicates.
        EXPECT_LT(keyCodeDropDown[i - 1].code, keyCodeDropDown[i].code);
        names.insert(keyCodeDropDown[i].name);
    }
    // Names are gathered from index 1 on, so 149 distinct names show that every name other than
    // the empty one of code 0 is unique.
    EXPECT_EQ(names.size(), 149u);
    // Codes absent from the list, whether inside its range or past 0x9E, have no name.
    for (const std::uint8_t gap : {0x39, 0x47, 0x53, 0x82, 0x83, 0x84, 0x01, 0x03, 0x9F, 0xFF})
        EXPECT_EQ(keyNameOf(gap), std::nullopt) << int(gap);
}

struct NamedKey
{
    std::uint8_t code;
    std::u16string_view name;
};

// Only the code is printed when a case fails.
void PrintTo(const NamedKey &k, std::ostream *os)
{
    *os << "code " << int(k.code);
}

class KeyNames : public testing::TestWithParam<NamedKey>
{
};

TEST_P(KeyNames, NameAndCodeMapBothWays)
{
    const NamedKey k = GetParam();
    EXPECT_EQ(keyCodeOf(k.name), k.code);
    const auto name = keyNameOf(k.code);
    ASSERT_TRUE(name.has_value());
    // Building a u16string from the char name widens each byte on its own, which matches the
    // expected text for these plain ASCII names.
    EXPECT_EQ(std::u16string(name->begin(), name->end()), k.name);
    // A named code is shown as its name and reads back from it, including code 0 with its empty
    // text.
    EXPECT_EQ(keyDisplayText(k.code), k.name);
    EXPECT_EQ(keyCodeOfDisplayText(k.name), k.code);
}

// The cases include the empty name, names with quotes, backslashes and parentheses, and both
// Return entries, whose names share a prefix.
INSTANTIATE_TEST_SUITE_P(
    TrickyNames, KeyNames,
    testing::Values(
        NamedKey {0x00, u""}, NamedKey {0x04, u"Keyboard a and A"},
        NamedKey {0x1F, u"Keyboard 2 and @"}, NamedKey {0x28, u"Keyboard Return (Enter)"},
        NamedKey {0x2D, u"Keyboard - and (underscore)"}, NamedKey {0x31, u"Keyboard \\ and |"},
        NamedKey {0x32, u"Keyboard Non-US # and ~"}, NamedKey {0x34, u"Keyboard ' and \""},
        NamedKey {0x35, u"Keyboard Grave Accent Tilde"}, NamedKey {0x3A, u"Keyboard F1"},
        NamedKey {0x40, u"Keyboard F7"}, NamedKey {0x4F, u"Keyboard RightArrow"},
        NamedKey {0x50, u"Keyboard LeftArrow"}, NamedKey {0x5B, u"Keypad 3 and PageDn"},
        NamedKey {0x64, u"Keyboard Non-US \\ and |"}, NamedKey {0x73, u"Keyboard F24"},
        NamedKey {0x81, u"Keyboard Volume Down"}, NamedKey {0x85, u"Keypad Comma"},
        NamedKey {0x8F, u"Keyboard International9"}, NamedKey {0x98, u"Keyboard LANG9"},
        NamedKey {0x9A, u"Keyboard SysReq/Attention"}, NamedKey {0x9E, u"Keyboard Return"}),
    [](const auto &info) { return "Code" + std::to_string(int(info.param.code)); });

TEST(KeyTable, LookupIsExact)
{
    // Letter case, a leading or trailing space, a trailing carriage return and an unknown name all
    // miss.
    for (const std::u16string_view miss :
         {u"keyboard a and A", u"Keyboard a and A\r", u" Keyboard F1", u"Keyboard F1 ",
          u"Keyboard F25", u"KEYBOARD RETURN"})
        EXPECT_EQ(keyCodeOf(miss), std::nullopt);
}

TEST(KeyTable, CodeWithoutEntryShowsItsHexAndReadsBack)
{
    // A code with no entry shows as "0x", two upper-case hex digits and " (not in key list)".
    EXPECT_EQ(keyDisplayText(0x39), u"0x39 (not in key list)");
    EXPECT_EQ(keyDisplayText(0xAB), u"0xAB (not in key list)");
    // Reading back accepts only that exact form; 0x02 reads back, so it has no entry either.
    EXPECT_EQ(keyCodeOfDisplayText(u"0xAB (not in key list)"), 0xAB);
    EXPECT_EQ(keyCodeOfDisplayText(u"0x02 (not in key list)"), 0x02);
    // Lower-case digits, a code that has a name, or anything else is not that text.
    for (const std::u16string_view miss :
         {u"0xab (not in key list)", u"0x04 (not in key list)", u"0xAB", u"0xABC (not in key list)",
          u"0xAB (not in key list)\r"})
        EXPECT_EQ(keyCodeOfDisplayText(miss), std::nullopt);
}

TEST(KeyTable, EveryEntryIsFoundByItsCode)
{
    // keyIndexOf gives the position in keyCodeDropDown, so the index and the code lookup agree for
    // all 150 entries.
    for (std::size_t index = 0; index < keyCodeDropDown.size(); ++index)
        EXPECT_EQ(keyIndexOf(keyCodeDropDown[index].code), index);
    EXPECT_EQ(keyIndexOf(0x39), std::nullopt);
    EXPECT_EQ(keyIndexOf(0xFF), std::nullopt);
}

struct TypedKey
{
    std::u16string_view typed;
    std::optional<std::string_view> found;
};

class KeyTyping : public ::testing::TestWithParam<TypedKey>
{
};

TEST_P(KeyTyping, FindsTheKeyPeopleMean)
{
    const TypedKey &c = GetParam();
    // keyIndexByTyping picks at most one entry; the test turns its index into a name so that
    // failures read as key names.
    const std::optional<std::size_t> index = keyIndexByTyping(c.typed);
    const std::optional<std::string_view> name
        = index ? std::optional(keyCodeDropDown[*index].name) : std::nullopt;
    // The typed text is narrowed char by char only for the failure message.
    EXPECT_EQ(name, c.found) << std::string(c.typed.begin(), c.typed.end());
}

// Typed words and the key they pick.
INSTANTIATE_TEST_SUITE_P(
    KeyTable, KeyTyping,
    ::testing::Values(
        // Words in parentheses count; the main keyboard comes before the keypad.
        TypedKey {u"enter", "Keyboard Return (Enter)"},
        TypedKey {u"Enter", "Keyboard Return (Enter)"},
        TypedKey {u"return", "Keyboard Return (Enter)"},
        TypedKey {u"ret", "Keyboard Return (Enter)"},
        TypedKey {u"backspace", "Keyboard Delete (Backspace)"},
        TypedKey {u"back", "Keyboard Delete (Backspace)"},
        // "Delete" before "(Backspace)" is the formal name of the Backspace key.
        TypedKey {u"del", "Keyboard Delete Forward"},
        TypedKey {u"delete", "Keyboard Delete Forward"},
        TypedKey {u"underscore", "Keyboard - and (underscore)"},
        // A whole word before the start of one.
        TypedKey {u"F1", "Keyboard F1"}, TypedKey {u"f1", "Keyboard F1"},
        TypedKey {u"F11", "Keyboard F11"}, TypedKey {u"a", "Keyboard a and A"},
        TypedKey {u"k", "Keyboard k and K"}, TypedKey {u"1", "Keyboard 1 and !"},
        TypedKey {u"+", "Keyboard = and +"}, TypedKey {u"home", "Keyboard Home"},
        TypedKey {u"up", "Keyboard UpArrow"}, TypedKey {u"esc", "Keyboard Escape"},
        TypedKey {u"space", "Keyboard Spacebar"}, TypedKey {u"tab", "Keyboard Tab"},
        // Keys few keyboards have come after the keypad.
        TypedKey {u"f13", "Keyboard F13"}, TypedKey {u"mute", "Keyboard Mute"},
        TypedKey {u"attention", "Keyboard SysReq/Attention"},
        // Several words with their spaces, in any letter case.
        TypedKey {u"Keypad 5", "Keypad 5"}, TypedKey {u"keypad enter", "Keypad Enter"},
        TypedKey {u"keyboard pa", "Keyboard Pause"}, TypedKey {u"Keyboard Q", "Keyboard q and Q"},
        TypedKey {u"\u212Aeypad 5", "Keypad 5"}, // the Kelvin sign folds to k
        TypedKey {u"xyz", std::nullopt}, TypedKey {u"Keyboard F1 extra", std::nullopt},
        TypedKey {u"", std::nullopt}));

struct HeldText
{
    std::u16string_view typed;
    std::vector<std::string_view> offered; // every name the narrowed list offers, in order
};

class KeyNarrowing : public ::testing::TestWithParam<HeldText>
{
};

// keyIndicesHolding returns every index whose name holds the typed text, ignoring letter case. It
// ranks a whole name first, then a word start, then any other place. So "F2" puts "Keyboard F2"
// before F20 to F24, and "ome" finds only inner matches. An empty text offers nothing.
TEST_P(KeyNarrowing, OffersOnlyTheNamesHoldingTheTextBestFirst)
{
    const HeldText &c = GetParam();
    std::vector<std::string_view> offered;
    for (const std::size_t index : keyIndicesHolding(c.typed))
        offered.push_back(keyCodeDropDown[index].name);
    EXPECT_EQ(offered, c.offered) << std::string(c.typed.begin(), c.typed.end());
}

// Typed texts and the names the list offers for them; the first is the one Enter takes.
INSTANTIATE_TEST_SUITE_P(
    KeyTable, KeyNarrowing,
    ::testing::Values(
        // No key name holds these: nothing is offered, so nothing can be taken.
        HeldText {u"semicolon", {}}, HeldText {u"hello world", {}}, HeldText {u"zzz", {}},
        HeldText {u"content one", {}}, HeldText {u"", {}},
        // A whole name first, then a word start, then the rest.
        HeldText {u"keyboard return", {"Keyboard Return", "Keyboard Return (Enter)"}},
        HeldText {u"Keypad Enter", {"Keypad Enter"}},
        HeldText {u"enter", {"Keyboard Return (Enter)", "Keypad Enter"}},
        HeldText {u"ENTER", {"Keyboard Return (Enter)", "Keypad Enter"}},
        HeldText {u"ome", {"Keyboard Home", "Keypad 7 and Home"}},
        HeldText {u"comma", {"Keypad Comma"}}, HeldText {u"Z", {"Keyboard z and Z"}},
        HeldText {
            u"del",
            {"Keyboard Delete Forward", "Keyboard Delete (Backspace)", "Keypad . and Delete"}},
        HeldText {u"F2",
                  {"Keyboard F2", "Keyboard F20", "Keyboard F21", "Keyboard F22", "Keyboard F23",
                   "Keyboard F24"}}));

TEST(KeyTable, TypingNamesAKeyOnlyWhenItsNameHoldsTheText)
{
    // The message names the table in plural, the row counting from 1 (index 2 is row 3), the
    // column caption and the typed text. It then says what the cell keeps: a key name, "no key"
    // when the cell has none, or the hex text of a code without an entry.
    EXPECT_EQ(describeUnnamedKey({TableId::Macros, 2, Column::Key}, u"semicolon", 0x3A),
              u"Macros row 3, \"Key\": no key name holds \"semicolon\"; the cell keeps "
              u"Keyboard F1.");
    EXPECT_EQ(describeUnnamedKey({TableId::TextMessages, 0, Column::Key}, u"zzz", std::nullopt),
              u"Text Messages row 1, \"Key\": no key name holds \"zzz\"; the cell keeps no key.");
    EXPECT_EQ(describeUnnamedKey({TableId::Macros, 0, Column::Key}, u"x y", 0x39),
              u"Macros row 1, \"Key\": no key name holds \"x y\"; the cell keeps 0x39 (not in "
              u"key list).");
}

} // namespace
