/*
 * Checks checkReadBack, which predicts the entries that will not show the same after the document
 * is written and Open reads the file again. It also checks the notes and the Save Anyway question
 * built from those problems. Hand-made CheckCases edit a document and name problems that must be
 * found, with their exact fields and phrases their sentence must contain. Two property tests
 * compare the checker with a real write and reread of random documents from DocumentMaker, and
 * with faults planted at known entries of a document that reads back.
 */
#include "ShownEntries.h"
#include "TestDocuments.h"

#include "macrofile/DocumentCheck.h"
#include "macrofile/MacroFileReader.h"
#include "macrofile/MacroFileWriter.h"
#include "macrofile/ReadBackCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

using namespace OstrelMacroTextMessageUtility;
using Testing::narrow;

namespace {

// A written entry: key and content set.
void entry(Document &d, TableId table, int position, std::u16string content,
           std::uint8_t key = 0x04, std::u16string label = {})
{
    // Sets label, key and content together so that the entry is written; the label is set even
    // when empty.
    RecordTable &t = d.table(table);
    t.setLabel(position, label);
    t.setKey(position, key);
    t.setContent(position, content);
}

// Fills every row of both tables with printable content, key 0x04 plus the row (at most 0x35) and
// label L, so that the whole document reads back with no problem.
void everyEntryWritten(Document &d)
{
    d.ClearDataTables();
    for (const TableId table : {TableId::Macros, TableId::TextMessages}) {
        for (int position = 0; position < kRecordCount; ++position)
            entry(d, table, position, u"text " + std::u16string(1, char16_t(u'A' + position % 26)),
                  std::uint8_t(0x04 + position), u"L");
    }
}

struct Expected
{
    TableId table;
    int position;
    std::vector<Column> fields;
    std::vector<std::string> facts; // pieces the sentence must hold
};

struct CheckCase
{
    const char *name;
    std::function<void(Document &)> edit;
    // The total number of problems reported.
    std::size_t problemCount;
    std::vector<Expected> named; // problems that must be among them, exactly as given
};

constexpr TableId M = TableId::Macros;
constexpr TableId T = TableId::TextMessages;
// The fields reported for an entry that is lost with its label, key and content all set.
const std::vector<Column> kWhole {Column::Label, Column::Key, Column::Content};

const CheckCase kCases[] = {
    {"FreshDocumentReadsBack", [](Document &) {}, 0, {}},
    {"FullDocumentReadsBack", everyEntryWritten, 0, {}},
    {"UnsetAndEmptyLookTheSame",
     [](Document &d) {
         d.macrosDataTable.setLabel(0, u"");
         d.macrosDataTable.setFlag(0, Column::Ctrl, false);
         d.macrosDataTable.setContent(1, u"");
         d.macrosDataTable.setKey(2, 0); // the empty-named key, never written without content
     },
     0,
     {}},
    {"EmptyContentTakesTheNextRecordLine",
     [](Document &d) {
         d.ClearDataTables();
         // Macro 7's empty content makes Open take macro 8's record line as that content, so macro
         // 8 is lost.
         entry(d, M, 6, u"");
         entry(d, M, 7, u"c8", 0x05, u"L8");
     },
     2,
     {{M,
       6,
       {Column::Content},
       {"Macro 7 has a key but no content", "macro 8's", "macro 8 is lost"}},
      {M, 7, kWhole, {"Macro 8 is lost", "content of macro 7"}}}},
    {"EmptyContentOfTheLastWrittenEntryReadsBack",
     [](Document &d) {
         d.ClearDataTables();
         entry(d, M, 0, u"a");
         // The last written entry has no following line to swallow, so its empty content reads
         // back.
         entry(d, T, 49, u"");
     },
     0,
     {}},
    {"EmptyContentAcrossTheTables",
     [](Document &d) {
         d.ClearDataTables();
         // The swallowing crosses tables: macro 50's empty content takes text message 1's line.
         entry(d, M, 49, u"");
         entry(d, T, 0, u"t1", 0x06);
     },
     2,
     {{M, 49, {Column::Content}, {"Macro 50", "text message 1's"}},
      {T, 0, {Column::Key, Column::Content}, {"Text message 1 is lost", "macro 50"}}}},
    {"EmptyContentsInARowLoseEverySecondEntry",
     [](Document &d) {
         d.ClearDataTables();
         // Rows 0 and 2 have empty contents and swallow rows 1 and 3, which makes four problems.
         // Row 1 reports only its key, because its label and content were empty anyway.
         for (int position = 0; position < 3; ++position)
             entry(d, M, position, u"", std::uint8_t(0x04 + position));
         entry(d, M, 3, u"d", 0x07);
     },
     4,
     {{M, 0, {Column::Content}, {"Macro 1 has a key but no content", "macro 2 is lost"}},
      {M, 1, {Column::Key}, {"Macro 2 is lost", "content of macro 1"}},
      {M, 2, {Column::Content}, {"Macro 3 has a key but no content", "macro 4 is lost"}},
      {M, 3, {Column::Key, Column::Content}, {"Macro 4 is lost", "content of macro 3"}}}},
    {"EightBitCharacterInALabelStopsOpen",
     [](Document &d) {
         everyEntryWritten(d);
         // The high byte in macro 2's label stops Open. That entry and the 98 after it (48 macros
         // and 50 text messages) make the 99 problems.
         d.macrosDataTable.setLabel(1, u"caf\u00e9");
     },
     99,
     {{M,
       1,
       kWhole,
       {"Macro 2's label holds '", "(U+00E9)", "macro 2 and the 98 entries after it are lost"}},
      {M, 2, kWhole, {"Macro 3 is lost", "Open stops before it", "macro 2's label"}},
      {T, 49, kWhole, {"Text message 50 is lost", "(U+00E9) in macro 2's label"}}}},
    {"EightBitCharacterInAContentKeepsTheLabelAndKey",
     [](Document &d) {
         d.ClearDataTables();
         // The stop falls in macro 2's content after its label and key were read, so only its
         // content is lost, plus the whole of macro 3.
         entry(d, M, 1, u"\u00fc", 0x05, u"L");
         entry(d, M, 2, u"x");
     },
     2,
     {{M,
       1,
       {Column::Content},
       {"(U+00FC)", "macro 2 loses its content, and the entry after it is lost"}},
      {M, 2, {Column::Key, Column::Content}, {"Macro 3 is lost"}}}},
    {"CharacterWithAnEightBitLowByteStopsOpen",
     [](Document &d) { entry(d, T, 4, u"\u20ac5"); },
     1,
     {{T, 4, {Column::Content}, {"Text message 5's content", "(U+20AC)", "Open stops there"}}}},
    {"ZeroCharacterStopsOpen",
     [](Document &d) { entry(d, M, 0, std::u16string(u"a\0b", 3)); },
     1,
     {{M, 0, {Column::Content}, {"a zero character (U+0000)", "Open stops there"}}}},
    {"CharacterOutsideTheBasicPlaneIsNamedWhole",
     [](Document &d) { entry(d, M, 0, u"x", 0x04, u"\U0001F600"); },
     1,
     {{M, 0, kWhole, {"Macro 1's label holds '", "(U+1F600)", "Open stops there"}}}},
    {"CharacterAboveEightBitsIsWrittenAsItsLowByte",
     [](Document &d) { entry(d, M, 3, u"\u0141x"); },
     1,
     {{M, 3, {Column::Content}, {"(U+0141)", "writes it as 'A'", "macro 4's content changes"}}}},
    {"LineBreakInAContentCutsIt",
     [](Document &d) { entry(d, M, 0, u"ab\ncd"); },
     1,
     {{M, 0, {Column::Content}, {"a line break (LF, U+000A)", "macro 1's content changes"}}}},
    {"LineBreakInALabelMovesTheEntry",
     [](Document &d) { entry(d, M, 0, u"x", 0x04, u"a\n1"); },
     2,
     {{M, 0, kWhole, {"Macro 1's label holds a line break", "macro 11 changes too"}},
      {M, 10, kWhole, {"Macro 11", "the line break in macro 1's label"}}}},
    {"CharacterWrittenAsCarriageReturn",
     [](Document &d) { entry(d, M, 0, u"ab\u010dcd"); },
     1,
     {{M, 0, {Column::Content}, {"(U+010D)", "writes as a line break"}}}},
    {"LabelAndFlagsWithoutAKeyAreNotWritten",
     [](Document &d) {
         // Without a key the row is not written, so the label and the ticked Shift flag are the
         // lost fields.
         d.macrosDataTable.setLabel(2, u"x");
         d.macrosDataTable.setFlag(2, Column::Shift, true);
     },
     1,
     {{M, 2, {Column::Label, Column::Shift}, {"Macro 3 has no key", "macro 3 is lost"}}}},
    {"ContentWithoutAKeyIsNotWrittenAfterNew",
     [](Document &d) {
         d.ClearDataTables();
         // After clearing there is no key, so the content alone is not written.
         d.textMessagesDataTable.setContent(9, u"hello");
     },
     1,
     {{T, 9, {Column::Content}, {"Text message 10 has no key"}}}},
    {"KeyWithoutAnEnteredContentIsNotWritten",
     [](Document &d) {
         // The fresh content is unset, so the key and the Gui flag are the fields lost.
         d.macrosDataTable.setKey(3, 0x05);
         d.macrosDataTable.setFlag(3, Column::Gui, true);
     },
     1,
     {{M, 3, {Column::Gui, Column::Key}, {"Macro 4 has a key but its content was never entered"}}}},
    {"StopInTheSwallowedLineSparesTheEntryBefore",
     [](Document &d) {
         d.ClearDataTables();
         // The stop falls in the line macro 1 would take as content. Macro 1 still shows the empty
         // content it has, so only macro 2 is reported.
         entry(d, M, 0, u"");
         entry(d, M, 1, u"x", 0x05, u"\u00e9");
     },
     1,
     {{M, 1, kWhole, {"Macro 2's label", "Open stops there", "macro 2 is lost"}}}},
    {"TwoCausesInOneEntry",
     [](Document &d) {
         d.ClearDataTables();
         // Both causes in macro 1 land in one problem; macro 2, whose line is swallowed, is the
         // second.
         entry(d, M, 0, u"", 0x04, u"\u0141");
         entry(d, M, 1, u"y");
     },
     2,
     {{M, 0, {Column::Label, Column::Content}, {"has a key but no content", "writes it as 'A'"}},
      {M, 1, {Column::Key, Column::Content}, {"Macro 2 is lost"}}}},
};

class ReadBack : public testing::TestWithParam<CheckCase>
{
};

void PrintTo(const CheckCase &c, std::ostream *os)
{
    *os << c.name;
}

TEST_P(ReadBack, NamesTheEntriesFieldsAndCauses)
{
    Document document;
    GetParam().edit(document);
    const std::vector<ReadBackProblem> problems = checkReadBack(document);
    EXPECT_EQ(problems.size(), GetParam().problemCount);
    for (const Expected &expected : GetParam().named) {
        // Problems are matched by table and row, so each named entry must be reported at most once
        // for the lookup to be exact.
        const auto found = std::find_if(problems.begin(), problems.end(), [&](const auto &p) {
            return p.table == expected.table && p.position == expected.position;
        });
        ASSERT_NE(found, problems.end()) << "no problem at row " << expected.position + 1;
        // The fields must match exactly, in order; the sentence is narrowed to print on failure.
        EXPECT_EQ(found->fields, expected.fields) << narrow(found->sentence);
        for (const std::string &fact : expected.facts)
            EXPECT_NE(narrow(found->sentence).find(fact), std::string::npos)
                << "missing \"" << fact << "\" in: " << narrow(found->sentence);
    }
}

INSTANTIATE_TEST_SUITE_P(Documents, ReadBack, testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ReadBackNotes, CountSentence)
{
    // Zero problems give no note; the noun is singular only for 1.
    EXPECT_EQ(readBackCountNote(0), u"");
    EXPECT_EQ(readBackCountNote(1), u"1 entry will not read back as shown");
    EXPECT_EQ(readBackCountNote(3), u"3 entries will not read back as shown");
}

TEST(ReadBackNotes, ListsTheFirstTenThenHowManyMore)
{
    // Twelve problems give ten sentences and a line counting the two left; with exactly ten, no
    // count line follows.
    std::vector<ReadBackProblem> problems(12);
    for (std::size_t i = 0; i < problems.size(); ++i)
        problems[i].sentence = std::u16string {u's', char16_t(u'a' + i)};
    const std::vector<std::u16string> lines = readBackProblemLines(problems);
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[0], u"sa");
    EXPECT_EQ(lines[9], u"sj");
    EXPECT_EQ(lines[10], u"and 2 more");
    problems.resize(10);
    EXPECT_EQ(readBackProblemLines(problems).size(), 10u);
}

