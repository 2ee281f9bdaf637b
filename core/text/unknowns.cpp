/*
 * Finds an unknown's column by comparing the spelling, byte for byte as UTF-8, with a fixed table.
 * Nothing is trimmed or case-folded, so each accepted form needs a row of its own.
 */
#include "core/text/unknowns.h"

namespace solver {
namespace {

struct Spelling {
  std::string_view text;
  int column;
};

// clang-format off
constexpr Spelling kSpellings[] = {
    {"x", 0}, {"X", 0}, {"\u0445", 0}, {"\u0425", 0}, {"\U0001D465", 0}, {"\U0001D44B", 0},
    {"y", 1}, {"Y", 1}, {"\u0443", 1}, {"\u0423", 1}, {"\U0001D466", 1}, {"\U0001D44C", 1},
    {"z", 2}, {"Z", 2}, {"\U0001D467", 2}, {"\U0001D44D", 2},
};
// clang-format on

}  // namespace

std::optional<int> UnknownColumn(std::string_view spelling) {
  for (const Spelling& known : kSpellings) {
    if (spelling == known.text) return known.column;
  }
  return std::nullopt;
}

}  // namespace solver
