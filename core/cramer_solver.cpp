#include "core/cramer_solver.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/failure.h"
#include "core/numbers.h"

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
  std::string_view name;
  std::size_t added_terms;
  std::array<std::array<Entry, kFactors>, kTerms> terms;
};

// Three unknowns: the rule of Sarrus. The row of Dx takes its t5 and t6 in the reverse of the
// other rows' pattern; the order here is the order of evaluation, so it stays as it is.
// clang-format off
constexpr DeterminantRule<3, 6> kThreeUnknowns[] = {
    {"D",  3, {{{a(11), a(22), a(33)}, {a(12), a(23), a(31)}, {a(13), a(21), a(32)},
                {a(13), a(22), a(31)}, {a(11), a(23), a(32)}, {a(12), a(21), a(33)}}}},
    {"Dx", 3, {{{a(14), a(22), a(33)}, {a(12), a(23), a(34)}, {a(13), a(24), a(32)},
                {a(13), a(22), a(34)}, {a(12), a(24), a(33)}, {a(14), a(23), a(32)}}}},
    {"Dy", 3, {{{a(11), a(24), a(33)}, {a(14), a(23), a(31)}, {a(13), a(21), a(34)},
                {a(13), a(24), a(31)}, {a(11), a(23), a(34)}, {a(14), a(21), a(33)}}}},
    {"Dz", 3, {{{a(11), a(22), a(34)}, {a(12), a(24), a(31)}, {a(14), a(21), a(32)},
                {a(14), a(22), a(31)}, {a(11), a(24), a(32)}, {a(12), a(21), a(34)}}}},
};

// Two unknowns: t1 - t2.
constexpr DeterminantRule<2, 2> kTwoUnknowns[] = {
    {"D",  1, {{{a(11), a(22)}, {a(21), a(12)}}}},
    {"Dx", 1, {{{a(13), a(22)}, {a(23), a(12)}}}},
    {"Dy", 1, {{{a(11), a(23)}, {a(21), a(13)}}}},
};
// clang-format on

// The value of an entry at its use as a factor: 0 when unset, else its text converted. A text is
// converted at its first use in the order of evaluation, never ahead of it, and its value is
// remembered for the rest of the solve.
class EntryValues {
 public:
  explicit EntryValues(const CoefficientStore& store) : store_(store) {}

  double At(Entry at) {
    std::optional<double>& value =
        values_[static_cast<std::size_t>((at.row - 1) * 4 + at.column - 1)];
    if (!value) {
      const CoefficientEntry& entry = store_.EntryAt(at.row, at.column);
      value = entry.IsSet() ? TextToNumber(entry.Text(), EntryName(at.row, at.column)) : 0.0;
    }
    return *value;
  }

 private:
  const CoefficientStore& store_;
  std::array<std::optional<double>, 12> values_;
};

// Every operand is finite, so a result that is not can only be an overflow of `quantity`.
double Checked(double result, std::string_view quantity) {
  if (!std::isfinite(result)) throw Failure(FailureKind::kOverflow, std::string(quantity));
  return result;
}

// Each product and sum is one double operation, rounded before it is used further. The sum starts
// from t1 itself, so that a negative zero t1 survives.
template <std::size_t kFactors, std::size_t kTerms>
double Evaluate(EntryValues& values, const DeterminantRule<kFactors, kTerms>& rule) {
  double sum = 0;
  for (std::size_t t = 0; t < kTerms; ++t) {
    double product = values.At(rule.terms[t][0]);
    for (std::size_t f = 1; f < kFactors; ++f) {
      product = Checked(product * values.At(rule.terms[t][f]), rule.name);
    }
    if (t == 0) {
      sum = product;
    } else {
      sum = Checked(t < rule.added_terms ? sum + product : sum - product, rule.name);
    }
  }
  return sum;
}

// D, Dx, Dy (, Dz) in this order, each stored in single precision before the next is begun.
template <std::size_t kFactors, std::size_t kTerms, std::size_t kCount>
std::array<float, 4> Determinants(const CoefficientStore& store,
                                  const DeterminantRule<kFactors, kTerms> (&rules)[kCount]) {
  EntryValues values(store);
  std::array<float, 4> stored{};
  for (std::size_t k = 0; k < kCount; ++k) {
    stored[k] = ToSingle(Evaluate(values, rules[k]), rules[k].name);
  }
  return stored;
}

// The single-precision quotient of two stored values, correctly rounded.
float Quotient(float numerator, float denominator, std::string_view unknown) {
  const float quotient = numerator / denominator;
  if (!std::isfinite(quotient)) throw Failure(FailureKind::kOverflow, std::string(unknown));
  return quotient;
}

}  // namespace

SolveOutcome CramerSolver::Solve(const CoefficientStore& store) const {
  const bool three = store.n() == 3;
  const std::array<float, 4> d =
      three ? Determinants(store, kThreeUnknowns) : Determinants(store, kTwoUnknowns);
  SolveOutcome outcome;
  outcome.D = d[0];
  outcome.Dx = d[1];
  outcome.Dy = d[2];
  if (three) outcome.Dz = d[3];

  // Zero compares equal to both zeros; a subnormal value is not zero.
  if (outcome.D == 0) {
    const bool all_zero = outcome.Dx == 0 && outcome.Dy == 0 && outcome.Dz.value_or(0) == 0;
    outcome.verdict = all_zero ? Verdict::kInfinite : Verdict::kInconsistent;
    return outcome;
  }
  outcome.verdict = Verdict::kUnique;
  outcome.x = Quotient(outcome.Dx, outcome.D, "x");
  outcome.y = Quotient(outcome.Dy, outcome.D, "y");
  if (three) outcome.z = Quotient(*outcome.Dz, outcome.D, "z");
  return outcome;
}

}  // namespace solver
