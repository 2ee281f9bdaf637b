#include "core/text/unknowns.h"

namespace solver {
namespace {

struct Spelling {
  std::string_view text;
  int column;
};

// clang-format off
constexpr Spelling kSpellings[] = {
    {"x", 0}, {"X", 0}, {"\u0445", 0}, {"\u0425", 0},
    {"y", 1}, {"Y", 1}, {"\u0443", 1}, {"\u0423", 1},
    {"z", 2}, {"Z", 2},
};
// clang-format on

}  // namespace

std::optional<int> UnknownColumn(std::string_view spelling) {
  for (const Spelling& known : kSpellings) {
    if (spelling == known.text) return known.column;
  }
  return std::nullopt;
}

// A byte match is a character match: the Cyrillic spellings begin with a lead byte, which no
// other character has inside it.
bool ContainsUnknown(std::string_view text) {
  for (const Spelling& known : kSpellings) {
    if (text.find(known.text) != std::string_view::npos) return true;
  }
  return false;
}

}  // namespace solver
