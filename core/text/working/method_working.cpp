/*
 * Ties each solving method to its name, its caption and the text of its working. MethodWorkingText
 * hands Cramer's rule over whole to WorkingText; for the others it writes an opening, takes the
 * steps from MethodSteps and wraps them. What it can write depends on how far the solve got, so
 * the null checks on the trace and the exact answer come before the steps.
 */
#include "core/text/working/method_working.h"

#include <vector>

#include "core/solver/exact_entries.h"
#include "core/text/wording.h"
#include "core/text/working/exact_working.h"
#include "core/text/working/method_wording.h"
#include "core/text/working/method_workings.h"
#include "core/text/working/monospace.h"
#include "core/text/working/working_text.h"

namespace solver {
namespace {

constexpr std::array<std::string_view, 4> kNames = {"cramer", "substitution", "elimination",
                                                    "gauss"};

// The enumerators count from 0, so the value is the index into both the names and the captions. A
// new method needs an entry at the same place in each table, or the lookup reads past the end.
std::size_t Index(WorkingMethod method) { return static_cast<std::size_t>(method); }

// The titles of the methods other than Cramer's rule, whose working (WorkingText) has its own.
std::string_view Title(WorkingMethod method) {
  if (method == WorkingMethod::kSubstitution) return method_wording::kSubstitutionTitle;
  if (method == WorkingMethod::kElimination) return method_wording::kEliminationTitle;
  // Cramer's rule would land here too, but MethodWorkingText returns before asking for its title.
  return method_wording::kGaussTitle;
}

}  // namespace

std::string_view MethodName(WorkingMethod method) { return kNames[Index(method)]; }

std::optional<WorkingMethod> MethodNamed(std::string_view name) {
  for (WorkingMethod method : kWorkingMethods) {
    // The match is exact, case included: "Gauss" finds nothing.
    if (MethodName(method) == name) return method;
  }
  return std::nullopt;
}

std::string MethodNames() {
  std::vector<std::string> names(kNames.begin(), kNames.end());
  return Listed(names);
}

std::string_view MethodCaption(WorkingMethod method) {
  return method_wording::kMethodCaptions[Index(method)];
}

std::string MethodSteps(WorkingMethod method, const CoefficientStore& store,
                        const ExactSystem& system, const ExactAnswer& exact) {
  switch (method) {
    // Only this method uses the store and the exact answer; the others work from the system alone.
    case WorkingMethod::kCramer:
      return UnwrappedExactWorking(store, system, exact);
    case WorkingMethod::kSubstitution:
      return SubstitutionWorking(system);
    case WorkingMethod::kElimination:
      return EliminationWorking(system);
    case WorkingMethod::kGauss:
      return GaussWorking(system);
  }
  return {};
}

std::string MethodWorkingText(WorkingMethod method, const CoefficientStore& store,
                              const SolveTrace* trace, const ExactAnswer* exact, bool computed) {
  if (method == WorkingMethod::kCramer) return WorkingText(store, trace, exact, computed);
  std::string out = WorkingOpening(Title(method), store, trace);
  // Before any solve the opening is the whole text.
  if (trace == nullptr) return out;
  // Must stay ahead of the next steps: `exact` is dereferenced there, and the entries are turned
  // into an exact system.
  if (exact == nullptr) return out + '\n' + std::string(method_wording::kNoExactValues) + '\n';
  std::string steps = MethodSteps(method, store, ExactSystemOf(store), *exact);
  // The last step ends with no blank line after it.
  while (!steps.empty() && steps.back() == '\n') steps.pop_back();
  // One line break is put back after the trimming, so the text ends with its last line closed.
  return out + '\n' + WrapWords(steps + '\n');
}

}  // namespace solver
