#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace solver {

// How hard the systems made up for practice are: how large their numbers may grow, and whether a
// pupil can work them out by hand without a slip.
enum class ExerciseLevel { kEasy, kMedium, kHard };

inline constexpr std::array<ExerciseLevel, 3> kExerciseLevels = {
    ExerciseLevel::kEasy, ExerciseLevel::kMedium, ExerciseLevel::kHard};
inline constexpr ExerciseLevel kDefaultExerciseLevel = ExerciseLevel::kMedium;

// What a level allows, checked on each system drawn by the exact arithmetic. A cap of 0 is none.
struct LevelBounds {
  int coefficient = 9;  // every coefficient of an unknown in -coefficient ... coefficient
  int answer = 9;       // every answer (and a singular system's drawn solution) within it
  // The constant terms where D = 0; where D is not zero they follow from the answers.
  int singular_constant = 99;
  long determinant_cap = 0;  // |D|
  long column_cap = 0;       // |Dx|, |Dy|, |Dz|
  // No equation in a single unknown ("8x = 0", which gives its answer away) and no system whose
  // constant terms are all zero (the answer 0 for every unknown).
  bool for_hand = false;
};

LevelBounds BoundsOf(ExerciseLevel level);

// The level's name on a command line: "easy", "medium", "hard".
std::string_view LevelName(ExerciseLevel level);
std::optional<ExerciseLevel> LevelNamed(std::string_view name);
// "easy, medium и hard", for a message that lists them.
std::string LevelNames();
// As a list of choices shows it ("лесни"), and as the menu captions it, its mnemonic marked with
// "&" ("&лесни").
std::string_view LevelCaption(ExerciseLevel level);
std::string_view LevelMenuCaption(ExerciseLevel level);

}  // namespace solver
