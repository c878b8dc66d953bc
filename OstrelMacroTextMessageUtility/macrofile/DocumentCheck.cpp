#include "DocumentCheck.h"

namespace OstrelMacroTextMessageUtility {

DocumentProblems checkDocument(const Document &document)
{
    return {checkReadBack(document), checkCombinations(document)};
}

} // namespace OstrelMacroTextMessageUtility
