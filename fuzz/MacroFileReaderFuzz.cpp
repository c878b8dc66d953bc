// Feeds any bytes to the macro file reader and checks what must hold for every file.
#include "FuzzChecks.h"
#include "macrofile/MacroFileReader.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace OstrelMacroTextMessageUtility;
using Fuzz::check;

namespace {

bool textWithin(const std::optional<std::u16string> &text, std::size_t limit)
{
    if (!text || text->size() > limit)
        return false; // Clear set every text, and the reader only stores texts
    for (char16_t c : *text) {
        if (c == 0 || c > 0x7F)
            return false;
    }
    return true;
}

void checkDocument(const Document &document)
{
    for (const TableId id : {TableId::Macros, TableId::TextMessages}) {
        const RecordTable &table = document.table(id);
        check(table.field(kRecordCount - 1, 0).has_value() && !table.field(kRecordCount, 0),
              "each table holds 50 records");
        for (int position = 0; position < kRecordCount; ++position) {
            const Record &record = table.record(position);
            check(record.number == position + 1, "numbers run 1..50 untouched");
            check(textWithin(record.label, kLabelLimit), "labels at most 9 characters");
            check(textWithin(record.content, kContentLimit), "contents at most 93 characters");
        }
    }
}

// A split point chosen by the input itself, so that a failing input fails again on its own.
std::size_t splitPoint(std::string_view bytes)
{
    std::uint64_t hash = 1469598103934665603u;
    for (char c : bytes)
        hash = (hash ^ std::uint8_t(c)) * 1099511628211u;
    return bytes.empty() ? 0 : std::size_t(hash % (bytes.size() + 1));
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Where the reading must stop, found the simple way: the first zero byte or byte of 0x80 and
// above after a byte-order mark at the very start, on the line after as many line ends (CR LF
// counting once) as come before it.
std::optional<ReadStop> expectedStop(std::string_view bytes)
{
    std::uint64_t lineEnds = 0;
    for (std::size_t i = bytes.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
         i < bytes.size(); ++i) {
        const auto b = std::uint8_t(bytes[i]);
        if (b == 0 || b >= 0x80)
            return ReadStop {i, b, lineEnds + 1};
        if (b == '\n' ? i == 0 || bytes[i - 1] != '\r' : b == '\r')
            ++lineEnds;
    }
    return std::nullopt;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    Document whole;
    const ReadSummary summary = openMacroFile(whole, bytes);
    checkDocument(whole);
    check(summary.stop == expectedStop(bytes), "the stop is the first stop byte, on its line");
    check(summary.byteOrderMarkSkipped == bytes.starts_with(kByteOrderMark),
          "only a byte-order mark at the very start is skipped");
    Document cleared;
    cleared.ClearDataTables();
    check(summary.applied == !(whole == cleared),
          "the reader applied something exactly when it shows");

    Document split;
    split.ClearDataTables();
    MacroFileReader reader(split);
    const std::size_t at = splitPoint(bytes);
    reader.feed(bytes.substr(0, at));
    reader.feed(bytes.substr(at));
    check(split == whole, "two chunks read as the whole file");
    check(reader.summary() == summary, "two chunks count the same cut contents and stop");
    return 0;
}
