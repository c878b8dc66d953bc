/*
 * Times writing the full test document out as a macro file's text, summing every written file's
 * size so that Google Benchmark reports bytes per second.
 */
#include "TestDocuments.h"

#include <benchmark/benchmark.h>

using namespace OstrelMacroTextMessageUtility;

namespace {

void writerFullDocument(benchmark::State &state)
{
    const Document document = Testing::fullDocument();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string file = writeMacroFile(document);
        bytes += file.size();
        benchmark::DoNotOptimize(file.data());
    }
    state.SetBytesProcessed(std::int64_t(bytes));
}
BENCHMARK(writerFullDocument)->Unit(benchmark::kMicrosecond);

} // namespace
