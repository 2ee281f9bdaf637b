#include "core/cramer_solver.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "core/failure.h"
#include "core/numbers.h"

namespace solver {
namespace {

// Entry a_rc of the augmented matrix, as a place in a row-major 3 x 4 array: a(23) is a23.
constexpr std::uint8_t a(int rc) { return static_cast<std::uint8_t>((rc / 10 - 1) * 4 + rc % 10 - 1); }

template <std::size_t kFactors, std::size_t kTerms>
struct DeterminantTerms {
  std::string_view name;
  std::array<std::array<std::uint8_t, kFactors>, kTerms> terms;
};

// Three unknowns: the rule of Sarrus, t1..t3 added and t4..t6 subtracted. The row of Dx takes its
// t5 and t6 in the reverse of the other rows' pattern; the order here is the order of evaluation,
// so it stays as it is.
constexpr std::size_t kSarrusAdded = 3;
constexpr DeterminantTerms<3, 6> kThreeUnknowns[] = {
    {"D", {{{a(11), a(22), a(33)}, {a(12), a(23), a(31)}, {a(13), a(21), a(32)},
            {a(13), a(22), a(31)}, {a(11), a(23), a(32)}, {a(12), a(21), a(33)}}}},
    {"Dx", {{{a(14), a(22), a(33)}, {a(12), a(23), a(34)}, {a(13), a(24), a(32)},
             {a(13), a(22), a(34)}, {a(12), a(24), a(33)}, {a(14), a(23), a(32)}}}},
    {"Dy", {{{a(11), a(24), a(33)}, {a(14), a(23), a(31)}, {a(13), a(21), a(34)},
             {a(13), a(24), a(31)}, {a(11), a(23), a(34)}, {a(14), a(21), a(33)}}}},
    {"Dz", {{{a(11), a(22), a(34)}, {a(12), a(24), a(31)}, {a(14), a(21), a(32)},
             {a(14), a(22), a(31)}, {a(11), a(24), a(32)}, {a(12), a(21), a(34)}}}},
};

// Two unknowns: t1 - t2.
constexpr std::size_t kCrossAdded = 1;
constexpr DeterminantTerms<2, 2> kTwoUnknowns[] = {
    {"D", {{{a(11), a(22)}, {a(21), a(12)}}}},
    {"Dx", {{{a(13), a(22)}, {a(23), a(12)}}}},
    {"Dy", {{{a(11), a(23)}, {a(21), a(13)}}}},
};

// The values of the entries during one solve. An entry's value is taken at each of its uses: 0
// when unset, else its text converted. Converting gives the same value, or the same failure, at
// every use, so each text is converted once, up front, and a failure is kept and raised at the
// text's first use in the order of evaluation, never earlier: an overflow that comes before that
// use is still the failure reported.
class EntryValues {
 public:
  explicit EntryValues(const CoefficientStore& store) {
    const int n = store.n();
    for (int row = 1; row <= n; ++row) {
      for (int column = 1; column <= n + 1; ++column) {
        const CoefficientEntry& entry = store.EntryAt(row, column);
        if (!entry.IsSet()) continue;
        // Rows and columns are single digits, so the entry's name ("a23") needs no allocation.
        const char name[] = {'a', static_cast<char>('0' + row), static_cast<char>('0' + column)};
        const std::uint8_t place = a(row * 10 + column);
        try {
          values_[place] = TextToNumber(entry.Text(), std::string_view(name, 3));
        } catch (const Failure& failure) {
          failed_ |= static_cast<std::uint16_t>(1u << place);
          failures_.emplace_back(place, failure);
        }
      }
    }
  }

  bool AnyFailed() const { return failed_ != 0; }
  double Value(std::uint8_t place) const { return values_[place]; }

  double At(std::uint8_t place) const {
    if (failed_ & (1u << place)) [[unlikely]] {
      RaiseFailureOf(place);
    }
    return values_[place];
  }

 private:
  [[noreturn]] void RaiseFailureOf(std::uint8_t place) const {
    for (const auto& [failed_place, failure] : failures_) {
      if (failed_place == place) throw failure;
    }
    throw std::logic_error("no failure kept for the entry");
  }

  std::array<double, 12> values_{};
  std::uint16_t failed_ = 0;
  std::vector<std::pair<std::uint8_t, Failure>> failures_;
};

[[noreturn]] void RaiseOverflow(std::string_view quantity) {
  throw Failure(FailureKind::kOverflow, std::string(quantity));
}

// Operands are always finite, so a non-finite result can only be an overflow.
inline double InRange(double value, std::string_view quantity) {
  if (std::isinf(value)) [[unlikely]] {
    RaiseOverflow(quantity);
  }
  return value;
}

// Terms are products (first x second) x third, combined strictly left to right starting from t1
// itself (so a negative zero t1 survives), each step one rounded double operation.
//
// While some entry is no number, each use and each product and sum is checked, so that an
// overflow and a conversion failure arise in the order of evaluation. When every entry is a
// number, the only failure is an overflow at this determinant, and one check at the end finds
// it: a result that has overflowed stays infinite or becomes NaN through every later operation.
template <bool kEveryEntryANumber, std::size_t kFactors, std::size_t kTerms>
double Combine(const EntryValues& values, const DeterminantTerms<kFactors, kTerms>& row,
               std::size_t added_terms) {
  auto value = [&](std::uint8_t place) {
    return kEveryEntryANumber ? values.Value(place) : values.At(place);
  };
  auto checked = [&](double result) {
    return kEveryEntryANumber ? result : InRange(result, row.name);
  };
  double sum = 0;
  for (std::size_t t = 0; t < kTerms; ++t) {
    double product = value(row.terms[t][0]);
    for (std::size_t f = 1; f < kFactors; ++f) {
      const double factor = value(row.terms[t][f]);
      product = checked(product * factor);
    }
    if (t == 0) {
      sum = product;
    } else {
      sum = checked(t < added_terms ? sum + product : sum - product);
    }
  }
  if (kEveryEntryANumber && !std::isfinite(sum)) RaiseOverflow(row.name);
  return sum;
}

template <std::size_t kFactors, std::size_t kTerms>
double Evaluate(const EntryValues& values, const DeterminantTerms<kFactors, kTerms>& row,
                std::size_t added_terms) {
  return values.AnyFailed() ? Combine<false>(values, row, added_terms)
                            : Combine<true>(values, row, added_terms);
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
  const EntryValues values(store);
  StoredDeterminants stored;
  for (const auto& row : rows) {
    stored.values[stored.count++] = ToSingle(Evaluate(values, row, added_terms), row.name);
  }
  return stored;
}

float Quotient(float numerator, float denominator, std::string_view unknown) {
  const float quotient = numerator / denominator;
  if (std::isinf(quotient)) RaiseOverflow(unknown);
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
