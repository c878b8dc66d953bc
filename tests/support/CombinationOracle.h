#pragma once

// What the combination check must find, worked out the plain way: each entry's key word read from
// the record line the writer puts out for it alone, and every word that two written entries share
// or that holds key code 0. For the check's test and its fuzzer. Plain C++: the core tests that
// use it also build for Windows.
#include "TestDocuments.h"

#include "macrofile/MacroFileWriter.h"
#include "model/Document.h"
#include "model/RecordLocation.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace OstrelMacroTextMessageUtility::Testing {

// An entry the device cannot tell apart or send: the others with its word (empty for key code 0).
struct EntryNotTold
{
    RecordLocation entry;
    std::vector<RecordLocation> others;
};

// The key word of the record line the writer writes for the entry alone; nothing when it writes
// no line for it.
inline std::optional<std::uint32_t> writtenKeyWord(const Document &document, RecordLocation entry)
{
    const Record &record = document.table(entry.table).record(entry.position);
    Document alone;
    RecordTable &table = alone.table(entry.table);
    table.setLabel(entry.position, record.label);
    for (const Column column : kFlagColumns)
        table.setFlag(entry.position, column, *record.flag(column));
    table.setKey(entry.position, record.key);
    table.setContent(entry.position, record.content);
    const std::string file = writeMacroFile(alone);
    if (file.empty())
        return std::nullopt;
    // A label line, when there is one, comes first; the record line is "n,XXXXXXXX,content".
    const std::string number = std::to_string(fileNumberOf(entry)) + ",";
    const std::size_t line = file.compare(0, 1, "#") == 0 ? file.find("\r\n") + 2 : 0;
    if (file.compare(line, number.size(), number) != 0)
        return std::nullopt;
    return std::uint32_t(std::stoul(file.substr(line + number.size(), 8), nullptr, 16));
}

// Macros 1..50 then text messages 1..50, the others of each in the same order.
inline std::vector<EntryNotTold> entriesNotTold(const Document &document)
{
    std::map<std::uint32_t, std::vector<RecordLocation>> byWord;
    std::vector<std::pair<RecordLocation, std::uint32_t>> written;
    for (const TableId table : {TableId::Macros, TableId::TextMessages}) {
        for (int position = 0; position < kRecordCount; ++position) {
            if (const auto word = writtenKeyWord(document, {table, position})) {
                byWord[*word].push_back({table, position});
                written.push_back({{table, position}, *word});
            }
        }
    }
    std::vector<EntryNotTold> entries;
    for (const auto &[entry, word] : written) {
        if ((word & 0xFF) == 0) {
            entries.push_back({entry, {}});
            continue;
        }
        std::vector<RecordLocation> others;
        for (const RecordLocation other : byWord[word]) {
            if (other != entry)
                others.push_back(other);
        }
        if (!others.empty())
            entries.push_back({entry, others});
    }
    return entries;
}

} // namespace OstrelMacroTextMessageUtility::Testing
