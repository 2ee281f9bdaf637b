#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace solver {

// Texts that come from before UTF-8: Bulgarian text saved by older Windows editors is in
// Windows-1251, the Cyrillic code page of Bulgarian Windows.

// Whether every byte of the text belongs to a whole UTF-8 character.
bool IsUtf8(std::string_view text);

// The text read as Windows-1251, in UTF-8; none where it holds the one byte that code page leaves
// unassigned (0x98).
std::optional<std::string> Windows1251ToUtf8(std::string_view text);

}  // namespace solver
