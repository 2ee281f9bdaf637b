#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace solver {

// The method the sheet's instruction line asks for.
enum class WorksheetMethod { kCramer, kSubstitution, kElimination, kGauss };
inline constexpr std::array<WorksheetMethod, 4> kWorksheetMethods = {
    WorksheetMethod::kCramer, WorksheetMethod::kSubstitution, WorksheetMethod::kElimination,
    WorksheetMethod::kGauss};

// "cramer", "substitution", "elimination", "gauss".
std::string_view MethodName(WorksheetMethod method);
std::optional<WorksheetMethod> MethodNamed(std::string_view name);
std::string MethodNames();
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
