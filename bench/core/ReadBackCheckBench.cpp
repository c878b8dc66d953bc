#include "TestDocuments.h"
#include "macrofile/ReadBackCheck.h"

#include <benchmark/benchmark.h>

using namespace OstrelMacroTextMessageUtility;

namespace {

// The window runs the check after every change: a full document that reads back.
void readBackCheckFullDocument(benchmark::State &state)
{
    const Document document = Testing::fullDocument();
    for (auto _ : state) {
        const std::vector<ReadBackProblem> problems = checkReadBack(document);
        benchmark::DoNotOptimize(problems.data());
    }
}
BENCHMARK(readBackCheckFullDocument)->Unit(benchmark::kMicrosecond);

// The worst case: macro 1's label stops Open, so all 100 entries are explained.
void readBackCheckEveryEntryLost(benchmark::State &state)
{
    Document document = Testing::fullDocument();
    document.macrosDataTable.setLabel(0, u"caf\u00e9");
    for (auto _ : state) {
        const std::vector<ReadBackProblem> problems = checkReadBack(document);
        benchmark::DoNotOptimize(problems.data());
    }
}
BENCHMARK(readBackCheckEveryEntryLost)->Unit(benchmark::kMicrosecond);

} // namespace
