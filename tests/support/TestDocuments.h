#pragma once

// Documents and macro files that the tests, the benchmarks and the fuzzers build, written once so
// that each is the same everywhere. Plain C++: the core tests that use it also build for Windows.
#include "macrofile/MacroFileWriter.h"
#include "model/Document.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace OstrelMacroTextMessageUtility::Testing {

// The five tick-box columns, left to right.
inline constexpr std::array<Column, 5> kFlagColumns
    = {Column::Ctrl, Column::Alt, Column::Shift, Column::Gui, Column::NumLock};

// The fields a table row sets in one record; what it leaves out stays as the document had it.
struct RecordFields
{
    TableId table = TableId::Macros;
    int position = 0;
    std::optional<std::u16string> label = std::nullopt;
    std::vector<std::pair<Column, bool>> flags = {};
    std::optional<std::uint8_t> key = std::nullopt;
    std::optional<std::u16string> content = std::nullopt;
};

inline void setFields(Document &document, const RecordFields &fields)
{
    RecordTable &table = document.table(fields.table);
    if (fields.label)
        table.setLabel(fields.position, *fields.label);
    for (const auto &[column, ticked] : fields.flags)
        table.setFlag(fields.position, column, ticked);
    if (fields.key)
        table.setKey(fields.position, *fields.key);
    if (fields.content)
        table.setContent(fields.position, *fields.content);
}

// A fresh document, or one cleared as New leaves it, with the given records set.
inline Document documentWith(const std::vector<RecordFields> &records, bool cleared = false)
{
    Document document;
    if (cleared)
        document.ClearDataTables();
    for (const RecordFields &fields : records)
        setFields(document, fields);
    return document;
}

// Every one of the 100 records with a 9-character label, all five flags, a key and a content of
// 93 printable characters that differ from record to record: the biggest file Save As writes,
// and a document whose file reads back as the same document.
inline Document fullDocument()
{
    Document document;
    for (const TableId id : {TableId::Macros, TableId::TextMessages}) {
        RecordTable &table = document.table(id);
        for (int position = 0; position < kRecordCount; ++position) {
            table.setLabel(position, u"LABEL1234");
            for (const Column c : kFlagColumns)
                table.setFlag(position, c, true);
            table.setKey(position, std::uint8_t(0x04 + position));
            std::u16string content(kContentLimit, u'x');
            for (std::size_t i = 0; i < content.size(); ++i)
                content[i] = char16_t(u' ' + (i * 7 + std::size_t(position)) % 95);
            table.setContent(position, content);
        }
    }
    return document;
}

// A record text as a test's message prints it: ASCII as it is, anything else as '?'.
inline std::string narrow(const std::u16string &text)
{
    std::string out;
    for (char16_t c : text)
        out += c < 0x80 ? char(c) : '?';
    return out;
}

// The macro file of fullDocument(), about 13 KB.
inline std::string fullFile()
{
    return writeMacroFile(fullDocument());
}

// `size` bytes of record lines of every length, most with a label line, as a long file would hold.
inline std::string largeFile(std::size_t size)
{
    std::string bytes;
    bytes.reserve(size + 256);
    for (unsigned i = 0; bytes.size() < size; ++i) {
        if (i % 4 != 0)
            bytes.append("# <LABEL> ").append(std::to_string(i % 100000)).append("\r\n");
        bytes.append(std::to_string(i % 100 + 1))
            .append(",0011")
            .append(std::to_string(1000 + i % 9000))
            .append(",");
        bytes.append(std::size_t(i % kContentLimit + 1), char('!' + i % 90)).append("\r\n");
    }
    return bytes;
}

} // namespace OstrelMacroTextMessageUtility::Testing
