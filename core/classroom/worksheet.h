#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/classroom/exercise_kind.h"
#include "core/classroom/worksheet_content.h"
#include "core/exact/linear_system.h"

namespace solver {

inline constexpr int kDefaultWorksheetSystems = 10;
inline constexpr int kMaxWorksheetSystems = 100;

// What a worksheet is made of: its seed, with n, the count and the kind, decides its systems.
struct WorksheetRequest {
  int n = 3;
  int count = kDefaultWorksheetSystems;  // 1 ... kMaxWorksheetSystems
  ExerciseKind kind = ExerciseKind::kIntegers;
  std::uint32_t seed = 0;
  std::string title;
};

// The sheet's systems: the first `count` that ExerciseGenerator gives for the seed, so that a
// longer sheet of the same seed begins with those of a shorter one. A count out of its range is a
// programming error (std::invalid_argument): a command line and a dialog keep to it.
std::vector<ExactSystem> WorksheetSystems(const WorksheetRequest& request);

// The whole sheet's text: the title and a line for the student's name, the systems numbered as a
// textbook writes them, the answer key (see AnswerKeyLines), and the seed in the footer.
WorksheetContent Worksheet(const WorksheetRequest& request);

// The footer's note, by which the same sheet is made again: "лист № 7".
std::string SheetNumberText(std::uint32_t seed);

}  // namespace solver
