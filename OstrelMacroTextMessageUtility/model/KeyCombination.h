#pragma once

#include "Record.h"

#include <cstdint>
#include <optional>
#include <string>

namespace OstrelMacroTextMessageUtility {

// A record's key combination as the user reads it: the modifier flags and the key.
struct KeyCombination
{
    bool ctrl = false;
    bool alt = false;
    bool shift = false;
    bool gui = false;
    bool numLock = false;
    std::optional<std::uint8_t> key;

    friend bool operator==(const KeyCombination &, const KeyCombination &) = default;
};

// The combination a record holds; an unset flag counts as not held.
KeyCombination combinationOf(const Record &record);

// The record with the combination's flags and key in place of its own (label and content kept).
Record withCombination(Record record, const KeyCombination &combination);

// The combination in words, modifiers in column order, then the key's name:
// "Ctrl + Shift + Keyboard F5". A key without an entry reads "0xNN (not in key list)", the blank
// entry "blank key (code 00)"; without a key only the modifiers are named, and a combination of
// nothing is the empty text.
std::u16string describeCombination(const KeyCombination &combination);

} // namespace OstrelMacroTextMessageUtility
