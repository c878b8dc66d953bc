#include "CombinationCheck.h"

#include "KeyWord.h"
#include "MacroFileWriter.h"
#include "SentenceWords.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace OstrelMacroTextMessageUtility {

namespace {

using SentenceWords::number;

const Record &recordAt(const Document &document, RecordLocation location)
{
    return document.table(location.table).record(location.position);
}

// Key code 0 is the blank first item of the key list: the device has no key that sends it.
bool cannotBePressed(std::uint32_t keyWord)
{
    return (keyWord & kKeyCodeMask) == 0;
}

std::u16string sharedSentence(const Document &document, RecordLocation entry,
                              const std::vector<RecordLocation> &others)
{
    const std::u16string combination
        = describeCombination(combinationOf(recordAt(document, entry)));
    return SentenceWords::entryAndOthers(entry, others)
        + (others.size() == 1 ? u" both use " : u" all use ") + combination
        + u": the device cannot tell them apart.";
}

std::u16string noKeySentence(RecordLocation entry)
{
    return SentenceWords::entry(entry, true)
        + u" has no key: the device cannot be made to send it.";
}

// "2 entries", "1 entry".
std::u16string entries(std::size_t count)
{
    return number(count) + (count == 1 ? u" entry" : u" entries");
}

} // namespace

std::vector<CombinationProblem> checkCombinations(const Document &document)
{
    // The written entries in file order, each with its key word; sorted by word (stable, so that
    // file order holds within a word) entries with equal words sit together.
    std::vector<std::pair<std::uint32_t, RecordLocation>> words;
    for (const RecordLocation location : writtenRecords(document))
        words.emplace_back(keyWordOf(recordAt(document, location)), location);
    std::stable_sort(words.begin(), words.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });

    std::vector<CombinationProblem> problems;
    for (std::size_t first = 0; first < words.size();) {
        std::size_t end = first + 1;
        while (end < words.size() && words[end].first == words[first].first)
            ++end;
        const std::uint32_t word = words[first].first;
        for (std::size_t i = first; i < end && (end - first > 1 || cannotBePressed(word)); ++i) {
            const RecordLocation entry = words[i].second;
            if (cannotBePressed(word)) {
                problems.push_back({entry.table, entry.position, {}, noKeySentence(entry)});
                continue;
            }
            std::vector<RecordLocation> others;
            for (std::size_t j = first; j < end; ++j) {
                if (j != i)
                    others.push_back(words[j].second);
            }
            std::u16string sentence = sharedSentence(document, entry, others);
            problems.push_back(
                {entry.table, entry.position, std::move(others), std::move(sentence)});
        }
        first = end;
    }
    // Back into file order: macros 1..50, then text messages 1..50.
    std::sort(problems.begin(), problems.end(), [](const auto &a, const auto &b) {
        return fileNumberOf({a.table, a.position}) < fileNumberOf({b.table, b.position});
    });
    return problems;
}

std::u16string alsoUsedByNote(const Document &document, RecordLocation entry,
                              const KeyCombination &combination)
{
    if (!combination.key)
        return {};
    // The entry as it would be with the combination: its key word as the writer builds it.
    Record changed = recordAt(document, entry);
    changed.ctrl = combination.ctrl;
    changed.alt = combination.alt;
    changed.shift = combination.shift;
    changed.gui = combination.gui;
    changed.numLock = combination.numLock;
    changed.key = combination.key;
    const std::uint32_t word = keyWordOf(changed);
    std::vector<RecordLocation> others;
    for (const RecordLocation location : writtenRecords(document)) {
        if (location != entry && keyWordOf(recordAt(document, location)) == word)
            others.push_back(location);
    }
    if (others.empty())
        return {};
    return u"Also used by " + SentenceWords::otherEntries(others);
}

std::u16string combinationCountNote(const std::vector<CombinationProblem> &problems)
{
    const auto noKey = std::size_t(std::count_if(
        problems.begin(), problems.end(), [](const auto &p) { return p.sharedWith.empty(); }));
    const std::size_t shared = problems.size() - noKey;
    std::u16string note;
    if (shared > 0)
        note = entries(shared) + (shared == 1 ? u" shares" : u" share") + u" a key combination";
    if (noKey > 0) {
        note += note.empty() ? entries(noKey) : u", " + number(noKey);
        note += u" cannot be pressed";
    }
    return note;
}

std::u16string combinationSaveLine(const std::vector<CombinationProblem> &problems)
{
    if (problems.empty())
        return {};
    const bool anyShared = std::any_of(problems.begin(), problems.end(),
                                       [](const auto &p) { return !p.sharedWith.empty(); });
    const bool anyNoKey = std::any_of(problems.begin(), problems.end(),
                                      [](const auto &p) { return p.sharedWith.empty(); });
    const bool one = problems.size() == 1;
    std::u16string line = u"Also, " + combinationCountNote(problems) + u": Save As writes "
        + (one ? u"it as it is" : u"them as they are") + u", but the device cannot ";
    if (anyShared && anyNoKey)
        return line + u"tell them apart or send them.";
    if (anyShared)
        return line + u"tell them apart.";
    return line + (one ? u"be made to send it." : u"be made to send them.");
}

} // namespace OstrelMacroTextMessageUtility
