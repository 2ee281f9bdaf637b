#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/exact/linear_system.h"
#include "core/solver/coefficient_store.h"
#include "core/solver/solve_trace.h"

namespace solver {

// The ways a class solves a system, each with a working of its own.
enum class WorkingMethod {
  kCramer,        // the determinants, then the rule
  kSubstitution,  // express an unknown, substitute it
  kElimination,   // the addition method: equations multiplied and added
  kGauss,         // the augmented matrix in row echelon form
};

inline constexpr std::array<WorkingMethod, 4> kWorkingMethods = {
    WorkingMethod::kCramer, WorkingMethod::kSubstitution, WorkingMethod::kElimination,
    WorkingMethod::kGauss};

// The method's name on a command line: "cramer", "substitution", "elimination", "gauss".
std::string_view MethodName(WorkingMethod method);
// The method a command line names; none for any other text.
std::optional<WorkingMethod> MethodNamed(std::string_view name);
// "cramer, substitution, elimination и gauss", for a message that lists them.
std::string MethodNames();
// As the working's window lists it: "заместване".
std::string_view MethodCaption(WorkingMethod method);

// The working of the last solve by the method, as the window and the command line show it: by
// Cramer's rule, WorkingText (core/text/working_text.h), its computed part only where `computed`;
// by the others, their title, the system and their steps in exact values, long lines wrapped.
// `store` holds the entries as they were at that solve, `trace` is null before any solve, `exact`
// is null where an entry has no exact value.
std::string MethodWorkingText(WorkingMethod method, const CoefficientStore& store,
                              const SolveTrace* trace, const ExactAnswer* exact,
                              bool computed = true);

// The method's own steps for the exact values of `store`'s entries, unwrapped: what the working
// writes after the system.
std::string MethodSteps(WorkingMethod method, const CoefficientStore& store,
                        const ExactSystem& system, const ExactAnswer& exact);

}  // namespace solver
