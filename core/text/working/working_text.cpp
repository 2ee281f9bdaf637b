/*
 * Assembles the working's text in a fixed order: the opening with the system, the exact part, then
 * on request the computed part and how its results stand to the exact ones. The sections come from
 * other writers; the code here decides which of them appear and sets the blank lines between them.
 * A null trace ends the text after the opening, and a null exact answer drops both the exact part
 * and the comparison.
 */
#include "core/text/working/working_text.h"

#include <vector>

#include "core/exact/rational_text.h"
#include "core/solver/exact_comparison.h"
#include "core/solver/exact_entries.h"
#include "core/solver/numbers.h"
#include "core/text/unknowns.h"
#include "core/text/wording.h"
#include "core/text/working/computed_working.h"
#include "core/text/working/exact_working.h"
#include "core/text/working/monospace.h"
#include "core/text/working/working_catalogue.h"
#include "core/text/write/answer_catalogue.h"
#include "core/text/write/exact_answer_text.h"
#include "core/text/write/system_writer.h"

namespace solver {
namespace {

namespace catalogue = working_catalogue;

std::string Steps(std::int64_t steps) {
  return steps == 1 ? std::string(catalogue::kOneStep)
                    : Format(catalogue::kSteps, {{"count", std::to_string(steps)}});
}

// How each computed unknown relates to its exact value, or why the verdicts differ.
void AppendRelation(std::string& out, const CoefficientStore& store, const SolveTrace& trace,
                    const ExactAnswer& exact) {
  const ExactComparison comparison = CompareWithExact(store, trace, exact);
  // Read without a test: WorkingText calls this only for a trace that has an outcome.
  const SolveOutcome& outcome = *trace.outcome;
  // Different verdicts leave no values to compare one by one, so the causes alone are given.
  if (comparison.verdicts_differ) {
    out += Format(catalogue::kVerdictDiffers, {{"exact", ExactAnswerPhrase(exact)}}) + '\n';
    out += RoundingCausesText(store, comparison.causes);
    return;
  }
  if (outcome.verdict != Verdict::kUnique) return;
  const auto unknowns = outcome.Unknowns();
  bool any_away = false;
  // One index serves the steps, the computed unknowns and the exact ones, so all three must be in
  // the same order.
  for (std::size_t k = 0; k < comparison.steps.size(); ++k) {
    const std::string computed =
        Format(answer_catalogue::kAnswerLine,
               {{"unknown", kUnknownNames[k]}, {"value", SingleToText(unknowns[k].value())}});
    const std::string exact_value = FractionText(exact.unknowns[k]);
    if (comparison.steps[k] == 0) {
      out += Format(catalogue::kNearest, {{"computed", computed}, {"exact", exact_value}}) + '\n';
      continue;
    }
    any_away = true;
    out += Format(catalogue::kStepsAway,
                  {{"computed", computed},
                   {"steps", Steps(comparison.steps[k])},
                   {"exact", exact_value},
                   {"nearest", SingleToText(exact.unknowns[k].NearestSingle())}}) +
           '\n';
  }
  // The causes are listed once after all the unknowns, and only if at least one is off its nearest
  // single.
  if (any_away) {
    out += std::string(catalogue::kWhyAway) + '\n';
    out += RoundingCausesText(store, comparison.causes);
  }
}

}  // namespace

std::string WorkingOpening(std::string_view title, const CoefficientStore& store,
                           const SolveTrace* trace) {
  std::string out = std::string(title) + "\n\n";
  if (trace == nullptr) return out + std::string(catalogue::kNotSolvedYet) + '\n';

  out += std::string(catalogue::kSystem) + '\n';
  const std::string system = SystemText(store);
  // Indents the system line by line. Each line, the last included, must end in a line break:
  // without one find gives npos, and end + 1 would wrap round to 0.
  for (std::size_t at = 0; at < system.size();) {
    const std::size_t end = system.find('\n', at);
    out += "  " + system.substr(at, end - at) + '\n';
    at = end + 1;
  }
  return out;
}

std::string WorkingText(const CoefficientStore& store, const SolveTrace* trace,
                        const ExactAnswer* exact, bool computed) {
  std::string out = WorkingOpening(catalogue::kTitle, store, trace);
  // Must come before the computed part, which dereferences the trace.
  if (trace == nullptr) return out;
  if (exact != nullptr) out += '\n' + ExactWorkingText(store, ExactSystemOf(store), *exact);
  if (!computed) return out;

  out += "\n" + std::string(catalogue::kComputed) + "\n\n";
  out += ComputedWorkingText(store, *trace);
  // A trace may lack an outcome; the computed working is still written then, without the
  // comparison.
  if (exact != nullptr && trace->outcome) {
    std::string relation;
    AppendRelation(relation, store, *trace, *exact);
    // The relation is empty when both verdicts agree and are not unique; testing it avoids a stray
    // blank line.
    if (!relation.empty()) out += '\n' + WrapWords(relation);
  }
  return out;
}

}  // namespace solver
