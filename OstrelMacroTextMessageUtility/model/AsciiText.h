#pragma once

#include <string>
#include <string_view>

namespace OstrelMacroTextMessageUtility {

// Widens 7-bit text (key names, numbers, captions) to the records' UTF-16.
inline std::u16string asciiText(std::string_view text)
{
    return std::u16string(text.begin(), text.end());
}

} // namespace OstrelMacroTextMessageUtility