TEST(ReadBackNotes, SaveAnywayQuestionCountsListsAndSaysWhatEachAnswerDoes)
{
    DocumentProblems problems;
    problems.combinations = {{TableId::Macros, 9, {}, u"Macro 10 has no key."}};
    EXPECT_EQ(saveAnywayQuestion(problems), u"") << "entries that read back ask nothing";

    problems.readBack = {{TableId::Macros, 1, {Column::Label}, u"sa"},
                         {TableId::TextMessages, 4, {Column::Content}, u"sb"}};
    // Sentences are separated by blank lines, and the combinations line is added only when
    // combination problems exist.
    EXPECT_EQ(saveAnywayQuestion(problems),
              u"2 entries will not read back as shown:\n\nsa\n\nsb\n\n"
                  + combinationSaveLine(problems.combinations)
                  + u"\n\nSave Anyway writes the file as it is; Cancel writes nothing and goes to "
                    u"the first of them.");
    problems.combinations.clear();
    EXPECT_EQ(saveAnywayQuestion(problems),
              u"2 entries will not read back as shown:\n\nsa\n\nsb\n\nSave Anyway writes the "
              u"file as it is; Cancel writes nothing and goes to the first of them.");
}

// Random documents, with the characters and shapes that trouble the file.
class DocumentMaker
{
public:
    explicit DocumentMaker(unsigned seed) : m_random(seed) { }

