/*
 * Searches a document for text or for a key combination, and parses combinations typed for the
 * tool. Text search folds letter case on both sides: the needle once up front, and each cell
 * character as it is compared. Combination search builds the key word the writer would make for a
 * bare record holding the combination and compares it with every keyed record's word. It splits
 * the holders by whether Save As writes them, and combinationFindSentence turns those holders into
 * words.
 */
#include "EntryFind.h"

#include "MacroFileWriter.h"
#include "SentenceWords.h"
#include "model/KeyTable.h"

#include <algorithm>
#include <array>
#include <utility>

namespace OstrelMacroTextMessageUtility {

namespace {

// Lower case for the letters the macro file can carry, its 8 bits: A-Z and the Latin-1 capitals
// (not the multiplication sign between them), and the one capital outside Latin-1 whose small
// letter is in it, Y with diaeresis.
constexpr char16_t folded(char16_t c)
{
    // These capitals sit 0x20 below their small letters: U+00C4 folds to U+00E4. The range stops
    // at U+00DE, so U+00DF stays as it is.
    if ((c >= u'A' && c <= u'Z') || (c >= u'\u00C0' && c <= u'\u00DE' && c != u'\u00D7'))
        return char16_t(c + 0x20);
    if (c == u'\u0178')
        return u'\u00FF';
    return c;
}

bool holds(std::u16string_view text, std::u16string_view foldedNeedle)
{
    // Only the text side is folded here; the needle must come in already folded, or its capitals
    // would never match. With "cq" as needle, both "CQ DX" and "cq dx" hold it.
    return std::search(text.begin(), text.end(), foldedNeedle.begin(), foldedNeedle.end(),
                       [](char16_t t, char16_t n) { return folded(t) == n; })
        != text.end();
}

const Record &recordAt(const Document &document, RecordLocation location)
{
    return document.table(location.table).record(location.position);
}

// The modifiers as a combination is written for the tool, each with its flag.
constexpr std::array<std::u16string_view, 5> kModifierWords {u"ctrl+", u"alt+", u"shift+", u"gui+",
                                                             u"numlock+"};

bool startsWithFolded(std::u16string_view text, std::u16string_view foldedWord)
{
    // The same comparison as holds, but anchored at the start; the size test keeps equal from
    // reading past the end of a shorter text.
    return text.size() >= foldedWord.size()
        && std::equal(foldedWord.begin(), foldedWord.end(), text.begin(),
                      [](char16_t w, char16_t t) { return folded(t) == w; });
}

} // namespace

std::vector<FoundCell> findText(const Document &document, std::u16string_view text)
{
    std::vector<FoundCell> found;
    // Returns at once, since an empty needle would otherwise match every cell.
    if (text.empty())
        return found;
    std::u16string needle(text);
    std::transform(needle.begin(), needle.end(), needle.begin(), folded);
    for (const TableId id : {TableId::Macros, TableId::TextMessages}) {
        const RecordTable &table = document.table(id);
        for (int position = 0; position < kRecordCount; ++position) {
            const Record &record = table.record(position);
            // Unset cells are skipped; the Key cell is matched by its shown name, so "f1" finds a
            // cell showing Keyboard F1.
            if (record.label && holds(*record.label, needle))
                found.push_back({id, position, Column::Label});
            if (record.key && holds(keyDisplayText(*record.key), needle))
                found.push_back({id, position, Column::Key});
            if (record.content && holds(*record.content, needle))
                found.push_back({id, position, Column::Content});
        }
    }
    return found;
}

CombinationHolders findCombination(const Document &document, const KeyCombination &combination)
{
    CombinationHolders holders;
    if (!combination.key)
        return holders;
    // The combination as an entry holding it: its key word as the writer builds it.
    const std::uint32_t word = keyWordOf(withCombination(Record(), combination));
    for (const TableId id : {TableId::Macros, TableId::TextMessages}) {
        for (int position = 0; position < kRecordCount; ++position) {
            const Record &record = document.table(id).record(position);
            // Records without a key are skipped before their word is taken, so they never count as
            // holders.
            if (!record.key || keyWordOf(record) != word)
                continue;
            (isWrittenBySaveAs(record) ? holders.senders : holders.unsaved)
                .push_back({id, position});
        }
    }
    return holders;
}

std::u16string combinationFindSentence(const Document &document, const KeyCombination &combination,
                                       const CombinationHolders &holders)
{
    const std::u16string words = describeCombination(combination);
    std::u16string sentence;
    if (holders.senders.empty()) {
        sentence = u"No entry is sent by " + words + u".";
    } else if (holders.senders.size() == 1) {
        const RecordLocation sender = holders.senders.front();
        sentence = words + u" sends ";
        SentenceWords::appendEntry(sentence, sender, false);
        // The label is added in parentheses only when it is set and not empty.
        if (const Record &record = recordAt(document, sender);
            record.label && !record.label->empty())
            sentence += u" (" + *record.label + u")";
        sentence += u".";
    } else {
        sentence = words + u" is used by ";
        SentenceWords::appendOtherEntries(sentence, holders.senders);
        sentence += u": the device cannot tell them apart.";
    }
    // Each unsaved holder gets its own sentence after the main one, with "also" when some entry
    // does send the combination.
    for (const RecordLocation location : holders.unsaved) {
        sentence += u' ';
        SentenceWords::appendEntry(sentence, location, true);
        sentence += holders.senders.empty() ? u" has it" : u" also has it";
        sentence += u" but is not saved: it has no content.";
    }
    return sentence;
}

std::optional<KeyCombination> parseCombination(std::u16string_view text)
{
    KeyCombination combination;
    bool *const flags[] = {&combination.ctrl, &combination.alt, &combination.shift,
                           &combination.gui, &combination.numLock};
    // Passes repeat until one matches no prefix, so any order works and a repeated prefix just
    // sets its flag again. For "Shift+ctrl+Keyboard F1", the first pass takes Shift, the second
    // takes Ctrl, and the third finds nothing.
    for (bool more = true; more;) {
        more = false;
        for (std::size_t i = 0; i < kModifierWords.size(); ++i) {
            if (startsWithFolded(text, kModifierWords[i])) {
                *flags[i] = true;
                text.remove_prefix(kModifierWords[i].size());
                more = true;
            }
        }
    }
    const std::optional<std::uint8_t> code = keyCodeOf(text);
    // An unknown key name is refused, and so is code 0.
    if (!code || *code == 0)
        return std::nullopt;
    combination.key = code;
    return combination;
}

} // namespace OstrelMacroTextMessageUtility
