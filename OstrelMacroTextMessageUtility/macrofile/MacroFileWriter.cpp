/*
 * Turns a document into the bytes of a macro file. writeMacroFile walks the macros table, then the
 * text messages table, position by position. For each record that isWrittenBySaveAs accepts,
 * appendRecord emits an optional label line and the record line. writtenRecords lists the same
 * records in the same order, and keyWordOf packs the key and flags with the bits the reader
 * decodes.
 */
#include "MacroFileWriter.h"

#include "KeyWord.h"
#include "model/AsciiText.h"

namespace OstrelMacroTextMessageUtility {

namespace {

void appendText(std::string &out, const std::u16string &text)
{
    // Only the low 8 bits survive. U+0141 is written as 0x41, the byte of 'A', and U+00E9 as 0xE9,
    // a byte that stops the reader.
    for (char16_t c : text)
        out += char(c & 0xFF);
}

void appendRecord(std::string &out, int fileNumber, const Record &record)
{
    // This check is what makes dereferencing the content below valid.
    if (!isWrittenBySaveAs(record))
        return;
    // An unset or empty label writes no label line at all.
    if (record.label && !record.label->empty()) {
        out += "# <LABEL> ";
        appendText(out, *record.label);
        out += "\r\n";
    }
    out += std::to_string(fileNumber);
    out += ',';
    appendHexDigits(out, keyWordOf(record), 8);
    out += ',';
    appendText(out, *record.content);
    out += "\r\n";
}

} // namespace

bool isWrittenBySaveAs(const Record &record)
{
    return record.key && record.content;
}

std::uint32_t keyWordOf(const Record &record)
{
    // For example, key 0x04 with Ctrl and Shift true gives 0x04 | 0x100 | 0x1000 = 0x1104. An
    // unset flag counts as false.
    std::uint32_t word = record.key.value_or(0);
    const auto isTrue = [](const std::optional<bool> &flag) {
        return flag.value_or(false);
    };
    if (isTrue(record.ctrl))
        word |= kCtrlBit;
    if (isTrue(record.alt))
        word |= kAltBit;
    if (isTrue(record.shift))
        word |= kShiftBit;
    if (isTrue(record.gui))
        word |= kGuiBit;
    if (isTrue(record.numLock))
        word |= kNumLockBit;
    return word;
}

std::vector<RecordLocation> writtenRecords(const Document &document)
{
    std::vector<RecordLocation> written;
    for (const TableId id : {TableId::Macros, TableId::TextMessages}) {
        const RecordTable &table = document.table(id);
        for (int position = 0; position < kRecordCount; ++position) {
            if (isWrittenBySaveAs(table.record(position)))
                written.push_back({id, position});
        }
    }
    return written;
}

std::string writeMacroFile(const Document &document)
{
    std::string out;
    for (const TableId id : {TableId::Macros, TableId::TextMessages}) {
        const RecordTable &table = document.table(id);
        for (int position = 0; position < kRecordCount; ++position)
            appendRecord(out, table.fileNumber(position), table.record(position));
    }
    return out;
}

} // namespace OstrelMacroTextMessageUtility