    Document make()
    {
        Document d;
        // Half the documents skip clearing, so default and cleared states both occur.
        if (pick(2) == 0)
            d.ClearDataTables();
        // A tidy document writes every entry it fills, in plain text, so that it reads back.
        m_tidy = pick(3) == 0;
        for (const TableId table : {TableId::Macros, TableId::TextMessages}) {
            for (int position = 0; position < kRecordCount; ++position) {
                if (pick(3) == 0)
                    continue;
                RecordTable &t = d.table(table);
                if (m_tidy) {
                    t.setLabel(position, text(kLabelLimit));
                    t.setKey(position, std::uint8_t(pick(256)));
                    // Never empty, so that no entry takes the next line as its content.
                    std::u16string content = text(kContentLimit - 1);
                    content.insert(content.begin(), u'c');
                    t.setContent(position, content);
                    continue;
                }
                if (pick(2))
                    t.setLabel(position, text(kLabelLimit));
                for (const Column c : Testing::kFlagColumns) {
                    if (pick(3) != 0)
                        t.setFlag(position, c, pick(2) == 0);
                }
                if (pick(5) != 0)
                    t.setKey(position, std::uint8_t(pick(4) == 0 ? 0 : pick(256)));
                if (pick(5) != 0)
                    t.setContent(position, pick(4) == 0 ? std::u16string() : text(kContentLimit));
            }
        }
        return d;
    }

private:
    unsigned pick(unsigned n)
    {
        // Uniform over 0 to n-1; n must be at least 1.
        return std::uniform_int_distribution<unsigned>(0, n - 1)(m_random);
    }
    std::u16string text(std::size_t limit)
    {
        // Characters that trouble the file: line breaks, zero, characters above 8 bits (some with
        // a line-break low byte), characters with meaning in a record line, and a lone surrogate.
        static const std::u16string kRare {u'\r',     u'\n',     u'\0',           u'\u00e9',
                                           u'\u0141', u'\u010a', u'\u20ac',       u'#',
                                           u',',      u'1',      char16_t(0xD83D)};
        std::u16string out;
        // Lengths run from 0 to limit.
        const std::size_t size = pick(unsigned(limit) + 1);
        for (std::size_t i = 0; i < size; ++i)
            out += !m_tidy && pick(40) == 0 ? kRare[pick(unsigned(kRare.size()))]
                                            : char16_t(u' ' + pick(95));
        return out;
    }
    std::mt19937 m_random;
    bool m_tidy = false;
};

