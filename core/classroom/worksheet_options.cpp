#include "core/classroom/worksheet_options.h"

#include "core/classroom/named_choices.h"
#include "core/classroom/sheet_texts.h"

namespace solver {

std::string_view MethodInstruction(WorksheetMethod method) {
  switch (method) {
    case WorksheetMethod::kCramer:
      return sheet_texts::kCramerInstruction;
    case WorksheetMethod::kSubstitution:
      return sheet_texts::kSubstitutionInstruction;
    case WorksheetMethod::kElimination:
      return sheet_texts::kEliminationInstruction;
    case WorksheetMethod::kGauss:
      return sheet_texts::kGaussInstruction;
  }
  return {};
}

std::string_view LayoutName(WorksheetLayout layout) {
  return layout == WorksheetLayout::kCompact ? "compact" : "normal";
}

std::optional<WorksheetLayout> LayoutNamed(std::string_view name) {
  return ChoiceNamed(kWorksheetLayouts, LayoutName, name);
}

std::string LayoutNames() { return ChoiceNames(kWorksheetLayouts, LayoutName); }

}  // namespace solver
