#pragma once

// What the read-back check must find, worked out the plain way: write the document's macro file,
// read it back as Open does and compare every entry field by field as the grids show it. For the
// check's test and its fuzzer. Plain C++: the core tests that use it also build for Windows.
#include "TestDocuments.h"

#include "macrofile/MacroFileReader.h"
#include "macrofile/MacroFileWriter.h"
#include "model/Document.h"

#include <optional>
#include <string>
#include <vector>

namespace OstrelMacroTextMessageUtility::Testing {

// An entry that does not come back from its file, and the fields that differ, in record order.
struct EntryNotReadBack
{
    TableId table = TableId::Macros;
    int position = 0;
    std::vector<Column> fields;
};

// Whether a field looks the same in both records: an unset text shows as the empty text, an
// unset flag as a clear tick box, an unset key as the empty-named key (code 0).
inline bool showsTheSame(const Record &a, const Record &b, Column column)
{
    const auto text = [](const std::optional<std::u16string> &t) {
        return t.value_or(std::u16string());
    };
    switch (column) {
    case Column::Number:
        return a.number == b.number;
    case Column::Label:
        return text(a.label) == text(b.label);
    case Column::Content:
        return text(a.content) == text(b.content);
    case Column::Key:
        return a.key.value_or(0) == b.key.value_or(0);
    default:
        return a.flag(column)->value_or(false) == b.flag(column)->value_or(false);
    }
}

// The entries whose shown values differ after a write and a read-back, macros 1..50 then text
// messages 1..50.
inline std::vector<EntryNotReadBack> entriesNotReadBack(const Document &document)
{
    Document back;
    openMacroFile(back, writeMacroFile(document));
    std::vector<EntryNotReadBack> entries;
    for (const TableId table : {TableId::Macros, TableId::TextMessages}) {
        for (int position = 0; position < kRecordCount; ++position) {
            const Record &shown = document.table(table).record(position);
            const Record &read = back.table(table).record(position);
            std::vector<Column> differing;
            for (int column = int(Column::Label); column < kColumnCount; ++column) {
                if (!showsTheSame(shown, read, Column(column)))
                    differing.push_back(Column(column));
            }
            if (!differing.empty())
                entries.push_back({table, position, differing});
        }
    }
    return entries;
}

} // namespace OstrelMacroTextMessageUtility::Testing
