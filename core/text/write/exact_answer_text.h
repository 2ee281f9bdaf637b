#pragma once

#include <string>

#include "core/exact/linear_system.h"
#include "core/solver/coefficient_store.h"
#include "core/solver/exact_comparison.h"
#include "core/solver/solve_outcome.h"

namespace solver {

// What the program says of the exact answer beside the computed one, in words a ninth-grader
// follows.

// The exact answer in one phrase: "x = 8/7, y = 2", "системата няма решение", "системата има
// безброй решения".
std::string ExactAnswerPhrase(const ExactAnswer& exact);

// Why the computed answer differs from the exact one, one line per cause, each beginning with
// "– ": the entries that binary cannot hold exactly ("0,1 (a21)"), the determinants rounded in
// the computing and those rounded when stored.
std::string RoundingCausesText(const CoefficientStore& store, const RoundingCauses& causes);

// The warning shown after a solve whose answer disagrees with the exact one: the exact answer,
// that what was shown comes from rounding and why, and where to see the details.
std::string DisagreementWarning(const CoefficientStore& store, const SolveOutcome& outcome,
                                const ExactAnswer& exact, const ExactComparison& comparison);

// The same in one line, for standard error: "Внимание: точният отговор е x = 8/7, …; …".
std::string DisagreementLine(const ExactAnswer& exact);

// The exact answer as the command line prints it: "x = 8/7\n" lines, or the verdict's sentence.
std::string ExactAnswerText(const ExactAnswer& exact);

}  // namespace solver
