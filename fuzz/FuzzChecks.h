#pragma once

// What every fuzz target checks of a document, whatever the input was.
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

} // namespace OstrelMacroTextMessageUtility::Fuzz
