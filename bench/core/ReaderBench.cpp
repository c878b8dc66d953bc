#include "macrofile/MacroFileReader.h"
#include "macrofile/MacroFileWriter.h"

#include <benchmark/benchmark.h>

using namespace OstrelMacroTextMessageUtility;

namespace {

// Every one of the 100 records with a label, all flags, a key and a full content.
std::string fullFile()
{
    Document document;
    for (const TableId id : {TableId::Macros, TableId::TextMessages}) {
        RecordTable &table = document.table(id);
        for (int position = 0; position < kRecordCount; ++position) {
            table.setLabel(position, u"LABEL1234");
            for (Column c :
                 {Column::Ctrl, Column::Alt, Column::Shift, Column::Gui, Column::NumLock})
                table.setFlag(position, c, true);
            table.setKey(position, std::uint8_t(0x04 + position));
            std::u16string content(kContentLimit, u'x');
            for (std::size_t i = 0; i < content.size(); ++i)
                content[i] = char16_t(u' ' + (i * 7 + std::size_t(position)) % 95);
            table.setContent(position, content);
        }
    }
    return writeMacroFile(document);
}

// 64 MiB of record lines of every length, most with a label line, as a long file would hold.
std::string largeFile()
{
    constexpr std::size_t kSize = 64 << 20;
    std::string bytes;
    bytes.reserve(kSize + 256);
    for (unsigned i = 0; bytes.size() < kSize; ++i) {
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

// Open feeds the reader 64 KiB at a time.
ReadSummary readInChunks(Document &document, std::string_view bytes)
{
    constexpr std::size_t kChunk = 64 * 1024;
    document.ClearDataTables();
    MacroFileReader reader(document);
    for (std::size_t at = 0; at < bytes.size(); at += kChunk)
        reader.feed(bytes.substr(at, kChunk));
    return reader.summary();
}

void readerFullFile(benchmark::State &state)
{
    const std::string bytes = fullFile();
    Document document;
    for (auto _ : state) {
        benchmark::DoNotOptimize(openMacroFile(document, bytes));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(bytes.size()));
    state.counters["fileBytes"] = double(bytes.size());
}
BENCHMARK(readerFullFile);

void readerLargeFile(benchmark::State &state)
{
    const std::string bytes = largeFile();
    Document document;
    for (auto _ : state) {
        benchmark::DoNotOptimize(readInChunks(document, bytes));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(bytes.size()));
}
BENCHMARK(readerLargeFile)->Unit(benchmark::kMillisecond);

} // namespace
