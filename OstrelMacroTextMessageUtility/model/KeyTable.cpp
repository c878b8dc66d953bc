/*
 * Holds the key table of HID codes and 7-bit names, and converts between codes, names and typed
 * text. Lookups by code binary-search keyCodeDropDown, so its entries must stay in ascending code
 * order. A pick-list search scores every entry with holdingRank: first the whole name, then word
 * starts through typingRank, then any position. keyIndicesHolding sorts those scores, and
 * keyIndexByTyping takes the best. keyDisplayText and keyCodeOfDisplayText reverse each other, and
 * both use the "0xNN (not in key list)" form only for codes without an entry.
 */
#include "KeyTable.h"

#include "AsciiText.h"

#include <algorithm>
#include <cctype>
#include <compare>
#include <vector>

namespace OstrelMacroTextMessageUtility {

namespace {

// keyDisplayText writes this suffix and keyCodeOfDisplayText checks for it, so both must use this
// one constant.
constexpr std::u16string_view kNotInKeyList = u" (not in key list)";

// Exact, case-significant equality. The four-iterator std::equal also requires equal lengths, so
// "Keyboard F1" does not match "Keyboard F10". Each name byte is widened through unsigned char
// before it is compared with the UTF-16 unit.
bool sameText(std::string_view ascii, std::u16string_view text)
{
    return std::equal(ascii.begin(), ascii.end(), text.begin(), text.end(), [](char a, char16_t t) {
        return char16_t(static_cast<unsigned char>(a)) == t;
    });
}

// Letter case folded as Unicode case folding does for everything that can match a 7-bit name:
// the ASCII letters, the Kelvin sign (k) and the long s.
char16_t foldedCase(char16_t c)
{
    // Both sides of a comparison go through this. A typed Kelvin sign folds to 'k', and the 'K' of
    // "Keypad" folds to 'k' too, so the two match.
    if (c >= u'A' && c <= u'Z')
        return char16_t(c + (u'a' - u'A'));
    if (c == u'\u212A')
        return u'k';
    if (c == u'\u017F')
        return u's';
    return c;
}

// True when typed is a case-folded prefix of name. A typed text longer than name is refused before
// std::equal could read past the name's end. Typed text may hold spaces, so "keypad 5" matches
// across the word gap of "Keypad 5".
bool startsWithIgnoringCase(std::string_view name, std::u16string_view typed)
{
    return typed.size() <= name.size()
        && std::equal(typed.begin(), typed.end(), name.begin(), [](char16_t t, char n) {
               return foldedCase(t) == foldedCase(char16_t(static_cast<unsigned char>(n)));
           });
}

// Where a word of a key's name starts: the name's start, after a space, inside parentheses
// ("(Enter)"), and after a slash between letters ("SysReq/Attention").
bool startsWord(std::string_view name, std::size_t at)
{
    if (at == 0)
        return true;
    const char before = name[at - 1];
    if (before == ' ' || before == '(')
        return true;
    // In "SysReq/Attention" the 'A' starts a word because 'q' and 'A' are both letters. In
    // "Keyboard / and ?" a space follows the slash, so no word starts after it. Callers pass at <
    // name.size(), so name[at] is in range.
    return before == '/' && at >= 2 && std::isalpha(static_cast<unsigned char>(name[at - 2]))
        && std::isalpha(static_cast<unsigned char>(name[at]));
}

bool endsWord(std::string_view name, std::size_t at)
{
    // A word ends at the name's end or before a space, ')' or any '/'. So "sysreq" is a whole word
    // of "Keyboard SysReq/Attention".
    return at == name.size() || name[at] == ' ' || name[at] == ')' || name[at] == '/';
}

// The group a key belongs to, in the order a user most likely means it: the keys of every main
// keyboard, the keypad, then the keys few keyboards have (F13 and later, the media keys).
int keyGroup(const KeyEntry &entry)
{
    // This test comes before the code test, so keypad keys above 0x65, such as "Keypad =" and
    // "Keypad Comma", still count as group 1, not 2.
    if (entry.name.starts_with("Keypad"))
        return 1;
    return entry.code <= 0x65 ? 0 : 2;
}

// How well typed text names an entry, better ranks first: the key's group, a whole word before
// the start of one, then a word people say before the formal word that a parenthesised one
// renames ("Delete" in "Keyboard Delete (Backspace)" is the Backspace key, not the Delete key).
struct TypingRank
{
    // The defaulted <=> compares members in declaration order, and false sorts before true. So a
    // lower group wins first, then a whole-word match, then a word not followed by a parenthesised
    // name.
    int group;
    bool prefixOnly;
    bool renamedWord;
    auto operator<=>(const TypingRank &) const = default;
};

std::optional<TypingRank> typingRank(const KeyEntry &entry, std::u16string_view typed)
{
    const std::string_view name = entry.name;
    std::optional<TypingRank> best;
    // Every word start is tried and the best rank is kept. For "del" on "Keyboard Delete
    // (Backspace)", the match at 9 ends at 12, inside "Delete", so prefixOnly is true. wordEnd
    // runs on to 15, and the rest " (Backspace)" sets renamed, giving {0, true, true}. "Keyboard
    // Delete Forward" gives {0, true, false}, so it ranks first.
    for (std::size_t at = 0; at < name.size(); ++at) {
        if (!startsWord(name, at) || !startsWithIgnoringCase(name.substr(at), typed))
            continue;
        const std::size_t end = at + typed.size();
        std::size_t wordEnd = end;
        // This loop stops because endsWord is true at name.size(), and end never goes past it.
        while (!endsWord(name, wordEnd))
            ++wordEnd;
        const bool renamed = name.substr(wordEnd).starts_with(" (");
        const TypingRank rank {keyGroup(entry), !endsWord(name, end), renamed};
        if (!best || rank < *best)
            best = rank;
    }
    return best;
}

// Where a name holding the typed text stands in the pick list: the whole name, then a word
// start (by its TypingRank), then anywhere else (by the key's group).
struct HoldingRank
{
    // The tier decides first; word is compared only between entries of the same tier.
    int tier;
    TypingRank word;
    auto operator<=>(const HoldingRank &) const = default;
};

std::optional<HoldingRank> holdingRank(const KeyEntry &entry, std::u16string_view typed)
{
    const std::string_view name = entry.name;
    if (typed.size() > name.size())
        return std::nullopt;
    // Equal length plus a case-folded prefix means the whole name matches. Every tier-0 entry gets
    // the same rank, so ties among them stay in table order.
    if (typed.size() == name.size() && startsWithIgnoringCase(name, typed))
        return HoldingRank {0, {}};
    if (const std::optional<TypingRank> word = typingRank(entry, typed))
        return HoldingRank {1, *word};
    // The search starts at 1 because position 0 always starts a word, and typingRank has already
    // tried it. Tier 2 ranks by group only. For example, "own" reaches "Keyboard PageDown" only
    // here, since it starts no word there.
    for (std::size_t at = 1; at + typed.size() <= name.size(); ++at) {
        if (startsWithIgnoringCase(name.substr(at), typed))
            return HoldingRank {2, {keyGroup(entry), false, false}};
    }
    return std::nullopt;
}

// Only upper-case hex digits are read, so "0x3a (not in key list)" gives no code.
int hexValue(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

} // namespace

// keyIndexOf's std::lower_bound relies on the ascending code order here, so a new key must go in
// its code's place. The array is sized by kKeyCount, so adding or removing an entry means changing
// that constant too.
const std::array<KeyEntry, kKeyCount> keyCodeDropDown {{
    {0x00, ""},
    {0x04, "Keyboard a and A"},
    {0x05, "Keyboard b and B"},
    {0x06, "Keyboard c and C"},
    {0x07, "Keyboard d and D"},
    {0x08, "Keyboard e and E"},
    {0x09, "Keyboard f and F"},
    {0x0A, "Keyboard g and G"},
    {0x0B, "Keyboard h and H"},
    {0x0C, "Keyboard i and I"},
    {0x0D, "Keyboard j and J"},
    {0x0E, "Keyboard k and K"},
    {0x0F, "Keyboard l and L"},
    {0x10, "Keyboard m and M"},
    {0x11, "Keyboard n and N"},
    {0x12, "Keyboard o and O"},
    {0x13, "Keyboard p and P"},
    {0x14, "Keyboard q and Q"},
    {0x15, "Keyboard r and R"},
    {0x16, "Keyboard s and S"},
    {0x17, "Keyboard t and T"},
    {0x18, "Keyboard u and U"},
    {0x19, "Keyboard v and V"},
    {0x1A, "Keyboard w and W"},
    {0x1B, "Keyboard x and X"},
    {0x1C, "Keyboard y and Y"},
    {0x1D, "Keyboard z and Z"},
    {0x1E, "Keyboard 1 and !"},
    {0x1F, "Keyboard 2 and @"},
    {0x20, "Keyboard 3 and #"},
    {0x21, "Keyboard 4 and $"},
    {0x22, "Keyboard 5 and %"},
    {0x23, "Keyboard 6 and ^"},
    {0x24, "Keyboard 7 and &"},
    {0x25, "Keyboard 8 and *"},
    {0x26, "Keyboard 9 and ("},
    {0x27, "Keyboard 0 and )"},
    {0x28, "Keyboard Return (Enter)"},
    {0x29, "Keyboard Escape"},
    {0x2A, "Keyboard Delete (Backspace)"},
    {0x2B, "Keyboard Tab"},
    {0x2C, "Keyboard Spacebar"},
    {0x2D, "Keyboard - and (underscore)"},
    {0x2E, "Keyboard = and +"},
    {0x2F, "Keyboard [ and {"},
    {0x30, "Keyboard ] and }"},
    {0x31, "Keyboard \\ and |"},
    {0x32, "Keyboard Non-US # and ~"},
    {0x33, "Keyboard ; and :"},
    {0x34, "Keyboard ' and \""},
    {0x35, "Keyboard Grave Accent Tilde"},
    {0x36, "Keyboard , and <"},
    {0x37, "Keyboard . and >"},
    {0x38, "Keyboard / and ?"},
    {0x3A, "Keyboard F1"},
    {0x3B, "Keyboard F2"},
    {0x3C, "Keyboard F3"},
    {0x3D, "Keyboard F4"},
    {0x3E, "Keyboard F5"},
    {0x3F, "Keyboard F6"},
    {0x40, "Keyboard F7"},
    {0x41, "Keyboard F8"},
    {0x42, "Keyboard F9"},
    {0x43, "Keyboard F10"},
    {0x44, "Keyboard F11"},
    {0x45, "Keyboard F12"},
    {0x46, "Keyboard PrintScreen"},
    {0x48, "Keyboard Pause"},
    {0x49, "Keyboard Insert"},
    {0x4A, "Keyboard Home"},
    {0x4B, "Keyboard PageUp"},
    {0x4C, "Keyboard Delete Forward"},
    {0x4D, "Keyboard End"},
    {0x4E, "Keyboard PageDown"},
    {0x4F, "Keyboard RightArrow"},
    {0x50, "Keyboard LeftArrow"},
    {0x51, "Keyboard DownArrow"},
    {0x52, "Keyboard UpArrow"},
    {0x54, "Keypad /"},
    {0x55, "Keypad *"},
    {0x56, "Keypad -"},
    {0x57, "Keypad +"},
    {0x58, "Keypad Enter"},
    {0x59, "Keypad 1 and End"},
    {0x5A, "Keypad 2 and Down Arrow"},
    {0x5B, "Keypad 3 and PageDn"},
    {0x5C, "Keypad 4 and Left Arrow"},
    {0x5D, "Keypad 5"},
    {0x5E, "Keypad 6 and Right Arrow"},
    {0x5F, "Keypad 7 and Home"},
    {0x60, "Keypad 8 and Up Arrow"},
    {0x61, "Keypad 9 and PageUp"},
    {0x62, "Keypad 0 and Insert"},
    {0x63, "Keypad . and Delete"},
    {0x64, "Keyboard Non-US \\ and |"},
    {0x65, "Keyboard Application"},
    {0x66, "Keyboard Power"},
    {0x67, "Keypad ="},
    {0x68, "Keyboard F13"},
    {0x69, "Keyboard F14"},
    {0x6A, "Keyboard F15"},
    {0x6B, "Keyboard F16"},
    {0x6C, "Keyboard F17"},
    {0x6D, "Keyboard F18"},
    {0x6E, "Keyboard F19"},
    {0x6F, "Keyboard F20"},
    {0x70, "Keyboard F21"},
    {0x71, "Keyboard F22"},
    {0x72, "Keyboard F23"},
    {0x73, "Keyboard F24"},
    {0x74, "Keyboard Execute"},
    {0x75, "Keyboard Help"},
    {0x76, "Keyboard Menu"},
    {0x77, "Keyboard Select"},
    {0x78, "Keyboard Stop"},
    {0x79, "Keyboard Again"},
    {0x7A, "Keyboard Undo"},
    {0x7B, "Keyboard Cut"},
    {0x7C, "Keyboard Copy"},
    {0x7D, "Keyboard Paste"},
    {0x7E, "Keyboard Find"},
    {0x7F, "Keyboard Mute"},
    {0x80, "Keyboard Volume Up"},
    {0x81, "Keyboard Volume Down"},
    {0x85, "Keypad Comma"},
    {0x86, "Keypad Equal Sign"},
    {0x87, "Keyboard International1"},
    {0x88, "Keyboard International2"},
    {0x89, "Keyboard International3"},
    {0x8A, "Keyboard International4"},
    {0x8B, "Keyboard International5"},
    {0x8C, "Keyboard International6"},
    {0x8D, "Keyboard International7"},
    {0x8E, "Keyboard International8"},
    {0x8F, "Keyboard International9"},
    {0x90, "Keyboard LANG1"},
    {0x91, "Keyboard LANG2"},
    {0x92, "Keyboard LANG3"},
    {0x93, "Keyboard LANG4"},
    {0x94, "Keyboard LANG5"},
    {0x95, "Keyboard LANG6"},
    {0x96, "Keyboard LANG7"},
    {0x97, "Keyboard LANG8"},
    {0x98, "Keyboard LANG9"},
    {0x99, "Keyboard Alternate Erase"},
    {0x9A, "Keyboard SysReq/Attention"},
    {0x9B, "Keyboard Cancel"},
    {0x9C, "Keyboard Clear"},
    {0x9D, "Keyboard Prior"},
    {0x9E, "Keyboard Return"},
}};

std::optional<std::size_t> keyIndexOf(std::uint8_t code)
{
    // lower_bound lands on the first entry whose code is not below the one sought. Code 0x39 has
    // no entry, so it lands on 0x3A "Keyboard F1", and the code check below gives nullopt.
    const auto it
        = std::lower_bound(keyCodeDropDown.begin(), keyCodeDropDown.end(), code,
                           [](const KeyEntry &entry, std::uint8_t c) { return entry.code < c; });
    if (it == keyCodeDropDown.end() || it->code != code)
        return std::nullopt;
    return std::size_t(it - keyCodeDropDown.begin());
}

std::optional<std::string_view> keyNameOf(std::uint8_t code)
{
    if (const auto index = keyIndexOf(code))
        return keyCodeDropDown[*index].name;
    return std::nullopt;
}

std::vector<std::size_t> keyIndicesHolding(std::u16string_view typed)
{
    struct Ranked
    {
        HoldingRank rank;
        std::size_t index;
    };
    std::vector<Ranked> found;
    // The empty text would be a prefix of every name, so it is refused here rather than matching
    // the whole table.
    if (typed.empty())
        return {};
    for (std::size_t index = 0; index < keyCodeDropDown.size(); ++index) {
        if (const std::optional<HoldingRank> rank = holdingRank(keyCodeDropDown[index], typed))
            found.push_back({*rank, index});
    }
    // Equal ranks keep table order.
    std::stable_sort(found.begin(), found.end(),
                     [](const Ranked &a, const Ranked &b) { return a.rank < b.rank; });
    std::vector<std::size_t> indices;
    indices.reserve(found.size());
    for (const Ranked &entry : found)
        indices.push_back(entry.index);
    return indices;
}

std::optional<std::size_t> keyIndexByTyping(std::u16string_view typed)
{
    const std::vector<std::size_t> found = keyIndicesHolding(typed);
    if (found.empty())
        return std::nullopt;
    return found.front();
}

std::optional<std::uint8_t> keyCodeOf(std::u16string_view name)
{
    // This is a linear scan in table order, and case and length must match exactly. So "keyboard
    // f1" gives nullopt here, even though keyIndexByTyping finds it as a whole-name match.
    for (const KeyEntry &entry : keyCodeDropDown) {
        if (sameText(entry.name, name))
            return entry.code;
    }
    return std::nullopt;
}

std::u16string keyDisplayText(std::uint8_t code)
{
    if (const auto name = keyNameOf(code))
        return asciiText(*name);
    // Example: code 0x39 has no entry, so it reads "0x39 (not in key list)".
    std::u16string text = u"0x";
    appendHexDigits(text, code, 2);
    text += kNotInKeyList;
    return text;
}

std::optional<std::uint8_t> keyCodeOfDisplayText(std::u16string_view text)
{
    // Names are tried first, so any key name returns its code without the shape check below.
    if (const auto code = keyCodeOf(text))
        return code;
    // The text must be exactly "0x", two digits and the suffix, with nothing before or after.
    if (text.size() != 4 + kNotInKeyList.size() || text.substr(0, 2) != u"0x"
        || text.substr(4) != kNotInKeyList)
        return std::nullopt;
    const int high = hexValue(text[2]);
    const int low = hexValue(text[3]);
    if (high < 0 || low < 0)
        return std::nullopt;
    // The result is at most 15 * 16 + 15 = 255, so the cast never wraps. "0x39 (not in key list)"
    // gives 3 * 16 + 9 = 57.
    const auto code = std::uint8_t(high * 16 + low);
    // A code with an entry is only ever shown by its name.
    if (keyNameOf(code))
        return std::nullopt;
    return code;
}

} // namespace OstrelMacroTextMessageUtility