// No problem is reported exactly when the document Open reads from the written file shows the
// same, and each reported entry names the fields that show otherwise.
TEST(ReadBackProperty, ReportsExactlyTheFieldsThatDoNotComeBack)
{
    DocumentMaker maker(13);
    int withProblems = 0;
    for (int round = 0; round < 1500; ++round) {
        const Document document = maker.make();
        const std::vector<Testing::ShownDifference> expected
            = Testing::shownDifferences(document, Testing::reread(document));
        const std::vector<ReadBackProblem> problems = checkReadBack(document);
        withProblems += problems.empty() ? 0 : 1;
        ASSERT_EQ(problems.empty(), expected.empty()) << "round " << round;
        // Entries are then compared index by index, so checkReadBack must report in the same
        // table-then-row order as shownDifferences.
        ASSERT_EQ(problems.size(), expected.size()) << "round " << round;
        for (std::size_t i = 0; i < problems.size(); ++i) {
            ASSERT_EQ(problems[i].table, expected[i].table) << "round " << round;
            ASSERT_EQ(problems[i].position, expected[i].position) << "round " << round;
            EXPECT_EQ(problems[i].fields, expected[i].fields) << "round " << round;
            EXPECT_FALSE(problems[i].sentence.empty()) << "round " << round;
        }
    }
    // The generator must reach both outcomes for the property to mean anything.
    EXPECT_GT(withProblems, 100);
    EXPECT_LT(withProblems, 1500);
}

