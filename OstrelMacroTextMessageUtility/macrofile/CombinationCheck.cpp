/*
 * Finds the written entries the device cannot tell apart or cannot send, and words the findings
 * for the status bar and Save As. checkCombinations takes the key word of each entry
 * writtenRecords lists and sorts their indices stably by word, so equal words form runs; each run
 * becomes a group. Every entry then yields at most one problem: either it has no key, or a
 * sentence naming the rest of its group. alsoUsedByNote makes the same comparison for one entry
 * under a proposed combination, and the two note functions count problems by whether sharedWith is
 * empty.
 */
#include "CombinationCheck.h"

#include "KeyWord.h"
#include "MacroFileWriter.h"
#include "SentenceWords.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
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
    // Only the key-code bits count, so an entry with modifier flags but code 0 still cannot be
    // pressed.
    return (keyWord & kKeyCodeMask) == 0;
}

constexpr std::u16string_view kCannotTellApart = u": the device cannot tell them apart.";
constexpr std::u16string_view kNoKey = u" has no key: the device cannot be made to send it.";

// "2 entries", "1 entry".
std::u16string entries(std::size_t count)
{
    return number(count) + (count == 1 ? u" entry" : u" entries");
}

} // namespace

std::vector<CombinationProblem> checkCombinations(const Document &document)
{
    // The written entries in file order with their key words.
    const std::vector<RecordLocation> written = writtenRecords(document);
    std::vector<std::uint32_t> words;
    words.reserve(written.size());
    for (const RecordLocation location : written)
        words.push_back(keyWordOf(recordAt(document, location)));
    // The entries in order of their words (file order within a word): entries with equal words
    // sit together, and each such group is one combination.
    std::vector<std::size_t> byWord(written.size());
    // Indices into written and words, starting as the identity.
    for (std::size_t i = 0; i < byWord.size(); ++i)
        byWord[i] = i;
    // Stable, so file order holds within a word. For example, words {7, 3, 7} give byWord {1, 0,
    // 2}, then a group [1] and a group [0, 2].
    std::stable_sort(byWord.begin(), byWord.end(),
                     [&words](std::size_t a, std::size_t b) { return words[a] < words[b]; });
    struct Group
    {
        std::size_t first; // into byWord
        std::size_t end;
        std::u16string combination; // in words, told once for all its entries
    };
    std::vector<Group> groups;
    std::vector<std::size_t> groupOf(written.size());
    // Each pass covers one run of equal words, from first up to end (exclusive), and records for
    // each written index the group that holds it.
    for (std::size_t first = 0; first < byWord.size();) {
        std::size_t end = first + 1;
        while (end < byWord.size() && words[byWord[end]] == words[byWord[first]])
            ++end;
        for (std::size_t i = first; i < end; ++i)
            groupOf[byWord[i]] = groups.size();
        groups.push_back({first, end, {}});
        first = end;
    }

    std::vector<CombinationProblem> problems;
    problems.reserve(written.size());
    for (std::size_t i = 0; i < written.size(); ++i) {
        const RecordLocation entry = written[i];
        Group &group = groups[groupOf[i]];
        std::u16string sentence;
        // A key-code-0 entry is reported alone, with empty sharedWith, even when others share its
        // word; it never reaches the group wording.
        if (cannotBePressed(words[i])) {
            SentenceWords::appendEntry(sentence, entry, true);
            sentence += kNoKey;
            problems.push_back({entry.table, entry.position, {}, std::move(sentence)});
            continue;
        }
        const std::size_t members = group.end - group.first;
        // A word held by one entry only raises no problem.
        if (members < 2)
            continue;
        // Described once per group, by its member that comes first in file order, and reused for
        // the rest.
        if (group.combination.empty())
            group.combination = describeCombination(combinationOf(recordAt(document, entry)));
        std::vector<RecordLocation> others;
        others.reserve(members - 1);
        // others keeps the group's file order and leaves out the entry itself.
        for (std::size_t j = group.first; j < group.end; ++j) {
            if (byWord[j] != i)
                others.push_back(written[byWord[j]]);
        }
        sentence.reserve(96 + group.combination.size());
        SentenceWords::appendEntryAndOthers(sentence, entry, others);
        // Two members read "both use"; three or more read "all use".
        sentence += members == 2 ? u" both use " : u" all use ";
        sentence += group.combination;
        sentence += kCannotTellApart;
        problems.push_back({entry.table, entry.position, std::move(others), std::move(sentence)});
    }
    return problems;
}

std::u16string alsoUsedByNote(const Document &document, RecordLocation entry,
                              const KeyCombination &combination)
{
    if (!combination.key)
        return {};
    // The entry as it would be with the combination: its key word as the writer builds it.
    const std::uint32_t word = keyWordOf(withCombination(recordAt(document, entry), combination));
    std::vector<RecordLocation> others;
    for (const RecordLocation location : writtenRecords(document)) {
        if (location != entry && keyWordOf(recordAt(document, location)) == word)
            others.push_back(location);
    }
    if (others.empty())
        return {};
    std::u16string note = u"Also used by ";
    SentenceWords::appendOtherEntries(note, others);
    return note;
}

std::u16string combinationCountNote(const std::vector<CombinationProblem> &problems)
{
    // checkCombinations leaves sharedWith empty only for key-code-0 entries, so empty means
    // "cannot be pressed" and the rest share.
    const auto noKey = std::size_t(std::count_if(
        problems.begin(), problems.end(), [](const auto &p) { return p.sharedWith.empty(); }));
    const std::size_t shared = problems.size() - noKey;
    std::u16string note;
    if (shared > 0)
        note = entries(shared) + (shared == 1 ? u" shares" : u" share") + u" a key combination";
    if (noKey > 0) {
        // After the shared part, the second count drops its noun: 2 shared and 1 without a key
        // give "2 entries share a key combination, 1 cannot be pressed".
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
    // Chooses singular wording; for example, three problems that all lack a key end with "be made
    // to send them."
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
