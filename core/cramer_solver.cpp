#include "core/cramer_solver.h"

#include <cmath>
#include <cstddef>
#include <string_view>
#include <vector>

#include "core/failure.h"
#include "core/numbers.h"

namespace solver {
namespace {

// A factor names its entry by row and column digits: 23 is a23.
template <std::size_t kFactors, std::size_t kTerms>
struct DeterminantTerms {
  std::string_view name;
  std::array<std::array<int, kFactors>, kTerms> terms;
};

// Three unknowns: the rule of Sarrus, t1..t3 added and t4..t6 subtracted. The row of Dx takes its
// t5 and t6 in the reverse of the other rows' pattern; the order here is the order of evaluation,
// so it stays as it is.
constexpr std::size_t kSarrusAdded = 3;
constexpr DeterminantTerms<3, 6> kThreeUnknowns[] = {
    {"D", {{{11, 22, 33}, {12, 23, 31}, {13, 21, 32}, {13, 22, 31}, {11, 23, 32}, {12, 21, 33}}}},
    {"Dx", {{{14, 22, 33}, {12, 23, 34}, {13, 24, 32}, {13, 22, 34}, {12, 24, 33}, {14, 23, 32}}}},
    {"Dy", {{{11, 24, 33}, {14, 23, 31}, {13, 21, 34}, {13, 24, 31}, {11, 23, 34}, {14, 21, 33}}}},
    {"Dz", {{{11, 22, 34}, {12, 24, 31}, {14, 21, 32}, {14, 22, 31}, {11, 24, 32}, {12, 21, 34}}}},
};

// Two unknowns: t1 - t2.
constexpr std::size_t kCrossAdded = 1;
constexpr DeterminantTerms<2, 2> kTwoUnknowns[] = {
    {"D", {{{11, 22}, {21, 12}}}},
    {"Dx", {{{13, 22}, {23, 12}}}},
    {"Dy", {{{11, 23}, {21, 13}}}},
};

// An entry's value at one use: 0 when unset, else its text converted now, so that a text that is
// no number fails at its first use in the order of evaluation and not before.
double ValueAt(const CoefficientStore& store, int factor) {
  const int row = factor / 10;
  const int column = factor % 10;
  const CoefficientEntry& entry = store.EntryAt(row, column);
  if (!entry.IsSet()) return 0;
  return TextToNumber(entry.Text(), EntryName(row, column));
}

// Operands are always finite, so a non-finite result can only be an overflow.
double InRange(double value, std::string_view quantity) {
  if (std::isinf(value)) throw Failure(FailureKind::kOverflow, std::string(quantity));
  return value;
}

// Terms are products (first x second) x third, combined strictly left to right starting from t1
// itself (so a negative zero t1 survives), each step one rounded double operation.
template <std::size_t kFactors, std::size_t kTerms>
double Evaluate(const CoefficientStore& store, const DeterminantTerms<kFactors, kTerms>& row,
                std::size_t added_terms) {
  double sum = 0;
  for (std::size_t t = 0; t < kTerms; ++t) {
    double product = ValueAt(store, row.terms[t][0]);
    for (std::size_t f = 1; f < kFactors; ++f) {
      const double factor = ValueAt(store, row.terms[t][f]);
      product = InRange(product * factor, row.name);
    }
    if (t == 0) {
      sum = product;
    } else {
      sum = InRange(t < added_terms ? sum + product : sum - product, row.name);
    }
  }
  return sum;
}

template <std::size_t kFactors, std::size_t kTerms, std::size_t kRows>
std::vector<float> StoredDeterminants(const CoefficientStore& store,
                                      const DeterminantTerms<kFactors, kTerms> (&rows)[kRows],
                                      std::size_t added_terms) {
  std::vector<float> stored;
  for (const auto& row : rows) {
    stored.push_back(ToSingle(Evaluate(store, row, added_terms), row.name));
  }
  return stored;
}

float Quotient(float numerator, float denominator, std::string_view unknown) {
  const float quotient = numerator / denominator;
  if (std::isinf(quotient)) throw Failure(FailureKind::kOverflow, std::string(unknown));
  return quotient;
}

}  // namespace

SolveOutcome CramerSolver::Solve(const CoefficientStore& store) const {
  const bool three = store.n() == 3;
  const std::vector<float> d = three ? StoredDeterminants(store, kThreeUnknowns, kSarrusAdded)
                                     : StoredDeterminants(store, kTwoUnknowns, kCrossAdded);
  SolveOutcome outcome;
  outcome.D = d[0];
  outcome.Dx = d[1];
  outcome.Dy = d[2];
  if (three) outcome.Dz = d[3];

  if (outcome.D == 0) {
    bool all_zero = true;
    for (std::size_t k = 1; k < d.size(); ++k) all_zero = all_zero && d[k] == 0;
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
