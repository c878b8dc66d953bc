#include "TestDocuments.h"

#include "macrofile/DocumentCheck.h"

#include <benchmark/benchmark.h>

using namespace OstrelMacroTextMessageUtility;

namespace {

// A full document as users keep one: every entry written, each with a combination of its own
// (in fullDocument() text message n holds macro n's combination; here it lacks Num Lock).
Document fullDocumentOfOwnCombinations()
{
    Document document = Testing::fullDocument();
    for (int position = 0; position < kRecordCount; ++position)
        document.textMessagesDataTable.setFlag(position, Column::NumLock, false);
    return document;
}

// What the window runs after every change: both checks over a full document.
void documentChecksFullDocument(benchmark::State &state)
{
    const Document document = fullDocumentOfOwnCombinations();
    for (auto _ : state) {
        const DocumentProblems problems = checkDocument(document);
        benchmark::DoNotOptimize(problems.combinations.data());
    }
}
BENCHMARK(documentChecksFullDocument)->Unit(benchmark::kMicrosecond);

// The worst case: every entry shares its combination with another, so all 100 are explained.
void documentChecksEveryEntryShared(benchmark::State &state)
{
    const Document document = Testing::fullDocument();
    for (auto _ : state) {
        const DocumentProblems problems = checkDocument(document);
        benchmark::DoNotOptimize(problems.combinations.data());
    }
}
BENCHMARK(documentChecksEveryEntryShared)->Unit(benchmark::kMicrosecond);

// The combination check alone, on both documents.
void combinationCheckFullDocument(benchmark::State &state)
{
    const Document document = fullDocumentOfOwnCombinations();
    for (auto _ : state) {
        const std::vector<CombinationProblem> problems = checkCombinations(document);
        benchmark::DoNotOptimize(problems.data());
    }
}
BENCHMARK(combinationCheckFullDocument)->Unit(benchmark::kMicrosecond);

void combinationCheckEveryEntryShared(benchmark::State &state)
{
    const Document document = Testing::fullDocument();
    for (auto _ : state) {
        const std::vector<CombinationProblem> problems = checkCombinations(document);
        benchmark::DoNotOptimize(problems.data());
    }
}
BENCHMARK(combinationCheckEveryEntryShared)->Unit(benchmark::kMicrosecond);

} // namespace
