#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/text/working/method_working.h"

namespace solver {

// The method the sheet's instruction line asks for: one of those whose working the window and
// --working show, named as they are (MethodName, MethodNamed, MethodNames).
using WorksheetMethod = WorkingMethod;
inline constexpr const std::array<WorksheetMethod, 4>& kWorksheetMethods = kWorkingMethods;
// "Решете системите по правилото на Крамер."
std::string_view MethodInstruction(WorksheetMethod method);

// How a sheet is set: room to work under each system, or the systems close together (homework
// done in a notebook; for two unknowns in two columns), and its key as close.
enum class WorksheetLayout { kNormal, kCompact };
inline constexpr std::array<WorksheetLayout, 2> kWorksheetLayouts = {WorksheetLayout::kNormal,
                                                                     WorksheetLayout::kCompact};
// "normal", "compact".
std::string_view LayoutName(WorksheetLayout layout);
std::optional<WorksheetLayout> LayoutNamed(std::string_view name);
std::string LayoutNames();

// A sheet holds one version, or up to four, each with a letter.
inline constexpr int kMaxWorksheetVersions = 4;

}  // namespace solver
