#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/classroom/exercise_kind.h"
#include "core/classroom/exercise_level.h"
#include "core/exact/linear_system.h"

namespace solver {

// The bounds of a system made up for practice at the hard level (see LevelBounds for the others).
// The coefficients of the unknowns are small whole numbers; the constant terms follow from the
// answers, and stay within two digits at every level.
inline constexpr int kExerciseCoefficientBound = 9;  // -9 ... 9
inline constexpr int kExerciseConstantBound = 99;    // -99 ... 99
// The answers of both kinds with one solution lie in -9 ... 9.
inline constexpr int kExerciseAnswerBound = 9;
inline constexpr int kExerciseLargestDenominator = 9;

// Systems of n equations (n = 2 or 3) for practice, each of exactly the kind asked for, as the
// exact arithmetic decides it: no row or column of the coefficients all zero, no two equations
// alike (for three unknowns no two even proportional), every entry a whole number. The same seed
// gives the same systems on every machine and with every compiler: std::mt19937's numbers are
// fixed by the C++ standard, and they are brought to a range here, not by a standard library's
// distribution, whose algorithm each library chooses for itself.
class ExerciseGenerator {
 public:
  explicit ExerciseGenerator(std::uint32_t seed) : engine_(seed) {}
  // Seeded from several numbers at once (a sheet's number, its kind and its level), through
  // std::seed_seq, whose mixing the C++ standard fixes as it fixes the engine's.
  explicit ExerciseGenerator(std::initializer_list<std::uint32_t> seeds);

  // The next system; each call draws on from where the last one stopped. The hard level draws
  // as the generator always has: a sheet or an exercise of a seed made before is made again.
  ExactSystem Next(int n, ExerciseKind kind, ExerciseLevel level = ExerciseLevel::kHard);

  // A number from `low` to `high`, each equally likely.
  int Draw(int low, int high);

 private:
  // A draw of the kind's shape, which Next checks; none where the draw already misses.
  std::optional<ExactSystem> WithOneSolution(int n, int denominator, const LevelBounds& bounds);
  std::optional<ExactSystem> WithoutOneSolution(int n, bool consistent, const LevelBounds& bounds);
  std::optional<ExactSystem> Dependent2(bool consistent, const LevelBounds& bounds);
  std::optional<ExactSystem> Dependent3(bool consistent, const LevelBounds& bounds);
  // The magnitude with a sign drawn.
  long Signed(long magnitude);
  void ShuffleRows(ExactSystem& system);
  void LeadMostlyWithPlus(ExactSystem& system);

  std::mt19937 engine_;
};

// A seed no one chose: an exercise made with it differs from the last one.
std::uint32_t FreshSeed();

// A new sheet's number, when none is given: from 1 to kLargestFreshSheetNumber, short enough to
// say in class.
inline constexpr std::uint32_t kLargestFreshSheetNumber = 9999;
std::uint32_t FreshSheetNumber();

// The system's entries as a user types them ("-3", "7"), row by row, the constant term last.
std::vector<std::string> EntryTextsOf(const ExactSystem& system);

}  // namespace solver
