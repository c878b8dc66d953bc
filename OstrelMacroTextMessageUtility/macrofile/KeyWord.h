#pragma once

#include <cstdint>

namespace OstrelMacroTextMessageUtility {

// The 32-bit key word of a record line: key code in bits 0-7, one bit per modifier flag.
inline constexpr std::uint32_t kKeyCodeMask = 0xFF;
inline constexpr std::uint32_t kCtrlBit = 0x100;
inline constexpr std::uint32_t kAltBit = 0x200;
inline constexpr std::uint32_t kShiftBit = 0x1000;
inline constexpr std::uint32_t kGuiBit = 0x10000;
inline constexpr std::uint32_t kNumLockBit = 0x100000;

} // namespace OstrelMacroTextMessageUtility
