#pragma once

#include <string_view>

namespace solver {

// What a word where an unknown may stand is, for an equation in n unknowns: one of them (its
// column, from 0), or why it is none. A power ("x²"; "x^2" ends its word at the "^"), an index
// ("x₁", "x_1", "x[1]", "x1") and unknowns side by side ("xy") begin with an unknown; anything
// else is a word the system does not know, an unknown beyond the n among them ("z" in two).
struct UnknownWord {
  enum class Kind { kUnknown, kForeign, kPower, kIndex, kProduct } kind = Kind::kForeign;
  int column = 0;
};
UnknownWord ReadUnknownWord(std::string_view word, int n);

}  // namespace solver
