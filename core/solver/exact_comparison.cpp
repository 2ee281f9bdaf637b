#include "core/solver/exact_comparison.h"

#include <bit>
#include <cmath>

#include "core/solver/numbers.h"

namespace solver {
namespace {

// Singles in the order of their values, as integers: both zeros at 0.
std::int64_t Ordinal(float value) {
  const auto bits = std::bit_cast<std::uint32_t>(value);
  const std::int64_t magnitude = bits & 0x7fffffffu;
  return (bits & 0x80000000u) != 0 ? -magnitude : magnitude;
}

bool BeyondTheLastDigits(float computed, const Rational& exact) {
  const Rational difference = (Rational::FromDouble(computed) - exact).Abs();
  if (exact.IsZero()) return !difference.IsZero();
  return difference > exact.Abs() * Rational::FromDouble(kAgreement);
}

}  // namespace

std::int64_t SingleSteps(float a, float b) {
  const std::int64_t steps = Ordinal(a) - Ordinal(b);
  return steps < 0 ? -steps : steps;
}

ExactComparison CompareWithExact(const CoefficientStore& store, const SolveTrace& trace,
                                 const ExactAnswer& exact) {
  ExactComparison comparison;
  const SolveOutcome& outcome = trace.outcome.value();
  comparison.verdicts_differ = outcome.verdict != exact.verdict;

  for (int row = 1; row <= store.n(); ++row) {
    for (int column = 1; column <= store.n() + 1; ++column) {
      const CoefficientEntry& entry = store.EntryAt(row, column);
      if (!entry.IsSet()) continue;
      const double value = TextToNumber(entry.Text());
      if (!(Rational::FromDouble(value) == ExactValue(entry.Text()).value())) {
        comparison.causes.inexact_entries.push_back({row, column});
      }
    }
  }
  const std::size_t count = trace.determinants.size();
  for (std::size_t k = 0; k < count; ++k) {
    const SolveTrace::Determinant& determinant = trace.determinants[k];
    const Rational& exact_value = k == 0 ? exact.D : exact.column_determinants[k - 1];
    const double value = determinant.value.value();
    if (!(Rational::FromDouble(value) == exact_value)) {
      comparison.causes.rounded_in_double.push_back(determinant.quantity);
    }
    if (static_cast<double>(determinant.stored.value()) != value) {
      comparison.causes.rounded_when_stored.push_back(determinant.quantity);
    }
  }

  if (outcome.verdict == Verdict::kUnique && exact.verdict == Verdict::kUnique) {
    const auto unknowns = outcome.Unknowns();
    for (std::size_t k = 0; k < exact.unknowns.size(); ++k) {
      const float computed = unknowns[k].value();
      comparison.steps.push_back(SingleSteps(computed, exact.unknowns[k].NearestSingle()));
      comparison.answers_differ =
          comparison.answers_differ || BeyondTheLastDigits(computed, exact.unknowns[k]);
    }
  }
  return comparison;
}

}  // namespace solver
