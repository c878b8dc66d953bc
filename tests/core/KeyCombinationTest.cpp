/*
 * Tests the words describeCombination gives for a KeyCombination and how combinationOf builds one
 * from a record. Modifiers are named in the order Ctrl, Alt, Shift, GUI, Num Lock, joined by " +
 * ", before the key's name.
 */
#include "model/KeyCombination.h"

#include <gtest/gtest.h>

using namespace OstrelMacroTextMessageUtility;

namespace {

struct Words
{
    const char *name;
    KeyCombination combination;
    std::u16string_view words;
};

class CombinationWords : public testing::TestWithParam<Words>
{
};

TEST_P(CombinationWords, NameModifiersInColumnOrderThenTheKey)
{
    EXPECT_EQ(describeCombination(GetParam().combination), GetParam().words);
}

// A key whose name is empty shows as a blank key with its code. A code with no entry shows its hex
// form. An empty combination gives an empty text.
INSTANTIATE_TEST_SUITE_P(
    Combinations, CombinationWords,
    testing::Values(
        Words {
            "CtrlShiftF5", {true, false, true, false, false, 0x3E}, u"Ctrl + Shift + Keyboard F5"},
        Words {"CtrlAltF1", {true, true, false, false, false, 0x3A}, u"Ctrl + Alt + Keyboard F1"},
        Words {"KeyAlone", {false, false, false, false, false, 0x04}, u"Keyboard a and A"},
        Words {"EveryFlag",
               {true, true, true, true, true, 0x31},
               u"Ctrl + Alt + Shift + GUI + Num Lock + Keyboard \\ and |"},
        Words {
            "ModifiersWithoutKey", {false, true, false, true, false, std::nullopt}, u"Alt + GUI"},
        Words {"Nothing", {}, u""},
        Words {
            "BlankEntry", {false, false, true, false, false, 0x00}, u"Shift + blank key (code 00)"},
        Words {"CodeWithoutEntry",
               {false, false, false, true, false, 0xE0},
               u"GUI + 0xE0 (not in key list)"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(KeyCombination, OfARecordCountsUnsetFlagsAsNotHeld)
{
    Record record;
    record.ctrl = true;
    record.alt = false;
    record.numLock = true;
    record.key = 0x3A;
    // Unset Shift and GUI count as not held, just like the explicit false Alt; the fields run
    // Ctrl, Alt, Shift, GUI, Num Lock, key.
    EXPECT_EQ(combinationOf(record), (KeyCombination {true, false, false, false, true, 0x3A}));
    EXPECT_EQ(combinationOf(Record {}), KeyCombination {});
}

} // namespace
