#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/classroom/exercise_kind.h"

namespace solver {

// How many systems of each kind a mixed sheet holds, in the order of kExerciseKinds.
using KindCounts = std::array<int, kExerciseKinds.size()>;

int CountOf(const KindCounts& counts, ExerciseKind kind);
int TotalOf(const KindCounts& counts);

// A mixed sheet of `total` systems: a tenth with no solution and as many with infinitely many
// (each rounded half up, and at least one of each from three systems on), a fifth with
// fractional answers (rounded half up), the rest with whole answers.
KindCounts MixedCounts(int total);

// "integers=6,fractions=2,none=1,infinite=1": the kinds by their names, each at most once, a
// count of digits after each; a kind not named has none. What is wrong with the text otherwise,
// as a refusal names it.
struct ReadMix {
  std::optional<KindCounts> counts;
  enum class Problem { kNone, kForm, kUnknownKind, kTwice } problem = Problem::kNone;
  std::string part;  // the part of the text that is wrong
};
ReadMix ReadKindMix(std::string_view text);

// The counts as --mix gives them, every kind named: "integers=6,fractions=2,none=1,infinite=1".
std::string KindMixText(const KindCounts& counts);

}  // namespace solver
