#pragma once

#include "model/Document.h"
#include "model/KeyCombination.h"
#include "model/RecordLocation.h"

#include <string>
#include <vector>

namespace OstrelMacroTextMessageUtility {

// One entry that Save As writes but the device cannot tell apart from another written entry, or
// cannot be made to send at all.
struct CombinationProblem
{
    TableId table = TableId::Macros;
    int position = 0; // 0..49
    // The other written entries with the same key word, macros then text messages in number order;
    // empty for an entry written with key code 0, which no combination on the device sends.
    std::vector<RecordLocation> sharedWith;
    // "Macro 3 and text message 5 both use Ctrl + Alt + Keyboard F1: the device cannot tell them
    // apart." or "Macro 10 has no key: the device cannot be made to send it."
    std::u16string sentence;
    friend bool operator==(const CombinationProblem &, const CombinationProblem &) = default;
};

// Compares the key words (the key code and the Ctrl, Alt, Shift, GUI and Num Lock bits, as the
// file holds them) of the entries Save As writes, both tables together. Returns every written
// entry that shares its key word with another, or has key code 0, macros 1..50 then text messages
// 1..50; an empty list when the device can tell every entry apart.
std::vector<CombinationProblem> checkCombinations(const Document &document);

// The written entries other than `entry` that the device could not tell apart from it if it held
// `combination` (all five flags and the key): "Also used by text message 5". The empty text when
// there are none, or the combination has no key.
std::u16string alsoUsedByNote(const Document &document, RecordLocation entry,
                              const KeyCombination &combination);

// The status bar's note: "2 entries share a key combination", "1 entry cannot be pressed",
// "2 entries share a key combination, 1 cannot be pressed"; the empty text for none.
std::u16string combinationCountNote(const std::vector<CombinationProblem> &problems);

// One line for the question Save As asks about entries that will not read back: these entries
// are written as they are, but the device cannot tell them apart or send them. The empty text for
// none.
std::u16string combinationSaveLine(const std::vector<CombinationProblem> &problems);

} // namespace OstrelMacroTextMessageUtility
