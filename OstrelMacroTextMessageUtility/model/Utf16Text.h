#pragma once

#include <string_view>

namespace OstrelMacroTextMessageUtility {

// The records hold UTF-16 code units; a character beyond U+FFFF takes two, a surrogate pair.
inline constexpr bool isHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}
inline constexpr bool isLowSurrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Whether the text holds half of a character: a surrogate without its partner. A limit counted in
// code units must never cut a pair; the character that does not fit is refused whole.
inline constexpr bool holdsLoneSurrogate(std::u16string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isHighSurrogate(text[i]) && i + 1 < text.size() && isLowSurrogate(text[i + 1]))
            ++i;
        else if (isHighSurrogate(text[i]) || isLowSurrogate(text[i]))
            return true;
    }
    return false;
}

} // namespace OstrelMacroTextMessageUtility
