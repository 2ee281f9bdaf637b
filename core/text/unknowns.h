#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace solver {

// The unknowns as the window and a written system name them, in the order of the matrix columns.
inline constexpr std::array<std::string_view, 3> kUnknownNames = {"x", "y", "z"};

// The column (0 for x) of an unknown as a person may write it; nothing for any other text. Upper
// case counts, and so do the Cyrillic х and у (and Х, У): on a Bulgarian keyboard they are a key
// away and look the same, so a system typed in Cyrillic must read as the one it shows. So do the
// mathematical italic 𝑥, 𝑦, 𝑧 that a word processor's equations and PDF files are copied with.
std::optional<int> UnknownColumn(std::string_view spelling);

}  // namespace solver
