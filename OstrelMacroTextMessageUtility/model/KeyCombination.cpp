/*
 * Converts between a record's modifier and key fields and a KeyCombination, and names a
 * combination for display, such as "Ctrl + Shift + " followed by the key's text.
 */
#include "KeyCombination.h"

#include "KeyTable.h"

namespace OstrelMacroTextMessageUtility {

KeyCombination combinationOf(const Record &record)
{
    // Unset modifier flags read as false, while the key stays optional, so an unset key remains
    // distinct from key code 0.
    return {record.ctrl.value_or(false),    record.alt.value_or(false),
            record.shift.value_or(false),   record.gui.value_or(false),
            record.numLock.value_or(false), record.key};
}

Record withCombination(Record record, const KeyCombination &combination)
{
    // Every modifier is written as set, so an unset flag in the record becomes an explicit false.
    record.ctrl = combination.ctrl;
    record.alt = combination.alt;
    record.shift = combination.shift;
    record.gui = combination.gui;
    record.numLock = combination.numLock;
    record.key = combination.key;
    return record;
}

std::u16string describeCombination(const KeyCombination &combination)
{
    std::u16string words;
    words.reserve(64); // room for the longest combination: one allocation
    const auto add = [&words](std::u16string_view word) {
        if (!words.empty())
            words += u" + ";
        words += word;
    };
    // Modifiers are always listed in this order: Ctrl, Alt, Shift, GUI, Num Lock.
    const std::pair<bool, std::u16string_view> modifiers[] = {
        {combination.ctrl, u"Ctrl"},        {combination.alt, u"Alt"},
        {combination.shift, u"Shift"},      {combination.gui, u"GUI"},
        {combination.numLock, u"Num Lock"},
    };
    for (const auto &[held, name] : modifiers) {
        if (held)
            add(name);
    }
    // A missing key adds nothing, and code 0 gets its own words instead of keyDisplayText; Ctrl
    // with key 0 reads "Ctrl + blank key (code 00)".
    if (combination.key)
        add(*combination.key == 0 ? u"blank key (code 00)" : keyDisplayText(*combination.key));
    return words;
}

} // namespace OstrelMacroTextMessageUtility
