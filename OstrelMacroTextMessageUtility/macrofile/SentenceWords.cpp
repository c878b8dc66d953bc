/*
 * Builds the English phrases the checks use to name entries and lists of entries. Each returning
 * form wraps its append form on a fresh string. One separator helper joins every list with ", "
 * and a final " and ", and more than kNamedOthers other entries collapse into a count.
 */
#include "SentenceWords.h"

#include <charconv>

namespace OstrelMacroTextMessageUtility::SentenceWords {

namespace {

// ", " between words, " and " before the last of `count`.
void appendSeparator(std::u16string &out, std::size_t index, std::size_t count)
{
    // Word 0 gets no separator and the last word gets " and ". With count 3 this gives "a", ", b",
    // " and c"; with count 2 the second word is already the last, so "a and b".
    if (index > 0)
        out += index + 1 == count ? u" and " : u", ";
}

} // namespace

void appendNumber(std::u16string &out, std::size_t n)
{
    // 24 characters hold any 64-bit size_t in decimal (at most 20 digits), so to_chars always has
    // room.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    // Each ASCII digit is widened to one UTF-16 unit.
    out.append(digits, end);
}

std::u16string number(std::size_t n)
{
    std::u16string out;
    appendNumber(out, n);
    return out;
}

void appendEntry(std::u16string &out, RecordLocation location, bool atStart)
{
    const std::u16string_view name
        = location.table == TableId::Macros ? u"macro " : u"text message ";
    // Capitalises only the first letter by moving 'm' or 't' from lower to upper case. This works
    // because both names begin with an ASCII lowercase letter.
    out += atStart ? char16_t(name[0] - u'a' + u'A') : name[0];
    out += name.substr(1);
    // Positions 0..49 are shown as 1..50.
    appendNumber(out, std::size_t(location.position + 1));
}

std::u16string entry(RecordLocation location, bool atStart)
{
    std::u16string out;
    appendEntry(out, location, atStart);
    return out;
}

std::u16string joined(const std::vector<std::u16string> &words)
{
    std::u16string out;
    for (std::size_t i = 0; i < words.size(); ++i) {
        appendSeparator(out, i, words.size());
        out += words[i];
    }
    return out;
}

void appendOtherEntries(std::u16string &out, const std::vector<RecordLocation> &entries)
{
    // Four or more entries are given as a count, e.g. "4 other entries", instead of by name.
    if (entries.size() > kNamedOthers) {
        appendNumber(out, entries.size());
        out += u" other entries";
        return;
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        appendSeparator(out, i, entries.size());
        appendEntry(out, entries[i], false);
    }
}

std::u16string otherEntries(const std::vector<RecordLocation> &entries)
{
    std::u16string out;
    appendOtherEntries(out, entries);
    return out;
}

void appendEntryAndOthers(std::u16string &out, RecordLocation location,
                          const std::vector<RecordLocation> &others)
{
    appendEntry(out, location, true);
    if (others.size() > kNamedOthers) {
        out += u" and ";
        appendOtherEntries(out, others);
        return;
    }
    for (std::size_t i = 0; i < others.size(); ++i) {
        // The index is shifted by one so the leading entry counts as word 0. With two others,
        // words 1 and 2 of 3 give ", macro 7" and then " and text message 5".
        appendSeparator(out, i + 1, others.size() + 1);
        appendEntry(out, others[i], false);
    }
}

} // namespace OstrelMacroTextMessageUtility::SentenceWords
