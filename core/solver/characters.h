#pragma once

#include <string_view>

namespace solver {

// The characters beyond ASCII that texts of numbers and equations may hold, and what counts as a
// digit: one place, so that typing, pasting and copying read and write them alike.
inline constexpr std::string_view kMinusSign = "\u2212";     // read as '-'
inline constexpr std::string_view kMiddleDot = "\u00B7";     // a multiplication sign
inline constexpr std::string_view kNoBreakSpace = "\u00A0";  // a blank

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace solver
