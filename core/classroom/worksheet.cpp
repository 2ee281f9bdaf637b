#include "core/classroom/worksheet.h"

#include <stdexcept>

#include "core/classroom/exercise_generator.h"
#include "core/classroom/textbook_text.h"
#include "core/classroom/worksheet_texts.h"
#include "core/text/wording.h"

namespace solver {

std::vector<ExactSystem> WorksheetSystems(const WorksheetRequest& request) {
  if (request.count < 1 || request.count > kMaxWorksheetSystems) {
    throw std::invalid_argument("a worksheet's count out of its range");
  }
  ExerciseGenerator generator(request.seed);
  std::vector<ExactSystem> systems;
  for (int k = 0; k < request.count; ++k)
    systems.push_back(generator.Next(request.n, request.kind));
  return systems;
}

WorksheetContent Worksheet(const WorksheetRequest& request) {
  WorksheetContent sheet;
  sheet.title = request.title;
  sheet.name_line = worksheet_texts::kNameLine;
  sheet.footer_note = SheetNumberText(request.seed);
  sheet.columns = TextbookColumns(request.n);
  sheet.key_title = worksheet_texts::kAnswerKeyTitle;
  const std::vector<ExactSystem> systems = WorksheetSystems(request);
  for (std::size_t k = 0; k < systems.size(); ++k) {
    const std::string number = std::to_string(k + 1) + ".";
    WorksheetContent::System& system = sheet.systems.emplace_back();
    system.number = number;
    for (int row = 1; row <= request.n; ++row) {
      system.equations.push_back(TextbookEquation(systems[k], row));
    }
    sheet.key.push_back({number, AnswerKeyLines(systems[k])});
  }
  return sheet;
}

std::string SheetNumberText(std::uint32_t seed) {
  return Format(worksheet_texts::kSheetNumber, {{"sheet", std::to_string(seed)}});
}

}  // namespace solver
