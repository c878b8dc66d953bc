/*
 * Predicts what Save As would lose. checkReadBack writes the document with writeMacroFile, opens
 * those bytes into a fresh document with openMacroFile, and lists each entry whose compared
 * columns differ from what is shown. When there are differences, Explainer walks the written
 * entries in file order to find three things: the first byte that stops the reader, the entries
 * with an empty content whose next record line the reader takes as content, and the first line
 * break. It classifies each problem by those causes and writes its sentence. readBackCountNote and
 * readBackProblemLines turn the list into the count and the lines shown to the user.
 */
#include "ReadBackCheck.h"

#include "MacroFileReader.h"
#include "MacroFileWriter.h"
#include "SentenceWords.h"
#include "model/AsciiText.h"
#include "model/RecordLocation.h"

#include <array>
#include <string_view>

namespace OstrelMacroTextMessageUtility {

namespace {

using SentenceWords::number;

// The columns compared between the shown and the read-back record, in the order their differences
// are listed.
constexpr std::array<Column, 8> kFields {Column::Label, Column::Ctrl,   Column::Alt,
                                         Column::Shift, Column::Gui,    Column::NumLock,
                                         Column::Key,   Column::Content};
// readBackProblemLines lists at most this many sentences and sums up the rest in one last line.
constexpr std::size_t kListedProblems = 10;

// An unset text reads as empty, the same as an empty one.
std::u16string_view shownText(const std::optional<std::u16string> &text)
{
    return text ? std::u16string_view(*text) : std::u16string_view();
}

bool shownEmpty(const Record &record, Column column)
{
    // A default Record stands for an empty entry: a column is shown empty when sameAsShown finds
    // it equal to that record's column.
    static const Record fresh;
    return sameAsShown(record, fresh, column);
}

bool shownEmpty(const Record &record)
{
    for (const Column column : kFields) {
        if (!shownEmpty(record, column))
            return false;
    }
    return true;
}

// Column::Content, and any column not listed here, fall through to "content".
const char16_t *fieldNoun(Column column)
{
    switch (column) {
    case Column::Label:
        return u"label";
    case Column::Ctrl:
        return u"Ctrl flag";
    case Column::Alt:
        return u"Alt flag";
    case Column::Shift:
        return u"Shift flag";
    case Column::Gui:
        return u"GUI flag";
    case Column::NumLock:
        return u"Num Lock flag";
    case Column::Key:
        return u"key";
    default:
        return u"content";
    }
}

std::u16string fieldList(const std::vector<Column> &fields)
{
    std::vector<std::u16string> words;
    for (const Column column : fields)
        words.emplace_back(fieldNoun(column));
    return SentenceWords::joined(words);
}

// Writes the low digits * 4 bits of value, most significant first and zero-padded: hex(0xE9, 4)
// gives "00E9".
std::u16string hex(unsigned value, int digits)
{
    static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
    std::u16string out;
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4)
        out += kDigits[(value >> shift) & 0xF];
    return out;
}

// What happens to a character in the file: the writer keeps its low 8 bits.
enum class CharTrouble { None, Stop, LineBreak, Changed };

// Mirrors the reader's byte classes on the written byte. U+00E9 (0xE9) and U+0100 (0x00) stop it,
// and U+010A (0x0A) breaks the line. U+0141 (0x41) reads back as 'A', so it is Changed. Characters
// 0x01 to 0x7F other than CR and LF are None.
CharTrouble troubleOf(char16_t c)
{
    const unsigned byte = c & 0xFF;
    if (byte == 0 || byte >= 0x80)
        return CharTrouble::Stop;
    if (byte == '\r' || byte == '\n')
        return CharTrouble::LineBreak;
    return c > 0xFF ? CharTrouble::Changed : CharTrouble::None;
}

// "'é' (U+00E9)", "a line break (LF, U+000A)", "a zero character (U+0000)".
std::u16string describeChar(std::u16string_view text, std::size_t index)
{
    const auto isHigh = [](char16_t u) {
        return u >= 0xD800 && u < 0xDC00;
    };
    if (index > 0 && text[index] >= 0xDC00 && text[index] < 0xE000 && isHigh(text[index - 1]))
        --index; // the second half of a pair: name the whole character
    const char16_t c = text[index];
    if (c == 0)
        return u"a zero character (U+0000)";
    if (c == u'\r')
        return u"a line break (CR, U+000D)";
    if (c == u'\n')
        return u"a line break (LF, U+000A)";
    const bool high = c >= 0xD800 && c < 0xDC00;
    const bool low = c >= 0xDC00 && c < 0xE000;
    // U+1F600 is the pair D83D DE00: 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, shown with 5
    // digits. Code points above 0xFFFFF take 6.
    if (high && index + 1 < text.size() && text[index + 1] >= 0xDC00 && text[index + 1] < 0xE000) {
        const unsigned codePoint
            = 0x10000 + ((unsigned(c) - 0xD800) << 10) + (unsigned(text[index + 1]) - 0xDC00);
        return u"'" + std::u16string(text.substr(index, 2)) + u"' (U+"
            + hex(codePoint, codePoint > 0xFFFFF ? 6 : 5) + u")";
    }
    // Either a high half with no low half after it, or a low half with no high half before it.
    if (high || low)
        return u"a lone surrogate (U+" + hex(c, 4) + u")";
    return u"'" + std::u16string(1, c) + u"' (U+" + hex(c, 4) + u")";
}

// How the written byte of a changed character reads: "'A'", or "byte 0x09" for a control byte.
std::u16string describeByte(char16_t c)
{
    // For example, U+0141 gives "'A'" and U+0109 gives "byte 0x09".
    const unsigned byte = c & 0xFF;
    if (byte >= 0x20 && byte < 0x7F)
        return u"'" + std::u16string(1, char16_t(byte)) + u"'";
    return u"byte 0x" + hex(byte, 2);
}

// The first character of a kind in a written entry, in the order the writer puts them out.
struct CharSpot
{
    Column column = Column::Label;
    std::size_t index = 0;
    bool found = false;
};

// Labels are searched before contents because the writer puts the label line ahead of the record
// line. The default result, with found false, means no character of the kind occurs.
CharSpot findTrouble(const Record &record, CharTrouble kind)
{
    for (const Column column : {Column::Label, Column::Content}) {
        const std::u16string_view text
            = shownText(column == Column::Label ? record.label : record.content);
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (troubleOf(text[i]) == kind)
                return {column, i, true};
        }
    }
    return {};
}

