#pragma once

// What every fuzz target checks of a document, whatever the input was.
#include "CombinationOracle.h"
#include "ShownEntries.h"
#include "TestDocuments.h"

#include "macrofile/CombinationCheck.h"
#include "macrofile/ReadBackCheck.h"
#include "model/Document.h"

#include <cstdio>
#include <cstdlib>

namespace OstrelMacroTextMessageUtility::Fuzz {

// A broken invariant is a crash for libFuzzer, with the invariant named.
inline void check(bool holds, const char *what)
{
    if (!holds) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

// Numbers 1..50 untouched, labels at most 9 and contents at most 93 code units.
inline void checkLimits(const Document &document)
{
    for (const TableId id : {TableId::Macros, TableId::TextMessages}) {
        for (int position = 0; position < kRecordCount; ++position) {
            const Record &record = document.table(id).record(position);
            check(record.number == position + 1, "numbers run 1..50 untouched");
            check(!record.label || record.label->size() <= kLabelLimit, "labels at most 9");
            check(!record.content || record.content->size() <= kContentLimit,
                  "contents at most 93");
        }
    }
}

// No problem is reported exactly when the document Open reads from the file Save As writes shows
// the same; each problem names its entry and the fields that show otherwise there, with a
// sentence.
inline void checkReadBackIsReported(const Document &document)
{
    const std::vector<Testing::ShownDifference> expected
        = Testing::shownDifferences(document, Testing::reread(document));
    const std::vector<ReadBackProblem> problems = checkReadBack(document);
    check(problems.empty() == expected.empty(),
          "no problem is reported exactly when the reread document shows the same");
    check(problems.size() == expected.size(),
          "exactly the entries that do not read back are reported");
    for (std::size_t i = 0; i < problems.size(); ++i) {
        check(problems[i].table == expected[i].table
                  && problems[i].position == expected[i].position,
              "problems come in document order");
        check(problems[i].fields == expected[i].fields,
              "a problem names exactly the fields that show otherwise");
        check(!problems[i].sentence.empty(), "a problem has a sentence");
    }
}

// The check names exactly the written entries whose key words, as the writer writes them, meet
// another's or hold key code 0, each with the others it shares its word with and a sentence.
inline void checkCombinationsAreReported(const Document &document)
{
    const std::vector<Testing::EntryNotTold> expected = Testing::entriesNotTold(document);
    const std::vector<CombinationProblem> problems = checkCombinations(document);
    check(problems.size() == expected.size(),
          "exactly the entries the device cannot tell apart or send are reported");
    for (std::size_t i = 0; i < problems.size(); ++i) {
        check(RecordLocation {problems[i].table, problems[i].position} == expected[i].entry,
              "combination problems come in document order");
        check(problems[i].sharedWith == expected[i].others,
              "a combination problem names exactly the others with its key word");
        check(!problems[i].sentence.empty(), "a combination problem has a sentence");
    }
}

} // namespace OstrelMacroTextMessageUtility::Fuzz
