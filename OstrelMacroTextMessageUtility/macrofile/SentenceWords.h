#pragma once

#include "model/RecordLocation.h"

#include <cstddef>
#include <string>
#include <vector>

// The words the checks build their sentences from, so that every sentence names entries alike.
// The append forms add to a sentence being built, without a string of their own.
namespace OstrelMacroTextMessageUtility::SentenceWords {

// A count in decimal: "12".
std::u16string number(std::size_t n);
void appendNumber(std::u16string &out, std::size_t n);

// An entry inside a sentence, "macro 3", "text message 5"; at its start "Macro 3".
std::u16string entry(RecordLocation location, bool atStart);
void appendEntry(std::u16string &out, RecordLocation location, bool atStart);

// "a", "a and b", "a, b and c".
std::u16string joined(const std::vector<std::u16string> &words);

// More other entries than this are counted rather than named: a sentence stays one to read.
inline constexpr std::size_t kNamedOthers = 3;

// Other entries as a sentence names them: "macro 3", "macro 3 and text message 5", up to
// kNamedOthers by name, more as "4 other entries".
std::u16string otherEntries(const std::vector<RecordLocation> &entries);
void appendOtherEntries(std::u16string &out, const std::vector<RecordLocation> &entries);

// An entry and the others with it, at the start of a sentence: "Macro 3 and text message 5",
// "Macro 3, macro 7 and text message 5", "Macro 3 and 4 other entries".
void appendEntryAndOthers(std::u16string &out, RecordLocation location,
                          const std::vector<RecordLocation> &others);

} // namespace OstrelMacroTextMessageUtility::SentenceWords