// A fault put into a document that reads back, at a known entry, with the fields it costs by the
// file's rules: an entry is written only with a key and a content, and the file keeps the low 8
// bits of each character.
enum class Fault {
    LabelBeyondEightBits, // 'Ł' (U+0141) is written as 'A': the label alone changes
    ContentBeyondEightBits, // a last 'ł' (U+0142) is written as 'B': the content alone changes
    NoKey, // not written: every field that shows something is lost, the key shows 0 either way
    NoContent, // not written: every field that shows something is lost, the content was empty
};

// Changes one entry of a document that reads back and returns the fields the change should cost.
std::vector<Column> putFault(RecordTable &table, int position, Fault fault)
{
    const Record &record = table.record(position);
    std::vector<Column> lost;
    // The label always counts as lost, because the test gives every label at least one character.
    // A flag counts only when true, since a lost flag shows false. keyCounts adds the key when it
    // is still set.
    const auto losesAll = [&](bool keyCounts) {
        lost.push_back(Column::Label);
        for (const Column flag : Testing::kFlagColumns) {
            if (record.flag(flag)->value_or(false))
                lost.push_back(flag);
        }
        if (keyCounts)
            lost.push_back(Column::Key);
    };
    switch (fault) {
    case Fault::LabelBeyondEightBits: {
        // Appended rather than prefixed: GCC 12's -O3 misreads an insert at the front (-Wrestrict).
        std::u16string label(1, u'\u0141');
        // Needs a non-empty label: its first character is replaced by the wide one.
        label += record.label->substr(1);
        table.setLabel(position, label);
        return {Column::Label};
    }
    case Fault::ContentBeyondEightBits:
        // Replaces the last content character; the test's contents are never empty.
        table.setContent(position,
                         record.content->substr(0, record.content->size() - 1) + u"\u0142");
        return {Column::Content};
    case Fault::NoKey:
        losesAll(false);
        lost.push_back(Column::Content);
        table.setKey(position, std::nullopt);
        return lost;
    case Fault::NoContent:
        losesAll(true);
        table.setContent(position, std::nullopt);
        return lost;
    }
    // Reached only for a value outside the four faults.
    return lost;
}

