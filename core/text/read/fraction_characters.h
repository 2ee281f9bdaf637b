#pragma once

#include <optional>
#include <string_view>

namespace solver {

// Characters that fonts and word processors write for what a system means with digits and signs.

// A vulgar fraction character as the digits it stands for: "½" is "1/2", "⅞" is "7/8"; the empty
// text for any other character.
std::string_view VulgarFractionText(char32_t code);

// A superscript or subscript digit ("¹", "₂") as its digit, which it is only around the fraction
// slash U+2044 ("¹⁄₂" is 1/2; "x²" and "x₁" stay what they are); 0 for any other character.
char SmallDigit(char32_t code);

// A piece of a large bracket as a PDF's fonts copy it, in the private-use area (U+F8EB to U+F8F4
// on the left, U+F8F6 to U+F8FE on the right): the left ones as the brace piece that opens a
// system ("⎧", "⎨", "⎩", "⎪"); the empty text for a right one, which closes nothing a reader
// needs; nothing for any other character.
std::optional<std::string_view> BracePieceText(char32_t code);

}  // namespace solver
