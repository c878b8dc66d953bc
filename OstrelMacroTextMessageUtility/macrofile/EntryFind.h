#pragma once

#include "model/Document.h"
#include "model/KeyCombination.h"
#include "model/RecordLocation.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace OstrelMacroTextMessageUtility {

// A cell that Find stops at: a Label, Key or Content cell of one entry.
struct FoundCell
{
    TableId table = TableId::Macros;
    int position = 0; // 0..49
    Column field = Column::Label;
    friend bool operator==(const FoundCell &, const FoundCell &) = default;
};

// The Label, Key (its shown name) and Content cells that hold `text`, letter case ignored for the
// ASCII and Latin-1 letters, in reading order: macros 1..50, then text messages 1..50; label, key,
// content within an entry. The empty text is found nowhere.
std::vector<FoundCell> findText(const Document &document, std::u16string_view text);

// What the device does with one pressed combination.
struct CombinationHolders
{
    // The entries Save As writes whose key word (key and the five flags) is the combination's,
    // in reading order: the device sends the first of them, and cannot tell two of them apart.
    std::vector<RecordLocation> senders;
    // Entries with the same key and flags that Save As does not write, because they have no
    // content: the device never hears of them.
    std::vector<RecordLocation> unsaved;
};

// The entries that hold the combination; nothing for a combination without a key.
CombinationHolders findCombination(const Document &document, const KeyCombination &combination);

// What the holders mean, in one or two sentences: "Ctrl + Keyboard F1 sends macro 3 (CQ).",
// "Ctrl + Keyboard F1 is used by macro 3 and text message 7: the device cannot tell them apart.",
// "No entry is sent by Ctrl + Alt + Keyboard F9.", each followed by "Macro 9 has it but is not
// saved: it has no content." for an unsaved holder.
std::u16string combinationFindSentence(const Document &document, const KeyCombination &combination,
                                       const CombinationHolders &holders);

// A combination written as `Ctrl+Shift+Keyboard F1`: any of Ctrl+, Alt+, Shift+, GUI+ and
// NumLock+ (any letter case, any order), then a key name exactly as the Key list shows it.
// nullopt when what follows the modifiers is not the name of a key.
std::optional<KeyCombination> parseCombination(std::u16string_view text);

} // namespace OstrelMacroTextMessageUtility
