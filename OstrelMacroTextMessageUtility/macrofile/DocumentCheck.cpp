#include "DocumentCheck.h"

namespace OstrelMacroTextMessageUtility {

DocumentProblems checkDocument(const Document &document)
{
    return {checkReadBack(document), checkCombinations(document)};
}

std::u16string saveAnywayQuestion(const DocumentProblems &problems)
{
    if (problems.readBack.empty())
        return {};
    std::u16string question = readBackCountNote(problems.readBack.size()) + u":";
    for (const std::u16string &line : readBackProblemLines(problems.readBack))
        question += u"\n\n" + line;
    // The entries the device cannot tell apart lose nothing in the file: one line, no list.
    if (const std::u16string line = combinationSaveLine(problems.combinations); !line.empty())
        question += u"\n\n" + line;
    return question
        + u"\n\nSave Anyway writes the file as it is; Cancel writes nothing and goes to the first "
          u"of them.";
}

} // namespace OstrelMacroTextMessageUtility
