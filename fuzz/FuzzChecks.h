#pragma once

// What every fuzz target checks of a document, whatever the input was.
#include "TestDocuments.h"

#include "macrofile/MacroFileReader.h"
#include "macrofile/MacroFileWriter.h"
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

// A document either reads back from the file Save As writes, or the check names exactly the
// entries and fields that do not, each with a sentence.
inline void checkReadBackIsReported(const Document &document)
{
    Document back;
    openMacroFile(back, writeMacroFile(document));
    const std::vector<ReadBackProblem> problems = checkReadBack(document);
    std::size_t next = 0;
    for (const TableId id : {TableId::Macros, TableId::TextMessages}) {
        for (int position = 0; position < kRecordCount; ++position) {
            const Record &shown = document.table(id).record(position);
            const Record &read = back.table(id).record(position);
            std::vector<Column> differing;
            const auto text = [](const std::optional<std::u16string> &t) {
                return t.value_or(std::u16string());
            };
            if (text(shown.label) != text(read.label))
                differing.push_back(Column::Label);
            for (const Column c : Testing::kFlagColumns) {
                if (shown.flag(c)->value_or(false) != read.flag(c)->value_or(false))
                    differing.push_back(c);
            }
            if (shown.key.value_or(0) != read.key.value_or(0))
                differing.push_back(Column::Key);
            if (text(shown.content) != text(read.content))
                differing.push_back(Column::Content);
            if (differing.empty())
                continue;
            check(next < problems.size(), "an entry that does not read back is reported");
            const ReadBackProblem &problem = problems[next++];
            check(problem.table == id && problem.position == position,
                  "problems come in document order");
            check(problem.fields == differing, "a problem names exactly the differing fields");
            check(!problem.sentence.empty(), "a problem has a sentence");
        }
    }
    check(next == problems.size(), "every reported entry really does not read back");
}

} // namespace OstrelMacroTextMessageUtility::Fuzz
