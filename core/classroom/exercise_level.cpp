/*
 * Maps an exercise level to the bounds, command-line name and captions that go with it. Each
 * lookup is a switch over the enumerators, with `{}` returned after it for a value outside them.
 * Reading a name and listing the names both go through LevelName, so a spelling changed there
 * changes both.
 */
#include "core/classroom/exercise_level.h"

#include "core/classroom/named_choices.h"
#include "core/classroom/sheet_texts.h"

namespace solver {

LevelBounds BoundsOf(ExerciseLevel level) {
  switch (level) {
    case ExerciseLevel::kEasy:
      return {.coefficient = 5,
              .answer = 5,
              .singular_constant = 30,
              .determinant_cap = 30,
              .column_cap = 100,
              .for_hand = true};
    case ExerciseLevel::kMedium:
      return {.coefficient = 9,
              .answer = 9,
              .singular_constant = 99,
              .determinant_cap = 100,
              .column_cap = 500,
              .for_hand = true};
    // The hard level takes LevelBounds' own defaults: coefficients and answers within 9, singular
    // constants within 99, no caps, not for hand. A default changed in the header changes this
    // level.
    case ExerciseLevel::kHard:
      break;
  }
  return {};
}

std::string_view LevelName(ExerciseLevel level) {
  switch (level) {
    case ExerciseLevel::kEasy:
      return "easy";
    case ExerciseLevel::kMedium:
      return "medium";
    case ExerciseLevel::kHard:
      return "hard";
  }
  return {};
}

// The match is exact, case included: "hard" gives kHard, "Hard" gives none.
std::optional<ExerciseLevel> LevelNamed(std::string_view name) {
  return ChoiceNamed(kExerciseLevels, LevelName, name);
}

std::string LevelNames() { return ChoiceNames(kExerciseLevels, LevelName); }

std::string_view LevelCaption(ExerciseLevel level) {
  switch (level) {
    case ExerciseLevel::kEasy:
      return sheet_texts::kEasyLevel;
    case ExerciseLevel::kMedium:
      return sheet_texts::kMediumLevel;
    case ExerciseLevel::kHard:
      return sheet_texts::kHardLevel;
  }
  return {};
}

std::string_view LevelMenuCaption(ExerciseLevel level) {
  switch (level) {
    case ExerciseLevel::kEasy:
      return sheet_texts::kEasyLevelItem;
    case ExerciseLevel::kMedium:
      return sheet_texts::kMediumLevelItem;
    case ExerciseLevel::kHard:
      return sheet_texts::kHardLevelItem;
  }
  return {};
}

}  // namespace solver
