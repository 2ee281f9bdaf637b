#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/classroom/exercise_kind.h"
#include "core/classroom/exercise_level.h"
#include "core/classroom/kind_mix.h"
#include "core/classroom/worksheet_content.h"
#include "core/classroom/worksheet_options.h"
#include "core/exact/linear_system.h"

namespace solver {

inline constexpr int kDefaultWorksheetSystems = 10;
inline constexpr int kMaxWorksheetSystems = 100;

// What a worksheet is made of. Its number, the level, the kinds, their counts and the versions
// decide its systems; the title, the method and the layout only how it reads.
struct WorksheetRequest {
  int n = 3;
  int count = kDefaultWorksheetSystems;  // 1 ... kMaxWorksheetSystems, in each version
  ExerciseKind kind = ExerciseKind::kIntegers;
  std::uint32_t seed = 0;  // the sheet's number
  std::string title = "";
  ExerciseLevel level = kDefaultExerciseLevel;
  // Every kind, in an order of the sheet's own: `mix` systems of each (adding up to `count`), or,
  // without it, MixedCounts(count).
  bool mixed = false;
  std::optional<KindCounts> mix = std::nullopt;
  int versions = 1;  // 1 ... kMaxWorksheetVersions
  WorksheetMethod method = WorksheetMethod::kCramer;
  WorksheetLayout layout = WorksheetLayout::kNormal;
};

// The kind of each system of the sheet, in order; every version has the same.
std::vector<ExerciseKind> WorksheetKinds(const WorksheetRequest& request);

// Each version's systems, of WorksheetKinds' kinds in their order, at the request's level; no two
// of the whole sheet alike (see SystemForm), in one version or in two. The first version of a
// longer sheet of one kind begins with a shorter one's. A request out of its ranges (a count, the
// versions, a mix that does not add up to the count) is a programming error
// (std::invalid_argument): a command line and a dialog keep to them.
std::vector<std::vector<ExactSystem>> WorksheetSystems(const WorksheetRequest& request);

// Each version's text: the title, the version's name where there are several, a line for the
// student's name and the method's instruction; the systems numbered as a textbook writes them;
// the answer key (see AnswerKeyLines); the sheet's number (and the version) in the footer.
std::vector<WorksheetContent> WorksheetVersions(const WorksheetRequest& request);

// The first version's text: the whole sheet where it has one.
WorksheetContent Worksheet(const WorksheetRequest& request);

// The footer's note, by which the same sheet is made again: "лист № 7", "лист № 7 · Вариант Б".
std::string SheetNumberText(std::uint32_t seed);
std::string SheetNumberText(std::uint32_t seed, int version, int versions);

}  // namespace solver
