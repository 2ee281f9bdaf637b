#include "core/classroom/worksheet_options.h"

#include <vector>

#include "core/classroom/sheet_texts.h"
#include "core/text/wording.h"

namespace solver {

std::string_view MethodName(WorksheetMethod method) {
  switch (method) {
    case WorksheetMethod::kCramer:
      return "cramer";
    case WorksheetMethod::kSubstitution:
      return "substitution";
    case WorksheetMethod::kElimination:
      return "elimination";
    case WorksheetMethod::kGauss:
      return "gauss";
  }
  return {};
}

std::optional<WorksheetMethod> MethodNamed(std::string_view name) {
  for (WorksheetMethod method : kWorksheetMethods) {
    if (MethodName(method) == name) return method;
  }
  return std::nullopt;
}

std::string MethodNames() {
  std::vector<std::string> names;
  for (WorksheetMethod method : kWorksheetMethods) names.emplace_back(MethodName(method));
  return Listed(names);
}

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
  for (WorksheetLayout layout : kWorksheetLayouts) {
    if (LayoutName(layout) == name) return layout;
  }
  return std::nullopt;
}

std::string LayoutNames() {
  std::vector<std::string> names;
  for (WorksheetLayout layout : kWorksheetLayouts) names.emplace_back(LayoutName(layout));
  return Listed(names);
}

}  // namespace solver