std::u16string_view spotText(const Record &record, const CharSpot &spot)
{
    return shownText(spot.column == Column::Label ? record.label : record.content);
}

// What became of an entry: "macro 8 is lost", "macro 2 loses its content", "macro 7's content
// changes".
std::u16string outcome(RecordLocation entry, const std::vector<Column> &fields, const Record &back,
                       bool atStart)
{
    const std::u16string name = SentenceWords::entry(entry, atStart);
    if (shownEmpty(back))
        return name + u" is lost";
    // When every differing field reads back empty, the entry lost those fields. Otherwise at least
    // one of them took another value.
    bool allEmptied = true;
    for (const Column column : fields)
        allEmptied = allEmptied && shownEmpty(back, column);
    if (allEmptied)
        return name + u" loses its " + fieldList(fields);
    return name + u"'s " + fieldList(fields) + (fields.size() == 1 ? u" changes" : u" change");
}

// Explains the differences found: the written entries in file order tell which entry's bytes
// damage which others.
class Explainer
{
public:
    Explainer(const Document &document, const Document &back,
              std::vector<ReadBackProblem> &problems)
        : m_document(document), m_back(back), m_problems(problems)
    {
        // Entries are walked in the writer's order, so m_written's order is the file's order. Both
        // findStop and findSwallowers below depend on that.
        for (const TableId table : {TableId::Macros, TableId::TextMessages}) {
            for (int position = 0; position < kRecordCount; ++position) {
                const Record &record = document.table(table).record(position);
                m_writtenIndex[index({table, position})] = -1;
                if (isWrittenBySaveAs(record)) {
                    m_writtenIndex[index({table, position})] = int(m_written.size());
                    m_written.push_back({table, position});
                }
            }
        }
        findStop();
        findSwallowers();
    }

    // Every problem is classified before any sentence is built. The stop entry's sentence needs
    // the count of entries lost after the stop, and the first line-breaking entry's sentence needs
    // the list of entries that line break damaged.
    void explain()
    {
        std::vector<Cause> causes(m_problems.size());
        for (std::size_t i = 0; i < m_problems.size(); ++i)
            causes[i] = classify(m_problems[i]);
        for (std::size_t i = 0; i < m_problems.size(); ++i) {
            if (causes[i].kind == CauseKind::AfterStop)
                ++m_lostAfterStop;
            if (causes[i].kind == CauseKind::LineBreakOf)
                m_brokenLineDamage.push_back(location(m_problems[i]));
        }
        if (m_stopIndex >= 0)
            m_stopPlace = stopPlace();
        for (std::size_t i = 0; i < m_problems.size(); ++i)
            m_problems[i].sentence = sentence(m_problems[i], causes[i]);
    }

private:
    enum class CauseKind { StopHere, AfterStop, Swallowed, Own, LineBreakOf, Unknown };
    struct Cause
    {
        CauseKind kind = CauseKind::Unknown;
    };

