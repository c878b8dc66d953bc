#pragma once

// Entries compared as a user sees them, written out cell by cell for the tests and fuzzers: the
// read-back checks compare the program's own result with these, never with its own comparison.
// Plain C++: the core tests that use it also build for Windows.
#include "macrofile/MacroFileReader.h"
#include "macrofile/MacroFileWriter.h"
#include "model/Document.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace OstrelMacroTextMessageUtility::Testing {

// The eight cells of an entry as the grids show them, Label to Content: a text as itself (unset:
// nothing), a flag as a ticked or clear box (unset: clear), the key by its code (unset: the
// empty-named key, code 0).
inline std::array<std::u16string, 8> shownCells(const Record &record)
{
    const auto box = [](const std::optional<bool> &flag) {
        return std::u16string(flag && *flag ? u"[x]" : u"[ ]");
    };
    const int code = record.key ? int(*record.key) : 0;
    return {record.label ? *record.label : std::u16string(),
            box(record.ctrl),
            box(record.alt),
            box(record.shift),
            box(record.gui),
            box(record.numLock),
            std::u16string(1, char16_t(u'0' + code / 100)) + char16_t(u'0' + code / 10 % 10)
                + char16_t(u'0' + code % 10),
            record.content ? *record.content : std::u16string()};
}

// One entry of a document and the fields that show otherwise elsewhere, in record order.
struct ShownDifference
{
    TableId table = TableId::Macros;
    int position = 0;
    std::vector<Column> fields;
};

// The entries whose cells show otherwise in the two documents, macros 1..50 then text messages.
inline std::vector<ShownDifference> shownDifferences(const Document &a, const Document &b)
{
    std::vector<ShownDifference> differences;
    for (const TableId table : {TableId::Macros, TableId::TextMessages}) {
        for (int position = 0; position < kRecordCount; ++position) {
            const auto shownA = shownCells(a.table(table).record(position));
            const auto shownB = shownCells(b.table(table).record(position));
            std::vector<Column> fields;
            for (std::size_t cell = 0; cell < shownA.size(); ++cell) {
                if (shownA[cell] != shownB[cell])
                    fields.push_back(Column(int(Column::Label) + int(cell)));
            }
            if (!fields.empty())
                differences.push_back({table, position, std::move(fields)});
        }
    }
    return differences;
}

// The document as Open reads it from the file Save As writes of it.
inline Document reread(const Document &document)
{
    Document back;
    openMacroFile(back, writeMacroFile(document));
    return back;
}

} // namespace OstrelMacroTextMessageUtility::Testing
