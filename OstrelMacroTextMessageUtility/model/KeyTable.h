#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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

// The entry a user means by typing the start of any word of its name, or several words with their
// spaces ("keypad 5"), letter case ignored. Every word counts, those in parentheses too
// ("enter" finds "Keyboard Return (Enter)"). When several entries match: the main keyboard before
// the keypad and before the keys few keyboards have, a whole word before the start of one, a
// word people say before the formal word a parenthesised name renames ("del" finds "Keyboard
// Delete Forward", not the Backspace key "Keyboard Delete (Backspace)"), then table order.
// nullopt when nothing matches.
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
