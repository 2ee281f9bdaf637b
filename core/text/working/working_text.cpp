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
#include "core/text/write/exact_notes.h"
#include "core/text/write/system_writer.h"

namespace solver {
namespace {

constexpr std::string_view kTitle = "Ход на решението по правилото на Крамер";
constexpr std::string_view kNotSolvedYet =
    "Системата още не е решавана: натиснете „реши системата“.";
constexpr std::string_view kSystem = "Системата:";
constexpr std::string_view kComputed =
    "Как пресмята самата програма (с двойна и единична точност):";
constexpr std::string_view kNearest =
    "{} е числото с единична точност, най-близко до точната стойност {}.";
constexpr std::string_view kStepsAway =
    "{} е на {} от числото с единична точност, най-близко до точната стойност {} ({}).";
constexpr std::string_view kWhyAway = "Разликите идват от закръглянето:";
constexpr std::string_view kVerdictDiffers =
    "Точният отговор е друг ({}), защото програмата смята със закръглени числа:";

std::string Steps(std::int64_t steps) {
  return steps == 1 ? "1 стъпка" : std::to_string(steps) + " стъпки";
}

// How each computed unknown relates to its exact value, or why the verdicts differ.
void AppendRelation(std::string& out, const CoefficientStore& store, const SolveTrace& trace,
                    const ExactAnswer& exact) {
  const ExactComparison comparison = CompareWithExact(store, trace, exact);
  const SolveOutcome& outcome = *trace.outcome;
  if (comparison.verdicts_differ) {
    out += Fill(kVerdictDiffers, ExactAnswerPhrase(exact)) + '\n';
    out += RoundingCausesText(store, comparison.causes);
    return;
  }
  if (outcome.verdict != Verdict::kUnique) return;
  const auto unknowns = outcome.Unknowns();
  bool any_away = false;
  for (std::size_t k = 0; k < comparison.steps.size(); ++k) {
    const std::string computed =
        std::string(kUnknownNames[k]) + " = " + SingleToText(unknowns[k].value());
    const std::string exact_value = FractionText(exact.unknowns[k]);
    if (comparison.steps[k] == 0) {
      out += Fill(Fill(kNearest, computed), exact_value) + '\n';
      continue;
    }
    any_away = true;
    out += Fill(Fill(Fill(Fill(kStepsAway, computed), Steps(comparison.steps[k])), exact_value),
                SingleToText(exact.unknowns[k].NearestSingle())) +
           '\n';
  }
  if (any_away) {
    out += std::string(kWhyAway) + '\n';
    out += RoundingCausesText(store, comparison.causes);
  }
}

}  // namespace

std::string WorkingOpening(std::string_view title, const CoefficientStore& store,
                           const SolveTrace* trace) {
  std::string out = std::string(title) + "\n\n";
  if (trace == nullptr) return out + std::string(kNotSolvedYet) + '\n';

  out += std::string(kSystem) + '\n';
  const std::string system = SystemText(store);
  for (std::size_t at = 0; at < system.size();) {
    const std::size_t end = system.find('\n', at);
    out += "  " + system.substr(at, end - at) + '\n';
    at = end + 1;
  }
  return out;
}

std::string WorkingText(const CoefficientStore& store, const SolveTrace* trace,
                        const ExactAnswer* exact, bool computed) {
  std::string out = WorkingOpening(kTitle, store, trace);
  if (trace == nullptr) return out;
  if (exact != nullptr) out += '\n' + ExactWorkingText(store, ExactSystemOf(store), *exact);
  if (!computed) return out;

  out += "\n" + std::string(kComputed) + "\n\n";
  out += ComputedWorkingText(store, *trace);
  if (exact != nullptr && trace->outcome) {
    std::string relation;
    AppendRelation(relation, store, *trace, *exact);
    if (!relation.empty()) out += '\n' + WrapWords(relation);
  }
  return out;
}

}  // namespace solver
