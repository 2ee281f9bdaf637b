#pragma once

#include <string>
#include <string_view>

#include "core/solver/failure.h"

namespace solver {

inline constexpr std::string_view kFailureReportTitle = "Грешка";

// What the failure report tells the user: what went wrong and where, in Bulgarian. A quoted text
// is cut to a readable length.
std::string FailureReportText(const Failure& failure);

}  // namespace solver
