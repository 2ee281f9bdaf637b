#include "core/solver/cramer_solver.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/exact/linear_system.h"
#include "core/solver/exact_entries.h"
#include "core/solver/failure.h"
#include "core/solver/numbers.h"

namespace solver {
namespace {

// Entry a_rc of the augmented matrix: a(23) is row 2, column 3.
struct Entry {
  int row;
  int column;
};
constexpr Entry a(int rc) { return {rc / 10, rc % 10}; }

// One determinant of Cramer's rule: each term is the product of its factors in the order listed,
// the first `added_terms` terms are added and the others subtracted, strictly left to right.
template <std::size_t kFactors, std::size_t kTerms>
struct DeterminantRule {
  Quantity quantity;
  std::size_t added_terms;
  std::array<std::array<Entry, kFactors>, kTerms> terms;
};

// Three unknowns: the rule of Sarrus. The row of Dx takes its t5 and t6 in the reverse of the
// other rows' pattern; the order here is the order of evaluation, so it stays as it is.
// clang-format off
constexpr DeterminantRule<3, 6> kThreeUnknowns[] = {
    {Quantity::kD,  3, {{{a(11), a(22), a(33)}, {a(12), a(23), a(31)}, {a(13), a(21), a(32)},
                {a(13), a(22), a(31)}, {a(11), a(23), a(32)}, {a(12), a(21), a(33)}}}},
    {Quantity::kDx, 3, {{{a(14), a(22), a(33)}, {a(12), a(23), a(34)}, {a(13), a(24), a(32)},
                {a(13), a(22), a(34)}, {a(12), a(24), a(33)}, {a(14), a(23), a(32)}}}},
    {Quantity::kDy, 3, {{{a(11), a(24), a(33)}, {a(14), a(23), a(31)}, {a(13), a(21), a(34)},
                {a(13), a(24), a(31)}, {a(11), a(23), a(34)}, {a(14), a(21), a(33)}}}},
    {Quantity::kDz, 3, {{{a(11), a(22), a(34)}, {a(12), a(24), a(31)}, {a(14), a(21), a(32)},
                {a(14), a(22), a(31)}, {a(11), a(24), a(32)}, {a(12), a(21), a(34)}}}},
};

// Two unknowns: t1 - t2.
constexpr DeterminantRule<2, 2> kTwoUnknowns[] = {
    {Quantity::kD,  1, {{{a(11), a(22)}, {a(21), a(12)}}}},
    {Quantity::kDx, 1, {{{a(13), a(22)}, {a(23), a(12)}}}},
    {Quantity::kDy, 1, {{{a(11), a(23)}, {a(21), a(13)}}}},
};
// clang-format on

// Writes what the solve computes into a trace, when one is given; does nothing otherwise.
class Recorder {
 public:
  explicit Recorder(SolveTrace* trace) : trace_(trace) {}

  void FirstUse(Entry at, double value) {
    if (trace_) trace_->entries.push_back({at.row, at.column, value});
  }
  void BeginDeterminant(Quantity quantity) {
    if (trace_) trace_->determinants.emplace_back().quantity = quantity;
  }
  void BeginTerm(bool added) {
    if (trace_) trace_->determinants.back().terms.emplace_back().added = added;
  }
  void Factor(Entry at, double value) {
    if (trace_)
      trace_->determinants.back().terms.back().factors.push_back({at.row, at.column, value});
  }
  void Product(double value) {
    if (trace_) trace_->determinants.back().terms.back().product = value;
  }
  void Combined(double value) {
    if (trace_) trace_->determinants.back().value = value;
  }
  void Stored(float value) {
    if (trace_) trace_->determinants.back().stored = value;
  }
  void BeginQuotient(Quantity unknown, float numerator, float denominator) {
    if (trace_) trace_->quotients.push_back({unknown, numerator, denominator, {}});
  }
  void Quotient(float value) {
    if (trace_) trace_->quotients.back().value = value;
  }

 private:
  SolveTrace* trace_;
};

// The value of an entry at its use as a factor: 0 when unset, else its text converted. A text is
// converted at its first use in the order of evaluation, never ahead of it, and its value is
// remembered for the rest of the solve.
class EntryValues {
 public:
  EntryValues(const CoefficientStore& store, Recorder& recorder)
      : store_(store), recorder_(recorder) {}

  double At(Entry at) {
    std::optional<double>& value =
        values_[static_cast<std::size_t>((at.row - 1) * 4 + at.column - 1)];
    if (!value) {
      const CoefficientEntry& entry = store_.EntryAt(at.row, at.column);
      value = entry.IsSet() ? TextToNumber(entry.Text(), EntryPlace{at.row, at.column}) : 0.0;
      recorder_.FirstUse(at, *value);
    }
    recorder_.Factor(at, *value);
    return *value;
  }

