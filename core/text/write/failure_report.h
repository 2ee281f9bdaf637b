#pragma once

#include <string>
#include <string_view>

#include "core/solver/failure.h"

namespace solver {

// The failure report's box is titled as the program's other boxes are.
inline constexpr std::string_view kFailureReportTitle = "ГРЕШКА:";

// Where the report is read, for how it says to change an entry: in the window (a click on the
// coefficient, or the menu) or on the command line (the argument).
enum class ReportReader { kWindow, kCommandLine };

// What the failure report tells the user: what went wrong and where, in Bulgarian, and how to put
// it right. A quoted text is cut to a readable length.
std::string FailureReportText(const Failure& failure, ReportReader reader = ReportReader::kWindow);

}  // namespace solver
