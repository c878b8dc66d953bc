#pragma once

#include "CombinationCheck.h"
#include "ReadBackCheck.h"

#include <string>
#include <vector>

namespace OstrelMacroTextMessageUtility {

// Everything the program tells the user about a document before it reaches the device: the
// entries the file cannot hold, and the entries the device cannot tell apart or send.
struct DocumentProblems
{
    std::vector<ReadBackProblem> readBack;
    std::vector<CombinationProblem> combinations;
    friend bool operator==(const DocumentProblems &, const DocumentProblems &) = default;
};

// Both checks over the document as it is now, in one call: what the window runs after every
// change and what `macrofile-tool check` prints.
DocumentProblems checkDocument(const Document &document);

// The question Save As asks before it writes entries that will not read back as shown: how many,
// the first of their sentences, a line for the entries the device cannot tell apart or send, and
// what Save Anyway and Cancel do. The empty text when every entry reads back.
std::u16string saveAnywayQuestion(const DocumentProblems &problems);

} // namespace OstrelMacroTextMessageUtility
