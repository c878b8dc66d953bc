#include "SentenceWords.h"

#include "model/AsciiText.h"

namespace OstrelMacroTextMessageUtility::SentenceWords {

std::u16string number(std::size_t n)
{
    return asciiText(std::to_string(n));
}

std::u16string entry(RecordLocation location, bool atStart)
{
    std::u16string name = location.table == TableId::Macros ? u"macro " : u"text message ";
    if (atStart)
        name[0] = char16_t(name[0] - u'a' + u'A');
    return name + number(std::size_t(location.position + 1));
}

std::u16string joined(const std::vector<std::u16string> &words)
{
    std::u16string out;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0)
            out += i + 1 == words.size() ? u" and " : u", ";
        out += words[i];
    }
    return out;
}

std::u16string otherEntries(const std::vector<RecordLocation> &entries)
{
    if (entries.size() > kNamedOthers)
        return number(entries.size()) + u" other entries";
    std::vector<std::u16string> names;
    for (const RecordLocation location : entries)
        names.push_back(entry(location, false));
    return joined(names);
}

std::u16string entryAndOthers(RecordLocation location, const std::vector<RecordLocation> &others)
{
    if (others.size() > kNamedOthers)
        return entry(location, true) + u" and " + otherEntries(others);
    std::vector<std::u16string> names {entry(location, true)};
    for (const RecordLocation other : others)
        names.push_back(entry(other, false));
    return joined(names);
}

} // namespace OstrelMacroTextMessageUtility::SentenceWords
