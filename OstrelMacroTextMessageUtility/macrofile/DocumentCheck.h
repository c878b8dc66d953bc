#pragma once

#include "CombinationCheck.h"
#include "ReadBackCheck.h"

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

} // namespace OstrelMacroTextMessageUtility
