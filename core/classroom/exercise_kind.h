#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace solver {

// What the answer of a system made up for practice is to be: the first two for practising the
// rule, the last two for practising its verdicts.
enum class ExerciseKind {
  kIntegers,   // one solution, whole numbers from -9 to 9, not all zero
  kFractions,  // one solution, some of it fractions with denominators up to 9
  kNone,       // no solution
  kInfinite,   // infinitely many solutions
};

inline constexpr std::array<ExerciseKind, 4> kExerciseKinds = {
    ExerciseKind::kIntegers, ExerciseKind::kFractions, ExerciseKind::kNone,
    ExerciseKind::kInfinite};

// A sheet of every kind (see MixedCounts), as a command line names it.
inline constexpr std::string_view kMixedKindName = "mixed";

// The kind's name on a command line: "integers", "fractions", "none", "infinite".
std::string_view KindName(ExerciseKind kind);
// The kind a command line names; none for any other text.
std::optional<ExerciseKind> KindNamed(std::string_view name);
// "integers, fractions, none и infinite", for a message that lists them.
std::string KindNames();

// The kind as the menu captions it, its mnemonic marked with "&" ("с &цели отговори").
std::string_view KindMenuCaption(ExerciseKind kind);
// The same without the mark, as a list of choices shows it ("с цели отговори").
std::string KindCaption(ExerciseKind kind);

}  // namespace solver
