#include "TestDocuments.h"

#include "macrofile/DocumentCheck.h"

#include <benchmark/benchmark.h>

using namespace OstrelMacroTextMessageUtility;

namespace {

// What the window runs after every change: both checks over a full document. In it macro n and
// text message n share a combination, so all 100 entries get a combination sentence too.
void documentChecksFullDocument(benchmark::State &state)
{
    const Document document = Testing::fullDocument();
    for (auto _ : state) {
        const DocumentProblems problems = checkDocument(document);
        benchmark::DoNotOptimize(problems.combinations.data());
    }
}
BENCHMARK(documentChecksFullDocument)->Unit(benchmark::kMicrosecond);

// The combination check alone, on the same document.
void combinationCheckFullDocument(benchmark::State &state)
{
    const Document document = Testing::fullDocument();
    for (auto _ : state) {
        const std::vector<CombinationProblem> problems = checkCombinations(document);
        benchmark::DoNotOptimize(problems.data());
    }
}
BENCHMARK(combinationCheckFullDocument)->Unit(benchmark::kMicrosecond);

} // namespace
