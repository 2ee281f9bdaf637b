#include "core/classroom/exercise_kind.h"

#include "core/classroom/named_choices.h"
#include "core/text/messages.h"

namespace solver {

std::string_view KindName(ExerciseKind kind) {
  switch (kind) {
    case ExerciseKind::kIntegers:
      return "integers";
    case ExerciseKind::kFractions:
      return "fractions";
    case ExerciseKind::kNone:
      return "none";
    case ExerciseKind::kInfinite:
      return "infinite";
  }
  return {};
}

std::optional<ExerciseKind> KindNamed(std::string_view name) {
  return ChoiceNamed(kExerciseKinds, KindName, name);
}

std::string KindNames() { return ChoiceNames(kExerciseKinds, KindName); }

std::string_view KindMenuCaption(ExerciseKind kind) {
  switch (kind) {
    case ExerciseKind::kIntegers:
      return messages::kIntegersKind;
    case ExerciseKind::kFractions:
      return messages::kFractionsKind;
    case ExerciseKind::kNone:
      return messages::kNoSolutionKind;
    case ExerciseKind::kInfinite:
      return messages::kInfinitelyManyKind;
  }
  return {};
}

std::string KindCaption(ExerciseKind kind) {
  std::string caption;
  for (char c : KindMenuCaption(kind)) {
    if (c != '&') caption += c;
  }
  return caption;
}

}  // namespace solver