    // Macros take slots 0 to kRecordCount - 1 of m_writtenIndex, and text messages the next
    // kRecordCount.
    static std::size_t index(RecordLocation entry)
    {
        return std::size_t(entry.table == TableId::Macros ? 0 : kRecordCount)
            + std::size_t(entry.position);
    }
    static RecordLocation location(const ReadBackProblem &problem)
    {
        return {problem.table, problem.position};
    }
    const Record &shown(RecordLocation entry) const
    {
        return m_document.table(entry.table).record(entry.position);
    }
    const Record &back(RecordLocation entry) const
    {
        return m_back.table(entry.table).record(entry.position);
    }
    // A linear search; returns null when the entry has no problem.
    const ReadBackProblem *problemAt(RecordLocation entry) const
    {
        for (const ReadBackProblem &problem : m_problems) {
            if (location(problem) == entry)
                return &problem;
        }
        return nullptr;
    }

    // Sets m_stopIndex and m_stopSpot to the first stop character in file order: entries in
    // written order, and label before content within an entry. Both stay unset when no such
    // character exists.
    void findStop()
    {
        // The reader stops at the first such byte in the file, whatever it was reading.
        for (std::size_t i = 0; i < m_written.size(); ++i) {
            const Record &record = shown(m_written[i]);
            for (const Column column : {Column::Label, Column::Content}) {
                const std::u16string_view text
                    = shownText(column == Column::Label ? record.label : record.content);
                for (std::size_t c = 0; c < text.size(); ++c) {
                    if (troubleOf(text[c]) == CharTrouble::Stop) {
                        m_stopIndex = int(i);
                        m_stopSpot = {column, c, true};
                        return;
                    }
                }
            }
        }
    }

    void findSwallowers()
    {
        // An empty content takes the next record line; the entry after that is read normally.
        m_swallower.assign(m_written.size(), false);
        // Entries from the stop on are never read, so the search for swallowers and line breaks
        // ends at the stop entry.
        const std::size_t limit = m_stopIndex < 0 ? m_written.size() : std::size_t(m_stopIndex);
        for (std::size_t i = 0; i + 1 < m_written.size() && i < limit; ++i) {
            const bool empty = shown(m_written[i]).content->empty();
            // The entry after a swallower is itself taken as content, so it cannot swallow. For
            // example, three empty contents in a row followed by a fourth entry make the first and
            // third swallowers. The entry just before the stop entry is never marked.
            m_swallower[i] = empty && !(i > 0 && m_swallower[i - 1]) && i + 1 != limit;
        }
        for (std::size_t i = 0; i < limit; ++i) {
            if (findTrouble(shown(m_written[i]), CharTrouble::LineBreak).found) {
                m_firstLineBreak = int(i);
                break;
            }
        }
    }

    // An entry that Save As leaves out has its own cause only if nothing else was read into its
    // place. A written entry has its own cause when it swallows the next line, or holds a
    // line-breaking or changed character.
    bool hasOwnCause(RecordLocation entry) const
    {
        const Record &record = shown(entry);
        const int written = m_writtenIndex[index(entry)];
        if (written < 0)
            return shownEmpty(back(entry)); // left out, and nothing else landed there
        return m_swallower[std::size_t(written)]
            || findTrouble(record, CharTrouble::LineBreak).found
            || findTrouble(record, CharTrouble::Changed).found;
    }

    // The causes are tried in order and the first match wins. The stop comes first, then being
    // swallowed, then the entry's own characters, then a line break held by any written entry
    // before the stop.
    Cause classify(const ReadBackProblem &problem) const
    {
        const RecordLocation entry = location(problem);
        const int written = m_writtenIndex[index(entry)];
        if (written >= 0 && m_stopIndex >= 0 && written == m_stopIndex)
            return {CauseKind::StopHere};
        if (written >= 0 && m_stopIndex >= 0 && written > m_stopIndex)
            return {CauseKind::AfterStop};
        // The written > 0 test guards the lookup of the previous entry. A left-out entry (-1) is
        // never classified as swallowed.
        if (written > 0 && m_swallower[std::size_t(written - 1)])
            return {CauseKind::Swallowed};
        if (hasOwnCause(entry))
            return {CauseKind::Own};
        if (m_firstLineBreak >= 0)
            return {CauseKind::LineBreakOf};
        return {CauseKind::Unknown};
    }

