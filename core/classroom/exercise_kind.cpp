#include "core/classroom/exercise_kind.h"

#include <vector>

#include "core/text/messages.h"
#include "core/text/wording.h"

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
  for (ExerciseKind kind : kExerciseKinds) {
    if (KindName(kind) == name) return kind;
  }
  return std::nullopt;
}

std::string KindNames() {
  std::vector<std::string> names;
  for (ExerciseKind kind : kExerciseKinds) names.emplace_back(KindName(kind));
  return Listed(names);
}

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
