#include "core/cramer_solver.h"

#include <cmath>
#include <cstddef>
#include <string_view>
#include <optional>

#include "core/failure.h"
#include "core/numbers.h"

namespace solver {
namespace {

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

// The values of the entries during one solve. An entry's value is taken at each of its uses: 0
// when unset, else its text converted. The conversion gives the same value at every use, so each
// text is converted at its first use only; a text that is no number therefore fails at its first
// use in the order of evaluation, and not before.
class EntryValues {
 public:
  explicit EntryValues(const CoefficientStore& store) : store_(store) {}

  // A factor names its entry by row and column digits: 23 is a23.
  double At(int factor) {
    const int row = factor / 10;
    const int column = factor % 10;
    std::optional<double>& value = values_[static_cast<std::size_t>((row - 1) * 4 + column - 1)];
    if (!value) {
      const CoefficientEntry& entry = store_.EntryAt(row, column);
      // Rows and columns are single digits, so the entry's name ("a23") needs no allocation.
      const char name[] = {'a', static_cast<char>('0' + row), static_cast<char>('0' + column)};
      value = entry.IsSet() ? TextToNumber(entry.Text(), std::string_view(name, 3)) : 0.0;
    }
    return *value;
  }

 private:
  const CoefficientStore& store_;
  std::array<std::optional<double>, 12> values_;
};

// Operands are always finite, so a non-finite result can only be an overflow.
double InRange(double value, std::string_view quantity) {
  if (std::isinf(value)) throw Failure(FailureKind::kOverflow, std::string(quantity));
  return value;
}

// Terms are products (first x second) x third, combined strictly left to right starting from t1
// itself (so a negative zero t1 survives), each step one rounded double operation.
template <std::size_t kFactors, std::size_t kTerms>
double Evaluate(EntryValues& values, const DeterminantTerms<kFactors, kTerms>& row,
                std::size_t added_terms) {
  double sum = 0;
  for (std::size_t t = 0; t < kTerms; ++t) {
    double product = values.At(row.terms[t][0]);
    for (std::size_t f = 1; f < kFactors; ++f) {
      const double factor = values.At(row.terms[t][f]);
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

// D, Dx, Dy (, Dz) in this order, each stored before the next is begun.
struct StoredDeterminants {
  std::array<float, 4> values{};
  std::size_t count = 0;
};

template <std::size_t kFactors, std::size_t kTerms, std::size_t kRows>
StoredDeterminants Determinants(const CoefficientStore& store,
                                const DeterminantTerms<kFactors, kTerms> (&rows)[kRows],
                                std::size_t added_terms) {
  EntryValues values(store);
  StoredDeterminants stored;
  for (const auto& row : rows) {
    stored.values[stored.count++] = ToSingle(Evaluate(values, row, added_terms), row.name);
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
  const StoredDeterminants stored = three
                                         ? Determinants(store, kThreeUnknowns, kSarrusAdded)
                                         : Determinants(store, kTwoUnknowns, kCrossAdded);
  const auto& d = stored.values;
  SolveOutcome outcome;
  outcome.D = d[0];
  outcome.Dx = d[1];
  outcome.Dy = d[2];
  if (three) outcome.Dz = d[3];

  if (outcome.D == 0) {
    bool all_zero = true;
    for (std::size_t k = 1; k < stored.count; ++k) all_zero = all_zero && d[k] == 0;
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