    // Names the stopping character and the field holding it. explain computes this once, and only
    // when a stop exists.
    std::u16string stopPlace() const
    {
        const RecordLocation entry = m_written[std::size_t(m_stopIndex)];
        const Record &record = shown(entry);
        return describeChar(spotText(record, m_stopSpot), m_stopSpot.index) + u" in "
            + SentenceWords::entry(entry, false) + u"'s " + fieldNoun(m_stopSpot.column);
    }

    std::u16string sentence(const ReadBackProblem &problem, Cause cause) const
    {
        const RecordLocation entry = location(problem);
        const Record &record = shown(entry);
        const std::u16string name = SentenceWords::entry(entry, true);
        const std::u16string what = outcome(entry, problem.fields, back(entry), false);
        switch (cause.kind) {
        case CauseKind::StopHere: {
            std::u16string text = name + u"'s " + fieldNoun(m_stopSpot.column) + u" holds "
                + describeChar(spotText(record, m_stopSpot), m_stopSpot.index)
                + u", which the file cannot carry: Open stops there, so ";
            // This counts only problems classified AfterStop, so entries after the stop that
            // happen to read back unchanged are not included.
            const std::u16string after = m_lostAfterStop == 1
                ? std::u16string(u"the entry after it")
                : u"the " + number(m_lostAfterStop) + u" entries after it";
            // With no loss after the stop, only this entry's outcome is told. If this entry is
            // itself wholly lost, it joins the list of lost entries in place of its own outcome.
            if (m_lostAfterStop == 0)
                text += what;
            else if (shownEmpty(back(entry)))
                text += SentenceWords::entry(entry, false) + u" and " + after + u" are lost";
            else
                text += what + u", and " + after + (m_lostAfterStop == 1 ? u" is" : u" are")
                    + u" lost";
            return text + u".";
        }
        case CauseKind::AfterStop:
            return outcome(entry, problem.fields, back(entry), true)
                + u": Open stops before it, at " + m_stopPlace + u".";
        case CauseKind::Swallowed: {
            // The entry written just before this one: the swallower whose empty content took this
            // record line.
            const RecordLocation by = m_written[std::size_t(m_writtenIndex[index(entry)] - 1)];
            return outcome(entry, problem.fields, back(entry), true)
                + u": Open takes its record line as the content of "
                + SentenceWords::entry(by, false) + u", which has a key but no content.";
        }
        case CauseKind::Own:
            return ownSentences(problem);
        case CauseKind::LineBreakOf: {
            const RecordLocation by = m_written[std::size_t(m_firstLineBreak)];
            const CharSpot spot = findTrouble(shown(by), CharTrouble::LineBreak);
            return outcome(entry, problem.fields, back(entry), true) + u": the line break in "
                + SentenceWords::entry(by, false) + u"'s " + fieldNoun(spot.column)
                + u" makes Open read the lines after it differently.";
        }
        case CauseKind::Unknown:
            break;
        }
        // An Unknown cause gets only the outcome.
        return outcome(entry, problem.fields, back(entry), true)
            + u" when the file is opened again.";
    }

