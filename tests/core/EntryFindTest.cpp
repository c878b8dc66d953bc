/*
 * Tests the find features. findText searches labels, shown key names and contents of both tables,
 * ignoring case for ASCII and Latin-1 letters, and returns the cells in reading order.
 * findCombination splits the entries that hold a pressed combination into written senders and
 * unsaved holders, and combinationFindSentence words that result. parseCombination reads a typed
 * combination back into a KeyCombination or gives none.
 */
#include "TestDocuments.h"

#include "macrofile/EntryFind.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace OstrelMacroTextMessageUtility;
using Testing::narrow;
using Testing::RecordFields;

namespace {

// M and T pick the tables; the sentences below show kF1 and kF9 as Keyboard F1 and Keyboard F9.
constexpr TableId M = TableId::Macros;
constexpr TableId T = TableId::TextMessages;
constexpr std::uint8_t kF1 = 0x3A;
constexpr std::uint8_t kF9 = 0x42;
constexpr std::uint8_t kA = 0x04;

// The entries of the text search's cases: a sample of labels, keys and contents in both tables.
Document searchedDocument()
{
    // Records are table, 0-based position, label, flags, key and content. Macro 9 has content but
    // no key, so it is not saved yet is still searched; text message 50 has key 0x01, shown as not
    // in key list.
    return Testing::documentWith({
        {M, 0, u"CQ", {{Column::Ctrl, true}}, kF1, u"CQ CQ DE OSTREL"},
        {M, 2, u"Phone", {}, kA, u"call me: +49 170 555"},
        {M, 8, std::nullopt, {}, std::nullopt, u"not saved: no key"},
        {T, 4, u"Grüße", {}, kF9, u"ÄRGER über die Straße"},
        {T, 49, u"last", {}, std::uint8_t(0x01), u"cq at the end"},
    });
}

struct TextCase
{
    const char *name;
    std::u16string text;
    // Expected cells in reading order: macros before text messages, by position, and within an
    // entry the label before the content.
    std::vector<FoundCell> cells;
};

void PrintTo(const TextCase &c, std::ostream *os)
{
    *os << c.name;
}

class FindText : public ::testing::TestWithParam<TextCase>
{
};

TEST_P(FindText, FindsTheCellsThatHoldTheWordsInReadingOrder)
{
    EXPECT_EQ(findText(searchedDocument(), GetParam().text), GetParam().cells);
}

// Latin-1 letters fold one to one: GRÜ finds Grüße and ärger finds ÄRGER, but GRÜSSE finds
// nothing. Key names are searched as shown and ignoring case, so keyboard f1 finds macro 1's key.
// An empty text finds nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, FindText,
    ::testing::Values(
        TextCase {"LabelAndContentInBothGrids",
                  u"cq",
                  {{M, 0, Column::Label}, {M, 0, Column::Content}, {T, 49, Column::Content}}},
        TextCase {"KeyByItsShownName", u"keyboard f1", {{M, 0, Column::Key}}},
        TextCase {"KeyAcrossGrids",
                  u"Keyboard",
                  {{M, 0, Column::Key}, {M, 2, Column::Key}, {T, 4, Column::Key}}},
        TextCase {"KeyWithoutAnEntryByItsShownText", u"not in key list", {{T, 49, Column::Key}}},
        TextCase {"UpperCaseFindsLower", u"PHONE", {{M, 2, Column::Label}}},
        TextCase {"Latin1LettersIgnoreCase", u"GRÜSSE", {}}, // ß is not SS: one letter is not two
        TextCase {"Latin1CapitalFindsSmall", u"GRÜ", {{T, 4, Column::Label}}},
        TextCase {"Latin1SmallFindsCapital", u"ärger", {{T, 4, Column::Content}}},
        TextCase {"UnsavedEntriesAreFoundToo", u"not saved", {{M, 8, Column::Content}}},
        TextCase {"PunctuationAsIs", u"+49", {{M, 2, Column::Content}}},
        TextCase {"NoMatch", u"73 de", {}}, TextCase {"EmptyTextFindsNothing", u"", {}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(FindText, SearchesAFullDocumentAtItsLimits)
{
    // Every label of the full document holds "LABEL1234": a match per entry, in reading order.
    const std::vector<FoundCell> found = findText(Testing::fullDocument(), u"label1234");
    // The 50 macros come first, so index 50 is the first text message's label.
    ASSERT_EQ(found.size(), 100u);
    EXPECT_EQ(found.front(), (FoundCell {M, 0, Column::Label}));
    EXPECT_EQ(found[50], (FoundCell {T, 0, Column::Label}));
    EXPECT_EQ(found.back(), (FoundCell {T, 49, Column::Label}));
}

// A written entry: a key, the given flags and a content.
RecordFields written(TableId table, int number, std::uint8_t key,
                     std::vector<std::pair<Column, bool>> flags = {}, std::u16string label = u"")
{
    // Takes a 1-based number and an optional label, and always gives the content text so the entry
    // counts as written.
    return {table, number - 1, std::move(label), std::move(flags), key, u"text"};
}

// senders are the written entries the device sends for pressed; unsaved hold it too but have no
// content. Both are 0-based locations, macros first.
struct CombinationCase
{
    const char *name;
    std::vector<RecordFields> entries;
    KeyCombination pressed;
    std::vector<RecordLocation> senders;
    std::vector<RecordLocation> unsaved;
    std::u16string sentence;
};

void PrintTo(const CombinationCase &c, std::ostream *os)
{
    *os << c.name;
}

class FindCombination : public ::testing::TestWithParam<CombinationCase>
{
};

TEST_P(FindCombination, NamesTheEntriesTheDeviceSendsForIt)
{
    const CombinationCase &c = GetParam();
    const Document document = Testing::documentWith(c.entries);
    const CombinationHolders holders = findCombination(document, c.pressed);
    EXPECT_EQ(holders.senders, c.senders);
    EXPECT_EQ(holders.unsaved, c.unsaved);
    // The sentence is built from the holders found, so it is checked after them.
    EXPECT_EQ(narrow(combinationFindSentence(document, c.pressed, holders)), narrow(c.sentence));
}

// Ctrl alone with F1; the field order is Ctrl, Alt, Shift, GUI, Num Lock, key.
const KeyCombination kCtrlF1 {true, false, false, false, false, kF1};

// TwoThatCollide lists text message 7 first yet expects macro 3 first, and macro 3's Alt false
// matches Ctrl + F1 because false and unset are the same. AnUnsavedHolderOnly uses position 8, so
// the sentence names macro 9. NumLockToldApart presses Num Lock too and so finds only macro 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, FindCombination,
    ::testing::Values(
        CombinationCase {"OneEntry",
                         {written(M, 3, kF1, {{Column::Ctrl, true}}, u"CQ"), written(M, 4, kF1)},
                         kCtrlF1,
                         {{M, 2}},
                         {},
                         u"Ctrl + Keyboard F1 sends macro 3 (CQ)."},
        CombinationCase {"OneEntryWithoutLabel",
                         {written(T, 7, kF1, {{Column::Ctrl, true}})},
                         kCtrlF1,
                         {{T, 6}},
                         {},
                         u"Ctrl + Keyboard F1 sends text message 7."},
        CombinationCase {"TwoThatCollide",
                         {written(T, 7, kF1, {{Column::Ctrl, true}}),
                          written(M, 3, kF1, {{Column::Ctrl, true}, {Column::Alt, false}})},
                         kCtrlF1,
                         {{M, 2}, {T, 6}},
                         {},
                         u"Ctrl + Keyboard F1 is used by macro 3 and text message 7: the device "
                         u"cannot tell them apart."},
        CombinationCase {"AnUnsavedHolderOnly",
                         {{M, 8, std::nullopt, {{Column::Ctrl, true}}, kF1, std::nullopt}},
                         kCtrlF1,
                         {},
                         {{M, 8}},
                         u"No entry is sent by Ctrl + Keyboard F1. Macro 9 has it but is not "
                         u"saved: it has no content."},
        CombinationCase {"ASenderAndAnUnsavedHolder",
                         {written(M, 3, kF1, {{Column::Ctrl, true}}, u"CQ"),
                          {T, 1, std::nullopt, {{Column::Ctrl, true}}, kF1, std::nullopt}},
                         kCtrlF1,
                         {{M, 2}},
                         {{T, 1}},
                         u"Ctrl + Keyboard F1 sends macro 3 (CQ). Text message 2 also has it but "
                         u"is not saved: it has no content."},
        CombinationCase {"None",
                         {written(M, 3, kF1, {{Column::Ctrl, true}})},
                         {true, true, false, false, false, kF9},
                         {},
                         {},
                         u"No entry is sent by Ctrl + Alt + Keyboard F9."},
        CombinationCase {"NumLockToldApart",
                         {written(M, 1, kF1, {{Column::Ctrl, true}, {Column::NumLock, true}}),
                          written(M, 2, kF1, {{Column::Ctrl, true}})},
                         {true, false, false, false, true, kF1},
                         {{M, 0}},
                         {},
                         u"Ctrl + Num Lock + Keyboard F1 sends macro 1."},
        CombinationCase {"WithoutAKeyNoCombinationIsHeld",
                         // Without a key the entry holds only flags: no pressed key reaches it.
                         {{M, 5, std::nullopt, {{Column::Ctrl, true}}, std::nullopt, u"x"}},
                         kCtrlF1,
                         {},
                         {},
                         u"No entry is sent by Ctrl + Keyboard F1."}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(FindCombination, WithoutAKeyFindsNothing)
{
    // The entry with key 0 is written here, yet a combination built with no values finds neither a
    // sender nor an unsaved holder.
    const Document document = Testing::documentWith({written(M, 1, 0)});
    const CombinationHolders holders = findCombination(document, KeyCombination {});
    EXPECT_TRUE(holders.senders.empty());
    EXPECT_TRUE(holders.unsaved.empty());
}

struct ParseCase
{
    const char *name;
    std::u16string text;
    // Empty when the text is not a combination.
    std::optional<KeyCombination> combination;
};

void PrintTo(const ParseCase &c, std::ostream *os)
{
    *os << c.name;
}

class ParseCombination : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(ParseCombination, ReadsModifiersInAnyOrderAndCaseThenAKeyName)
{
    EXPECT_EQ(parseCombination(GetParam().text), GetParam().combination);
}

// Modifiers are matched in any case and order, joined by + with no spaces; the key name after them
// must match exactly, case included, and may itself hold a + as in Keypad +. Spaces around the +,
// a missing key, an unknown key or empty text give no combination.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseCombination,
    ::testing::Values(ParseCase {"KeyAlone", u"Keyboard F1",
                                 KeyCombination {false, false, false, false, false, kF1}},
                      ParseCase {"CtrlShift", u"Ctrl+Shift+Keyboard F1",
                                 KeyCombination {true, false, true, false, false, kF1}},
                      ParseCase {"AnyOrderAnyCase", u"numlock+GUI+aLt+Keyboard F1",
                                 KeyCombination {false, true, false, true, true, kF1}},
                      ParseCase {
                          "KeyNameWithAPlus", u"Shift+Keypad +",
                          KeyCombination {false, false, true, false, false, std::uint8_t(0x57)}},
                      ParseCase {"KeyNameCaseCounts", u"Ctrl+keyboard f1", std::nullopt},
                      ParseCase {"NotAKey", u"Ctrl+Keyboard F99", std::nullopt},
                      ParseCase {"ModifiersOnly", u"Ctrl+", std::nullopt},
                      ParseCase {"Empty", u"", std::nullopt},
                      ParseCase {"SpacesAroundThePlus", u"Ctrl + Keyboard F1", std::nullopt}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
