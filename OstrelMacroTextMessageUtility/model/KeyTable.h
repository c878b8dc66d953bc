#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace OstrelMacroTextMessageUtility {

// One entry of the key table: a HID usage ID of the Keyboard/Keypad page and its display name.
struct KeyEntry
{
    std::uint8_t code;
    std::string_view name; // 7-bit text
};

inline constexpr int kKeyCount = 150;

// The constant key table: code 0 with the empty name, then 149 keys in ascending code order.
extern const std::array<KeyEntry, kKeyCount> keyCodeDropDown;

// The index in keyCodeDropDown of the entry with this code; nullopt for a code without one.
std::optional<std::size_t> keyIndexOf(std::uint8_t code);

// The name of the entry with this code; nullopt for a code that has no entry.
std::optional<std::string_view> keyNameOf(std::uint8_t code);

// The entries whose names hold the typed text, letter case ignored, in the order a pick list
// offers them: a name equal to the text first; then names with a word that starts with it (or
// several words with their spaces, "keypad 5"), every word counting, those in parentheses too
// ("enter" finds "Keyboard Return (Enter)"); then the names holding it elsewhere. Within each,
// the main keyboard before the keypad and before the keys few keyboards have; among word starts
// a whole word before the start of one, and a word people say before the formal word a
// parenthesised name renames ("del" finds "Keyboard Delete Forward" before the Backspace key
// "Keyboard Delete (Backspace)"); then table order. Empty for the empty text and for a text that
// no name holds: such a text names no key.
std::vector<std::size_t> keyIndicesHolding(std::u16string_view typed);

// The first of keyIndicesHolding: the entry a user means by typing; nullopt when none holds it.
std::optional<std::size_t> keyIndexByTyping(std::u16string_view typed);

// The code of the first entry whose name equals the text exactly (case significant). The empty
// text gives code 0; no match gives nullopt.
std::optional<std::uint8_t> keyCodeOf(std::u16string_view name);

// What a "Key" cell shows: the entry's name, or "0xNN (not in key list)" for a code without one.
std::u16string keyDisplayText(std::uint8_t code);

// The reverse of keyDisplayText: a key name, or exactly the "0xNN (not in key list)" text of a
// code without an entry (upper-case digits). nullopt for anything else.
std::optional<std::uint8_t> keyCodeOfDisplayText(std::u16string_view text);

} // namespace OstrelMacroTextMessageUtility
