/*
 * Checks that checkCombinations marks every written entry whose key combination the device cannot
 * tell apart from another's, or cannot send at all because its key is 0. Cases describe records
 * with 1-based numbers, Testing::documentWith turns them into a document, and each returned
 * problem is compared in order against the expected table, number and sentence. A seeded random
 * test compares the problems' entries and sharedWith lists with Testing::entriesNotTold, whose
 * lists follow the key words the writer puts out. Further tests cover checkDocument running both
 * checks, the count note and Save As line built from the problems, and alsoUsedByNote.
 */
#include "CombinationOracle.h"
#include "TestDocuments.h"

#include "macrofile/CombinationCheck.h"
#include "macrofile/DocumentCheck.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace OstrelMacroTextMessageUtility;
using Testing::narrow;
using Testing::RecordFields;

namespace {

// Short names keep the case tables readable; M and T pick the two record tables.
constexpr TableId M = TableId::Macros;
constexpr TableId T = TableId::TextMessages;
// The expected sentences show kF1 as Keyboard F1 and kA as Keyboard a and A.
constexpr std::uint8_t kF1 = 0x3A;
constexpr std::uint8_t kA = 0x04;

// A written entry: a key, the given flags and a content.
RecordFields written(TableId table, int number, std::uint8_t key,
                     std::vector<std::pair<Column, bool>> flags = {},
                     std::u16string content = u"text")
{
    // Converts the 1-based number used in the cases and sentences to the 0-based position the
    // document stores, leaves the label unset, and gives a non-empty content by default so the
    // entry counts as written.
    return {table, number - 1, std::nullopt, std::move(flags), key, std::move(content)};
}

// Shared by several cases so that their entries hold the same Ctrl + Alt flags.
const std::vector<std::pair<Column, bool>> kCtrlAlt {{Column::Ctrl, true}, {Column::Alt, true}};

// One expected problem; the test compares problems and Marked items index by index, so their order
// must match what checkCombinations returns.
struct Marked
{
    TableId table;
    int number; // 1..50
    std::u16string sentence;
};

// One parameterized case: the records to build, whether to start from New, and the problems
// expected in order.
struct CombinationCase
{
    const char *name;
    std::vector<RecordFields> records;
    bool afterNew; // New first: every content set to the empty text
    std::vector<Marked> marked;
};

// Expected problems come in table order, macros first, then by number, whatever order the records
// are listed in: ThreeWay lists text message 5, macro 7, macro 3 yet expects macro 3, macro 7,
// text message 5. Each sentence names its own entry first and the others in that same order; with
// five sharers the sentence counts the 4 others instead of naming them. Key 0 gets its own no-key
// sentence, and two key-0 entries form no pair.
const CombinationCase kCases[] = {
    {"FreshDocument", {}, false, {}},
    {"DifferentKeysAndFlags",
     {written(M, 1, kA), written(M, 2, kA, {{Column::Ctrl, true}}), written(T, 1, 0x05),
      written(T, 2, kA, {{Column::Shift, true}})},
     false,
     {}},
    {"PairAcrossTheTables",
     {written(M, 3, kF1, kCtrlAlt), written(T, 5, kF1, kCtrlAlt), written(M, 4, kF1)},
     false,
     {{M, 3,
       u"Macro 3 and text message 5 both use Ctrl + Alt + Keyboard F1: the device cannot tell "
       u"them apart."},
      {T, 5,
       u"Text message 5 and macro 3 both use Ctrl + Alt + Keyboard F1: the device cannot tell "
       u"them apart."}}},
    {"PairWithinOneTable",
     {written(T, 1, kA), written(T, 50, kA)},
     false,
     {{T, 1,
       u"Text message 1 and text message 50 both use Keyboard a and A: the device cannot tell "
       u"them apart."},
      {T, 50,
       u"Text message 50 and text message 1 both use Keyboard a and A: the device cannot tell "
       u"them apart."}}},
    {"ThreeWay",
     {written(T, 5, kF1, kCtrlAlt), written(M, 7, kF1, kCtrlAlt), written(M, 3, kF1, kCtrlAlt)},
     false,
     {{M, 3,
       u"Macro 3, macro 7 and text message 5 all use Ctrl + Alt + Keyboard F1: the device cannot "
       u"tell them apart."},
      {M, 7,
       u"Macro 7, macro 3 and text message 5 all use Ctrl + Alt + Keyboard F1: the device cannot "
       u"tell them apart."},
      {T, 5,
       u"Text message 5, macro 3 and macro 7 all use Ctrl + Alt + Keyboard F1: the device cannot "
       u"tell them apart."}}},
    {"FiveWayCountsTheOthers",
     {written(M, 1, kA), written(M, 2, kA), written(M, 3, kA), written(T, 1, kA),
      written(T, 2, kA)},
     false,
     {{M, 1,
       u"Macro 1 and 4 other entries all use Keyboard a and A: the device cannot tell them "
       u"apart."},
      {M, 2,
       u"Macro 2 and 4 other entries all use Keyboard a and A: the device cannot tell them "
       u"apart."},
      {M, 3,
       u"Macro 3 and 4 other entries all use Keyboard a and A: the device cannot tell them "
       u"apart."},
      {T, 1,
       u"Text message 1 and 4 other entries all use Keyboard a and A: the device cannot "
       u"tell them apart."},
      {T, 2,
       u"Text message 2 and 4 other entries all use Keyboard a and A: the device cannot "
       u"tell them apart."}}},
    {"DifferingOnlyInNumLockIsNoPair",
     {written(M, 1, kF1, {{Column::Ctrl, true}, {Column::NumLock, true}}),
      written(T, 1, kF1, {{Column::Ctrl, true}})},
     false,
     {}},
    {"NumLockIsNamed",
     {written(M, 1, kF1, {{Column::NumLock, true}}),
      written(T, 9, kF1, {{Column::NumLock, true}, {Column::Ctrl, false}})},
     false,
     {{M, 1,
       u"Macro 1 and text message 9 both use Num Lock + Keyboard F1: the device cannot tell them "
       u"apart."},
      {T, 9,
       u"Text message 9 and macro 1 both use Num Lock + Keyboard F1: the device cannot tell them "
       u"apart."}}},
    {"UnsetAndFalseFlagsAreTheSame",
     {written(M, 1, kA, {{Column::Gui, false}}), written(M, 2, kA)},
     false,
     {{M, 1, u"Macro 1 and macro 2 both use Keyboard a and A: the device cannot tell them apart."},
      {M, 2,
       u"Macro 2 and macro 1 both use Keyboard a and A: the device cannot tell them apart."}}},
    {"EntriesNotWrittenAreNeverCounted",
     {written(M, 1, kA),
      // The same key, but a content never entered: Save As leaves it out.
      {M, 1, u"L2", {}, kA, std::nullopt},
      // A content but no key.
      {T, 0, u"L3", {}, std::nullopt, u"text"},
      {T, 1, std::nullopt, {}, std::nullopt, u"text"}},
     false,
     {}},
    {"AfterNewAKeyAloneIsWritten",
     {{M, 0, std::nullopt, {}, kA, std::nullopt}, {M, 1, std::nullopt, {}, kA, std::nullopt}},
     true,
     {{M, 1, u"Macro 1 and macro 2 both use Keyboard a and A: the device cannot tell them apart."},
      {M, 2,
       u"Macro 2 and macro 1 both use Keyboard a and A: the device cannot tell them apart."}}},
    {"KeyZeroWithContentCannotBePressed",
     {written(M, 10, 0x00), written(T, 3, 0x00, {{Column::Ctrl, true}}, u""), written(M, 11, kA)},
     false,
     {{M, 10, u"Macro 10 has no key: the device cannot be made to send it."},
      {T, 3, u"Text message 3 has no key: the device cannot be made to send it."}}},
    {"KeyZeroTwiceIsNotAPair",
     {written(M, 1, 0x00), written(M, 2, 0x00)},
     false,
     {{M, 1, u"Macro 1 has no key: the device cannot be made to send it."},
      {M, 2, u"Macro 2 has no key: the device cannot be made to send it."}}},
    {"KeyZeroNeverWrittenIsNotMarked", {{M, 1, std::nullopt, {}, 0x00, std::nullopt}}, false, {}},
    {"CodeWithoutAnEntry",
     {written(M, 1, 0x01, {{Column::Gui, true}}), written(M, 2, 0x01, {{Column::Gui, true}})},
     false,
     {{M, 1,
       u"Macro 1 and macro 2 both use GUI + 0x01 (not in key list): the device cannot tell them "
       u"apart."},
      {M, 2,
       u"Macro 2 and macro 1 both use GUI + 0x01 (not in key list): the device cannot tell them "
       u"apart."}}},
};

// Empty fixture: the cases come from kCases through GetParam.
class CombinationCheck : public testing::TestWithParam<CombinationCase>
{
};

TEST_P(CombinationCheck, MarksEveryWrittenEntryTheDeviceCannotTellApartOrSend)
{
    const CombinationCase &c = GetParam();
    // afterNew is passed through so the AfterNew case gets empty contents instead of unset ones;
    // there a key alone makes an entry written, while in EntriesNotWrittenAreNeverCounted an unset
    // content keeps it out.
    const Document document = Testing::documentWith(c.records, c.afterNew);
    const std::vector<CombinationProblem> problems = checkCombinations(document);
    // ASSERT rather than EXPECT stops the test before the loop could index past the end of
    // c.marked.
    ASSERT_EQ(problems.size(), c.marked.size());
    for (std::size_t i = 0; i < problems.size(); ++i) {
        EXPECT_EQ(problems[i].table, c.marked[i].table) << i;
        // Problems hold 0-based positions; adding 1 gives the number used in the cases. The index
        // is streamed so a failure names the problem.
        EXPECT_EQ(problems[i].position + 1, c.marked[i].number) << i;
        EXPECT_EQ(narrow(problems[i].sentence), narrow(c.marked[i].sentence));
    }
}

// Each case's name becomes the test name, so names must be unique and usable as test names.
INSTANTIATE_TEST_SUITE_P(Documents, CombinationCheck, testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The problems name the same entries, with the same others, as the key words of the lines the
// writer puts out: the check cannot disagree with the file.
TEST(CombinationCheckAgreesWithTheWriter, OnDocumentsOfManySharedWords)
{
    // A fixed seed gives the same 200 documents on every run, so a failing round, printed with the
    // assertion, can be rebuilt.
    std::mt19937 random(29);
    for (int round = 0; round < 200; ++round) {
        Document document;
        // Even rounds clear the data tables first and odd rounds keep the fresh document, so both
        // starting states are compared.
        if (round % 2 == 0)
            document.ClearDataTables();
        // Few keys and flags, so that words meet often; some entries without key or content.
        for (const TableId table : {M, T}) {
            RecordTable &records = document.table(table);
            for (int position = 0; position < kRecordCount; ++position) {
                // One draw decides key and content. Four in five entries get a key; of those, a
                // draw divisible by 7 gives key 0, else one of 0x04 to 0x06. Two in three get
                // content. Example: dice 12 gives 12 % 5 = 2, so a key; 12 % 7 = 5, so 0x04 + 12 %
                // 3 = 0x04; 12 % 3 = 0, so no content.
                const unsigned dice = random();
                if (dice % 5 != 0)
                    records.setKey(position, std::uint8_t(dice % 7 == 0 ? 0 : 0x04 + dice % 3));
                if (dice % 3 != 0)
                    records.setContent(position, u"x");
                // Each flag is touched one time in four and then set true or false at random, so
                // unset and explicitly false flags both occur.
                for (const Column flag : Testing::kFlagColumns) {
                    if (random() % 4 == 0)
                        records.setFlag(position, flag, random() % 2 == 0);
                }
            }
        }
        // The oracle's list is in the same order as the problems, so the two are compared
        // pairwise.
        const std::vector<Testing::EntryNotTold> expected = Testing::entriesNotTold(document);
        const std::vector<CombinationProblem> problems = checkCombinations(document);
        ASSERT_EQ(problems.size(), expected.size()) << round;
        for (std::size_t i = 0; i < problems.size(); ++i) {
            EXPECT_EQ((RecordLocation {problems[i].table, problems[i].position}),
                      expected[i].entry);
            EXPECT_EQ(problems[i].sharedWith, expected[i].others);
            // The wording is checked by the parameterized cases; here only that a sentence is
            // present.
            EXPECT_FALSE(problems[i].sentence.empty());
        }
    }
}

TEST(CombinationCheckAgreesWithTheWriter, FullDocumentSharesEachKeyAcrossTheTables)
{
    // The benchmark's document: macro n and text message n hold the same combination.
    const std::vector<CombinationProblem> problems = checkCombinations(Testing::fullDocument());
    // Every entry of both tables is marked; the first problem shares only with text message
    // position 0 and the last only with macro position 49.
    ASSERT_EQ(problems.size(), 2u * kRecordCount);
    EXPECT_EQ(problems.front().sharedWith, (std::vector<RecordLocation> {{T, 0}}));
    EXPECT_EQ(problems.back().sharedWith, (std::vector<RecordLocation> {{M, 49}}));
}

TEST(DocumentCheck, RunsBothChecks)
{
    // Macro 1 has an empty content but, after New, still counts as written, so it pairs with macro
    // 2; the text message has a label and content but no key.
    const Document document = Testing::documentWith(
        {written(M, 1, kA, {}, u""), written(M, 2, kA), {T, 1, u"L", {}, std::nullopt, u"x"}},
        true);
    const DocumentProblems problems = checkDocument(document);
    // checkDocument must give exactly what the two checks give when run on their own.
    EXPECT_EQ(problems.readBack, checkReadBack(document));
    EXPECT_EQ(problems.combinations, checkCombinations(document));
    EXPECT_FALSE(problems.readBack.empty());
    EXPECT_EQ(problems.combinations.size(), 2u);
}

// Expected count note and Save As line for a document; both are empty when no problem is found.
struct NoteCase
{
    const char *name;
    std::vector<RecordFields> records;
    std::u16string countNote;
    std::u16string saveLine;
};

// Shared and unpressable entries are counted apart, and the wording follows the counts: one
// unpressable entry gives it, two give them, and Both joins the two counts in one note with one
// ending.
const NoteCase kNotes[] = {
    {"Nothing", {written(M, 1, kA)}, u"", u""},
    {"OnePair",
     {written(M, 1, kA), written(T, 1, kA)},
     u"2 entries share a key combination",
     u"Also, 2 entries share a key combination: Save As writes them as they are, but the device "
     u"cannot tell them apart."},
    {"OneWithoutKey",
     {written(M, 1, 0x00)},
     u"1 entry cannot be pressed",
     u"Also, 1 entry cannot be pressed: Save As writes it as it is, but the device cannot be "
     u"made to send it."},
    {"TwoWithoutKey",
     {written(M, 1, 0x00), written(M, 2, 0x00)},
     u"2 entries cannot be pressed",
     u"Also, 2 entries cannot be pressed: Save As writes them as they are, but the device cannot "
     u"be made to send them."},
    {"Both",
     {written(M, 1, kA), written(M, 2, kA), written(M, 3, kA), written(T, 1, 0x00)},
     u"3 entries share a key combination, 1 cannot be pressed",
     u"Also, 3 entries share a key combination, 1 cannot be pressed: Save As writes them as they "
     u"are, but the device cannot tell them apart or send them."},
};

class CombinationNotes : public testing::TestWithParam<NoteCase>
{
};

TEST_P(CombinationNotes, CountSharedAndUnpressableEntriesApart)
{
    const std::vector<CombinationProblem> problems
        = checkCombinations(Testing::documentWith(GetParam().records));
    EXPECT_EQ(narrow(combinationCountNote(problems)), narrow(GetParam().countNote));
    EXPECT_EQ(narrow(combinationSaveLine(problems)), narrow(GetParam().saveLine));
}

INSTANTIATE_TEST_SUITE_P(Counts, CombinationNotes, testing::ValuesIn(kNotes),
                         [](const auto &info) { return std::string(info.param.name); });

// An entry asking which other written entries hold a given combination; KeyCombination lists Ctrl,
// Alt, Shift, GUI and Num Lock, then the key, as the parse cases show.
struct AlsoUsedCase
{
    const char *name;
    RecordLocation entry;
    KeyCombination combination;
    std::u16string note;
};

// Macro 3 and text message 5 hold Ctrl + Alt + F1, macro 4 holds F1 with Num Lock, text message
// 6 holds F2 but is not written.
const AlsoUsedCase kAlsoUsed[] = {
    {"OneOther", {T, 6}, {false, false, false, false, true, kF1}, u"Also used by macro 4"},
    {"TwoOthers",
     {M, 0},
     {true, true, false, false, false, kF1},
     u"Also used by macro 3 and text message 5"},
    {"NotItself", {M, 2}, {true, true, false, false, false, kF1}, u"Also used by text message 5"},
    {"NumLockCounts", {M, 0}, {false, false, false, false, false, kF1}, u""},
    {"EntriesNotWrittenDoNotCount", {M, 0}, {false, false, false, false, false, 0x3B}, u""},
    {"NoKey", {M, 0}, {true, true, false, false, false, std::nullopt}, u""},
};

class AlsoUsedBy : public testing::TestWithParam<AlsoUsedCase>
{
};

TEST_P(AlsoUsedBy, NamesTheWrittenEntriesThatHoldTheCombination)
{
    // NumLockCounts finds nothing because F1 without Num Lock differs from macro 4's combination;
    // NotItself asks for macro 3 and is left out of its own note; EntriesNotWrittenDoNotCount asks
    // for the key only the unwritten text message 6 holds.
    const Document document = Testing::documentWith({
        written(M, 3, kF1, kCtrlAlt),
        written(T, 5, kF1, kCtrlAlt),
        written(M, 4, kF1, {{Column::NumLock, true}}),
        {T, 5, std::nullopt, {}, 0x3B, std::nullopt},
    });
    const AlsoUsedCase &c = GetParam();
    EXPECT_EQ(narrow(alsoUsedByNote(document, c.entry, c.combination)), narrow(c.note));
}

INSTANTIATE_TEST_SUITE_P(Notes, AlsoUsedBy, testing::ValuesIn(kAlsoUsed),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
