#pragma once

#include "model/Document.h"

#include <cstddef>
#include <string>
#include <vector>

namespace OstrelMacroTextMessageUtility {

// One entry whose values as shown would not come back from the file that Save As writes.
struct ReadBackProblem
{
    TableId table = TableId::Macros;
    int position = 0; // 0..49
    // The fields whose shown value differs after writing and reading back, in record order.
    std::vector<Column> fields;
    // Which entry, which fields, why, and which other entries it damages (or what damages it).
    std::u16string sentence;
    friend bool operator==(const ReadBackProblem &, const ReadBackProblem &) = default;
};

// Writes the document with the macro file writer, reads the bytes back as Open does and compares
// every entry as shown: an unset text looks like the empty text, an unset flag like false, an
// unset key like key code 0. Returns the entries that differ, macros 1..50 then text messages
// 1..50; an empty list when the file reads back as shown.
std::vector<ReadBackProblem> checkReadBack(const Document &document);

// The status bar's note: "3 entries will not read back as shown"; the empty text for none.
std::u16string readBackCountNote(std::size_t problemCount);

// The sentences to list before saving: the first ten, then "and N more" when there are more.
std::vector<std::u16string> readBackProblemLines(const std::vector<ReadBackProblem> &problems);

} // namespace OstrelMacroTextMessageUtility
