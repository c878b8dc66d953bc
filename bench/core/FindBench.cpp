#include "TestDocuments.h"

#include "macrofile/EntryFind.h"

#include <benchmark/benchmark.h>

using namespace OstrelMacroTextMessageUtility;

namespace {

// Find's text search over the full document (100 entries, every text at its limit): a word found
// nowhere reads every cell to its end, the worst case for each typed key.
void findTextFullDocument(benchmark::State &state)
{
    const Document document = Testing::fullDocument();
    for (auto _ : state) {
        const std::vector<FoundCell> found = findText(document, u"no such word");
        benchmark::DoNotOptimize(found.data());
    }
}
BENCHMARK(findTextFullDocument)->Unit(benchmark::kMicrosecond);

// A letter in every label and nearly every content: about 200 matches gathered.
void findTextEveryEntryMatches(benchmark::State &state)
{
    const Document document = Testing::fullDocument();
    for (auto _ : state) {
        const std::vector<FoundCell> found = findText(document, u"l");
        benchmark::DoNotOptimize(found.data());
    }
}
BENCHMARK(findTextEveryEntryMatches)->Unit(benchmark::kMicrosecond);

// Find by Pressing over the full document, with the sentence the bar shows.
void findCombinationFullDocument(benchmark::State &state)
{
    const Document document = Testing::fullDocument();
    const KeyCombination pressed {true, true, true, true, true, std::uint8_t(0x04)};
    for (auto _ : state) {
        const CombinationHolders holders = findCombination(document, pressed);
        const std::u16string sentence = combinationFindSentence(document, pressed, holders);
        benchmark::DoNotOptimize(sentence.data());
    }
}
BENCHMARK(findCombinationFullDocument)->Unit(benchmark::kMicrosecond);

} // namespace
