#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace OstrelMacroTextMessageUtility {

// Widens 7-bit text (key names, numbers, captions) to the records' UTF-16.
inline std::u16string asciiText(std::string_view text)
{
    return std::u16string(text.begin(), text.end());
}

enum class HexCase { Upper, Lower };

// Appends the last `digits` hexadecimal digits of value, leading zeros kept: 0x3A as "3A" with
// two digits, as "0000003A" with eight. Out is any string of 8- or 16-bit characters.
template<typename Text>
void appendHexDigits(Text &out, std::uint32_t value, int digits, HexCase letters = HexCase::Upper)
{
    const char *hex = letters == HexCase::Upper ? "0123456789ABCDEF" : "0123456789abcdef";
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        out += static_cast<typename Text::value_type>(hex[(value >> shift) & 0xF]);
}

} // namespace OstrelMacroTextMessageUtility