TEST(ReadBackProperty, AFaultPutAtAnEntryIsReportedThereAndNowhereElse)
{
    std::mt19937 random(29);
    const auto pick = [&random](int n) {
        return std::uniform_int_distribution<int>(0, n - 1)(random);
    };
    for (int round = 0; round < 300; ++round) {
        // Every entry written, in letters and digits: it reads back.
        Document document;
        for (const TableId table : {TableId::Macros, TableId::TextMessages}) {
            RecordTable &t = document.table(table);
            for (int position = 0; position < kRecordCount; ++position) {
                // Labels are 1 to kLabelLimit copies of one lowercase letter.
                t.setLabel(
                    position,
                    std::u16string(std::size_t(1 + pick(kLabelLimit)), char16_t(u'a' + pick(26))));
                for (const Column flag : Testing::kFlagColumns)
                    t.setFlag(position, flag, pick(2) == 0);
                t.setKey(position, std::uint8_t(1 + pick(255)));
                std::u16string content(1, u'c');
                // Content is 'c' plus 0 to kContentLimit - 1 digits, so it is never empty and
                // never over the limit.
                const std::size_t digits = std::size_t(pick(kContentLimit));
                content.append(digits, char16_t(u'0' + pick(10)));
                t.setContent(position, content);
            }
        }
        // The untouched document must read back, or the faults' costs would mix with other
        // problems.
        ASSERT_TRUE(checkReadBack(document).empty()) << "round " << round;

        // One to three faults at distinct entries, each of a kind picked at random.
        std::vector<Testing::ShownDifference> expected;
        const int faults = 1 + pick(3);
        while (int(expected.size()) < faults) {
            const TableId table = pick(2) == 0 ? TableId::Macros : TableId::TextMessages;
            const int position = pick(kRecordCount);
            // A row already faulted is skipped, so each fault is reported on its own.
            if (std::any_of(expected.begin(), expected.end(), [&](const auto &e) {
                    return e.table == table && e.position == position;
                }))
                continue;
            const std::vector<Column> fields
                = putFault(document.table(table), position, Fault(pick(4)));
            expected.push_back({table, position, fields});
        }
        // Sorted into table-then-row order, the order in which checkReadBack reports.
        std::sort(expected.begin(), expected.end(), [](const auto &a, const auto &b) {
            return std::pair(int(a.table), a.position) < std::pair(int(b.table), b.position);
        });

        const std::vector<ReadBackProblem> problems = checkReadBack(document);
        ASSERT_EQ(problems.size(), expected.size()) << "round " << round;
        for (std::size_t i = 0; i < problems.size(); ++i) {
            EXPECT_EQ(problems[i].table, expected[i].table) << "round " << round;
            EXPECT_EQ(problems[i].position, expected[i].position) << "round " << round;
            EXPECT_EQ(problems[i].fields, expected[i].fields) << "round " << round;
            EXPECT_FALSE(problems[i].sentence.empty()) << "round " << round;
        }
    }
}

} // namespace