    std::u16string ownSentences(const ReadBackProblem &problem) const
    {
        const RecordLocation entry = location(problem);
        const Record &record = shown(entry);
        const std::u16string name = SentenceWords::entry(entry, true);
        const std::u16string what = outcome(entry, problem.fields, back(entry), false);
        const int written = m_writtenIndex[index(entry)];
        // Left out by Save As: either the entry has no key, or it has a key but an unset content.
        if (written < 0) {
            if (!record.key)
                return name + u" has no key: Save As leaves out an entry without a key, so " + what
                    + u".";
            return name
                + u" has a key but its content was never entered: Save As leaves out such an "
                  u"entry, so "
                + what + u".";
        }
        std::vector<std::u16string> sentences;
        // The entry at written + 1 exists, because findSwallowers marks only entries that have a
        // next written entry.
        if (m_swallower[std::size_t(written)]) {
            const RecordLocation next = m_written[std::size_t(written + 1)];
            std::u16string text = name
                + u" has a key but no content: Open takes the next record line, "
                + SentenceWords::entry(next, false) + u"'s, as its content";
            // The next entry's damage is told here only when that entry has a problem of its own.
            if (const ReadBackProblem *damaged = problemAt(next))
                text += u", so " + outcome(next, damaged->fields, back(next), false);
            sentences.push_back(text + u".");
        }
        // The character causes share one outcome, told once after the last of them.
        const CharSpot lineBreak = findTrouble(record, CharTrouble::LineBreak);
        const CharSpot changed = findTrouble(record, CharTrouble::Changed);
        if (lineBreak.found) {
            const std::u16string_view text = spotText(record, lineBreak);
            const char16_t c = text[lineBreak.index];
            // A character that is CR or LF itself ends the line. One whose low byte is CR or LF,
            // such as U+010A, becomes a line break only when written.
            std::u16string line = name + u"'s " + fieldNoun(lineBreak.column) + u" holds "
                + describeChar(text, lineBreak.index)
                + (c == u'\r' || c == u'\n' ? u", which ends the line in the file"
                                            : u", which Save As writes as a line break")
                + u": Open reads what follows as a new line";
            if (!changed.found)
                line += u", so " + what;
            // Only the first line-breaking entry in the file also names the entries classified
            // LineBreakOf.
            if (written == m_firstLineBreak && !m_brokenLineDamage.empty())
                line += u", and " + SentenceWords::otherEntries(m_brokenLineDamage)
                    + (m_brokenLineDamage.size() == 1 ? u" changes too" : u" change too");
            sentences.push_back(line + u".");
        }
        if (changed.found) {
            const std::u16string_view text = spotText(record, changed);
            sentences.push_back(name + u"'s " + fieldNoun(changed.column) + u" holds "
                                + describeChar(text, changed.index)
                                + u", which the file cannot carry: Save As writes it as "
                                + describeByte(text[changed.index]) + u", so " + what + u".");
        }
        // The sentences are joined with single spaces.
        std::u16string out;
        for (const std::u16string &text : sentences)
            out += (out.empty() ? u"" : u" ") + text;
        return out;
    }

    const Document &m_document;
    const Document &m_back;
    std::vector<ReadBackProblem> &m_problems;
    std::vector<RecordLocation> m_written; // in file order
    // The position in m_written of each entry, at its index() slot, or -1 for entries that Save As
    // leaves out.
    std::array<int, 2 * kRecordCount> m_writtenIndex {};
    // True for a written entry whose empty content takes the next record line.
    std::vector<bool> m_swallower;
    int m_stopIndex = -1;
    CharSpot m_stopSpot;
    // The first written entry before the stop that holds a line-breaking character, or -1 if there
    // is none.
    int m_firstLineBreak = -1;
    // The problems classified AfterStop, counted by explain before any sentence is built.
    std::size_t m_lostAfterStop = 0;
    std::u16string m_stopPlace; // where Open stops, as the entries after it tell it
    std::vector<RecordLocation> m_brokenLineDamage;
};

} // namespace

std::vector<ReadBackProblem> checkReadBack(const Document &document)
{
    // A fresh Document to read into; openMacroFile clears its tables before reading.
    Document back;
    openMacroFile(back, writeMacroFile(document));
    std::vector<ReadBackProblem> problems;
    for (const TableId table : {TableId::Macros, TableId::TextMessages}) {
        for (int position = 0; position < kRecordCount; ++position) {
            const Record &shown = document.table(table).record(position);
            const Record &read = back.table(table).record(position);
            std::vector<Column> fields;
            // Each entry gets at most one problem, listing every column that does not read back as
            // shown. Problems come in table order, then position order.
            for (const Column column : kFields) {
                if (!sameAsShown(shown, read, column))
                    fields.push_back(column);
            }
            if (!fields.empty())
                problems.push_back({table, position, std::move(fields), {}});
        }
    }
    // Explainer fills each problem's sentence, which is left empty above.
    if (!problems.empty())
        Explainer(document, back, problems).explain();
    return problems;
}

std::u16string readBackCountNote(std::size_t problemCount)
{
    // No note when everything reads back as shown.
    if (problemCount == 0)
        return {};
    return number(problemCount) + (problemCount == 1 ? u" entry" : u" entries")
        + u" will not read back as shown";
}

std::vector<std::u16string> readBackProblemLines(const std::vector<ReadBackProblem> &problems)
{
    std::vector<std::u16string> lines;
    // For example, 13 problems give 10 sentences and a last line for the other 3.
    for (std::size_t i = 0; i < problems.size() && i < kListedProblems; ++i)
        lines.push_back(problems[i].sentence);
    if (problems.size() > kListedProblems)
        lines.push_back(u"and " + number(problems.size() - kListedProblems) + u" more");
    return lines;
}

} // namespace OstrelMacroTextMessageUtility
