#include "TestDocuments.h"

#include "macrofile/MacroFileReader.h"

#include <benchmark/benchmark.h>

using namespace OstrelMacroTextMessageUtility;

namespace {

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

// The biggest file Save As writes, read whole.
void readerFullFile(benchmark::State &state)
{
    const std::string bytes = Testing::fullFile();
    Document document;
    for (auto _ : state) {
        benchmark::DoNotOptimize(openMacroFile(document, bytes));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(bytes.size()));
    state.counters["fileBytes"] = double(bytes.size());
}
BENCHMARK(readerFullFile);

// 64 MiB in Open's chunks: the reader's own speed, the disk left out.
void readerLargeFile(benchmark::State &state)
{
    const std::string bytes = Testing::largeFile(64 << 20);
    Document document;
    for (auto _ : state) {
        benchmark::DoNotOptimize(readInChunks(document, bytes));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(bytes.size()));
}
BENCHMARK(readerLargeFile)->Unit(benchmark::kMillisecond);

} // namespace
