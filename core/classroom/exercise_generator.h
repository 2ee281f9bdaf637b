#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/classroom/exercise_kind.h"
#include "core/exact/linear_system.h"

namespace solver {

// The bounds of a system made up for practice. The coefficients of the unknowns are small whole
// numbers; the constant terms follow from the answers, and stay within two digits.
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

  // The next system; each call draws on from where the last one stopped.
  ExactSystem Next(int n, ExerciseKind kind);

  // A number from `low` to `high`, each equally likely.
  int Draw(int low, int high);

 private:
  // A draw of the kind's shape, which Next checks; none where the draw already misses.
  std::optional<ExactSystem> WithOneSolution(int n, int denominator);
  std::optional<ExactSystem> WithoutOneSolution(int n, bool consistent);
  std::optional<ExactSystem> Dependent2(bool consistent);
  std::optional<ExactSystem> Dependent3(bool consistent);
  // The magnitude with a sign drawn.
  long Signed(long magnitude);
  void ShuffleRows(ExactSystem& system);
  void LeadMostlyWithPlus(ExactSystem& system);

  std::mt19937 engine_;
};

// A seed no one chose: a sheet made with it differs from the last one.
std::uint32_t FreshSeed();

// The system's entries as a user types them ("-3", "7"), row by row, the constant term last.
std::vector<std::string> EntryTextsOf(const ExactSystem& system);

}  // namespace solver