 private:
  const CoefficientStore& store_;
  Recorder& recorder_;
  std::array<std::optional<double>, 12> values_;
};

// Every operand is finite, so a result that is not can only be an overflow, of `quantity` in
// `step`.
double Checked(double result, Quantity quantity, FailedStep step) {
  if (!std::isfinite(result)) throw Failure::Overflow(quantity, step);
  return result;
}

// Each product and sum is one double operation, rounded before it is used further. The sum starts
// from t1 itself, so that a negative zero t1 survives.
template <std::size_t kFactors, std::size_t kTerms>
double Evaluate(EntryValues& values, const DeterminantRule<kFactors, kTerms>& rule,
                Recorder& recorder) {
  double sum = 0;
  for (std::size_t t = 0; t < kTerms; ++t) {
    const bool added = t < rule.added_terms;
    recorder.BeginTerm(added);
    double product = values.At(rule.terms[t][0]);
    for (std::size_t f = 1; f < kFactors; ++f) {
      product = Checked(product * values.At(rule.terms[t][f]), rule.quantity, FailedStep::kProduct);
    }
    recorder.Product(product);
    if (t == 0) {
      sum = product;
    } else {
      sum = Checked(added ? sum + product : sum - product, rule.quantity, FailedStep::kSum);
    }
  }
  recorder.Combined(sum);
  return sum;
}

// D, Dx, Dy (, Dz) in this order, each stored in single precision before the next is begun.
template <std::size_t kFactors, std::size_t kTerms, std::size_t kCount>
std::array<float, 4> Determinants(const CoefficientStore& store,
                                  const DeterminantRule<kFactors, kTerms> (&rules)[kCount],
                                  Recorder& recorder) {
  EntryValues values(store, recorder);
  std::array<float, 4> stored{};
  for (std::size_t k = 0; k < kCount; ++k) {
    recorder.BeginDeterminant(rules[k].quantity);
    stored[k] = ToSingle(Evaluate(values, rules[k], recorder), rules[k].quantity);
    recorder.Stored(stored[k]);
  }
  return stored;
}

// The single-precision quotient of two stored values, correctly rounded.
float Quotient(float numerator, float denominator, Quantity unknown, Recorder& recorder) {
  recorder.BeginQuotient(unknown, numerator, denominator);
  const float quotient = numerator / denominator;
  if (!std::isfinite(quotient)) throw Failure::Overflow(unknown, FailedStep::kQuotient);
  recorder.Quotient(quotient);
  return quotient;
}

SolveOutcome SolveRecorded(const CoefficientStore& store, Recorder& recorder) {
  const bool three = store.n() == 3;
  const std::array<float, 4> d = three ? Determinants(store, kThreeUnknowns, recorder)
                                       : Determinants(store, kTwoUnknowns, recorder);
  SolveOutcome outcome;
  outcome.D = d[0];
  outcome.Dx = d[1];
  outcome.Dy = d[2];
  if (three) outcome.Dz = d[3];

  // Zero compares equal to both zeros; a subnormal value is not zero.
  if (outcome.D == 0) {
    const bool all_zero = outcome.Dx == 0 && outcome.Dy == 0 && outcome.Dz.value_or(0) == 0;
    outcome.verdict = all_zero ? Verdict::kInfinite : Verdict::kInconsistent;
    // Every determinant zero does not mean infinitely many solutions: equations whose left sides
    // agree and right sides do not (x + y + z = 1 and = 2) have none. The exact ranks tell; every
    // entry has been converted by now, so each has its exact value.
    if (all_zero) {
      const ExactAnswer exact = SolveExactly(ExactSystemOf(store));
      outcome.decided_by_ranks = true;
      if (exact.coefficient_rank < exact.augmented_rank) outcome.verdict = Verdict::kInconsistent;
    }
    return outcome;
  }
  outcome.verdict = Verdict::kUnique;
  outcome.x = Quotient(outcome.Dx, outcome.D, Quantity::kX, recorder);
  outcome.y = Quotient(outcome.Dy, outcome.D, Quantity::kY, recorder);
  if (three) outcome.z = Quotient(*outcome.Dz, outcome.D, Quantity::kZ, recorder);
  return outcome;
}

}  // namespace

SolveOutcome CramerSolver::Solve(const CoefficientStore& store, SolveTrace* trace) const {
  Recorder recorder(trace);
  if (trace == nullptr) return SolveRecorded(store, recorder);
  *trace = SolveTrace();
  trace->n = store.n();
  try {
    trace->outcome = SolveRecorded(store, recorder);
    return *trace->outcome;
  } catch (const Failure& failure) {
    // The trace keeps where the solve stopped; the failure goes on unchanged.
    trace->failure = failure;
    throw;
  }
}

}  // namespace solver
