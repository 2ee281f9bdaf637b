#include "core/classroom/exercise_generator.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "core/exact/rational_text.h"

namespace solver {
namespace {

// Rows of whole numbers, the constant term last, while a system is being made up.
using Rows = std::vector<std::vector<long>>;

ExactSystem ToSystem(const Rows& rows) {
  const int n = static_cast<int>(rows.size());
  ExactSystem system(n);
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n + 1; ++j) {
      system.At(i, j) =
          Rational(rows[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)]);
    }
  }
  return system;
}

bool InBound(const Rational& value, long bound) {
  return value.IsInteger() && !(value > Rational(bound)) && !(value < Rational(-bound));
}

// Whether rows i and k say the same, or for three unknowns one is a multiple of the other.
bool Alike(const ExactSystem& system, int i, int k) {
  const int n = system.n();
  if (n == 2) {
    for (int j = 1; j <= n + 1; ++j) {
      if (!(system.At(i, j) == system.At(k, j))) return false;
    }
    return true;
  }
  // Proportional rows: every 2x2 minor of the two rows is zero.
  for (int a = 1; a <= n + 1; ++a) {
    for (int b = a + 1; b <= n + 1; ++b) {
      const Rational minor = system.At(i, a) * system.At(k, b) - system.At(i, b) * system.At(k, a);
      if (!minor.IsZero()) return false;
    }
  }
  return true;
}

// Whether the value's reduced denominator is at most `largest`: some multiple of it up to
// `largest` is whole.
bool HasDenominatorUpTo(const Rational& value, int largest) {
  for (int d = 1; d <= largest; ++d) {
    if ((value * Rational(d)).IsInteger()) return true;
  }
  return false;
}

// Whether |value| <= cap; a cap of 0 is none.
bool WithinCap(const Rational& value, long cap) {
  return cap == 0 || !(value.Abs() > Rational(cap));
}

// What a level asks beyond the shape: D and the column determinants within their caps; every
// equation in two unknowns at least, and some constant term not zero, where a pupil works by hand.
bool FitsLevel(const ExactSystem& system, const ExactAnswer& answer, const LevelBounds& bounds) {
  if (!WithinCap(answer.D, bounds.determinant_cap)) return false;
  for (const Rational& determinant : answer.column_determinants) {
    if (!WithinCap(determinant, bounds.column_cap)) return false;
  }
  if (!bounds.for_hand) return true;
  const int n = system.n();
  bool constants_zero = true;
  for (int i = 1; i <= n; ++i) {
    int unknowns = 0;
    for (int j = 1; j <= n; ++j) unknowns += system.At(i, j).IsZero() ? 0 : 1;
    if (unknowns < 2) return false;
    constants_zero = constants_zero && system.At(i, n + 1).IsZero();
  }
  return !constants_zero;
}

// Everything a system for practice promises, the kind decided by the exact arithmetic.
bool Fits(const ExactSystem& system, ExerciseKind kind, const LevelBounds& bounds) {
  const int n = system.n();
  const bool singular = kind == ExerciseKind::kNone || kind == ExerciseKind::kInfinite;
  const long constant_bound = singular ? bounds.singular_constant : kExerciseConstantBound;
  for (int i = 1; i <= n; ++i) {
    bool row_zero = true;
    bool column_zero = true;
    for (int j = 1; j <= n; ++j) {
      if (!InBound(system.At(i, j), bounds.coefficient)) return false;
      row_zero = row_zero && system.At(i, j).IsZero();
      column_zero = column_zero && system.At(j, i).IsZero();
    }
    if (row_zero || column_zero) return false;
    if (!InBound(system.At(i, n + 1), constant_bound)) return false;
    for (int k = i + 1; k <= n; ++k) {
      if (Alike(system, i, k)) return false;
    }
  }
  const ExactAnswer answer = SolveExactly(system);
  if (!FitsLevel(system, answer, bounds)) return false;
  switch (kind) {
    case ExerciseKind::kNone:
      return answer.verdict == Verdict::kInconsistent;
    case ExerciseKind::kInfinite:
      return answer.verdict == Verdict::kInfinite;
    case ExerciseKind::kIntegers:
    case ExerciseKind::kFractions:
      break;
  }
  if (answer.verdict != Verdict::kUnique) return false;
  bool all_zero = true;
  bool some_fraction = false;
  for (const Rational& value : answer.unknowns) {
    if (value.Abs() > Rational(bounds.answer)) return false;
    if (!HasDenominatorUpTo(value, kExerciseLargestDenominator)) return false;
    all_zero = all_zero && value.IsZero();
    some_fraction = some_fraction || !value.IsInteger();
  }
  return kind == ExerciseKind::kIntegers ? !all_zero && !some_fraction : some_fraction;
}

long Dot(const std::vector<long>& row, const std::vector<long>& values) {
  long sum = 0;
  for (std::size_t k = 0; k < values.size(); ++k) sum += row[k] * values[k];
  return sum;
}

long Gcd(long a, long b) {
  a = std::labs(a);
  b = std::labs(b);
  while (b != 0) a = std::exchange(b, a % b);
  return a;
}

}  // namespace

int ExerciseGenerator::Draw(int low, int high) {
  // The engine gives each 32-bit number equally often. A draw at or beyond the largest multiple of
  // the range's size is drawn again, so that the remainder of the others is uniform.
  const auto size = static_cast<std::uint64_t>(static_cast<long long>(high) - low + 1);
  constexpr std::uint64_t kSpan = std::uint64_t{1} << 32;
  const std::uint64_t limit = kSpan - kSpan % size;
  std::uint64_t value = engine_();
  while (value >= limit) value = engine_();
  return low + static_cast<int>(value % size);
}

ExerciseGenerator::ExerciseGenerator(std::initializer_list<std::uint32_t> seeds) {
  std::seed_seq sequence(seeds);
  engine_.seed(sequence);
}

ExactSystem ExerciseGenerator::Next(int n, ExerciseKind kind, ExerciseLevel level) {
  const LevelBounds bounds = BoundsOf(level);
  // A draw that misses is drawn again: each kind is met by a good share of them, at every level.
  for (;;) {
    std::optional<ExactSystem> system;
    switch (kind) {
      case ExerciseKind::kIntegers:
        system = WithOneSolution(n, 1, bounds);
        break;
      case ExerciseKind::kFractions:
        system = WithOneSolution(n, Draw(2, kExerciseLargestDenominator), bounds);
        break;
      case ExerciseKind::kNone:
        system = WithoutOneSolution(n, false, bounds);
        break;
      case ExerciseKind::kInfinite:
        system = WithoutOneSolution(n, true, bounds);
        break;
    }
    if (!system) continue;
    LeadMostlyWithPlus(*system);
    if (Fits(*system, kind, bounds)) return *system;
  }
}

// The answers first, each a whole number over `denominator`, then rows whose constant terms come
// out whole for them: a row's coefficients are drawn again until their sum with the numerators
// is a multiple of the denominator.
std::optional<ExactSystem> ExerciseGenerator::WithOneSolution(int n, int denominator,
                                                              const LevelBounds& bounds) {
  const int largest = bounds.answer * denominator;
  std::vector<long> numerators(static_cast<std::size_t>(n));
  bool all_whole = true;
  for (long& numerator : numerators) {
    numerator = Draw(-largest, largest);
    all_whole = all_whole && numerator % denominator == 0;
  }
  // Some answer of a fraction's system is no whole number; Fits refuses answers all zero.
  if (denominator > 1 && all_whole) return std::nullopt;
  Rows rows(static_cast<std::size_t>(n));
  for (auto& row : rows) {
    row.assign(static_cast<std::size_t>(n), 0);
    do {
      for (long& coefficient : row) coefficient = Draw(-bounds.coefficient, bounds.coefficient);
    } while (Dot(row, numerators) % denominator != 0);
    row.push_back(Dot(row, numerators) / denominator);
  }
  return ToSystem(rows);
}

std::optional<ExactSystem> ExerciseGenerator::WithoutOneSolution(int n, bool consistent,
                                                                 const LevelBounds& bounds) {
  std::optional<ExactSystem> system =
      n == 2 ? Dependent2(consistent, bounds) : Dependent3(consistent, bounds);
  // The row that follows from the others is not always the last.
  if (system) ShuffleRows(*system);
  return system;
}

// Two rows that are multiples of one row w: a·w and b·w, a and b distinct, not zero. Constant
// terms from a solution make them one equation said twice; one changed makes them contradict.
std::optional<ExactSystem> ExerciseGenerator::Dependent2(bool consistent,
                                                         const LevelBounds& bounds) {
  std::vector<long> w(2);
  // Small, so that the multiples are not all 1 and -1.
  for (long& value : w) value = Signed(Draw(1, 4));
  // w itself no multiple of a smaller row, so that a and b say how the two equations relate.
  if (Gcd(w[0], w[1]) != 1) return std::nullopt;
  const int largest =
      bounds.coefficient / static_cast<int>(std::max(std::labs(w[0]), std::labs(w[1])));
  const long a = Signed(Draw(1, largest));
  const long b = Signed(Draw(1, largest));
  // The same multiple twice is the same equation twice.
  if (a == b) return std::nullopt;
  const std::vector<long> solution = {Draw(-bounds.answer, bounds.answer),
                                      Draw(-bounds.answer, bounds.answer)};
  Rows rows = {{a * w[0], a * w[1]}, {b * w[0], b * w[1]}};
  for (auto& row : rows) row.push_back(Dot(row, solution));
  if (!consistent) rows[1][2] += Signed(Draw(1, bounds.coefficient));
  return ToSystem(rows);
}

// Two rows drawn, the third p·first + q·second with p and q small and not zero, so that no two
// are proportional (or, for some contradictions, p·first alone). Constant terms from a solution
// make the third follow from the others; one changed makes it contradict them.
std::optional<ExactSystem> ExerciseGenerator::Dependent3(bool consistent,
                                                         const LevelBounds& bounds) {
  Rows rows(3, std::vector<long>(3));
  for (int i = 0; i < 2; ++i) {
    for (long& coefficient : rows[static_cast<std::size_t>(i)])
      coefficient = Draw(-bounds.coefficient, bounds.coefficient);
  }
  const long p = Signed(Draw(1, 3));
  const long q = Signed(Draw(1, 3));
  // Where a pupil works by hand, half the contradictions lie in two equations alone (two planes
  // side by side, the third across them), so that a sheet's key does not say the same each time.
  const bool side_by_side = !consistent && bounds.for_hand && Draw(0, 1) == 0;
  for (std::size_t j = 0; j < 3; ++j) {
    rows[2][j] = side_by_side ? p * rows[0][j] : p * rows[0][j] + q * rows[1][j];
  }
  std::vector<long> solution(3);
  for (long& value : solution) value = Draw(-bounds.answer, bounds.answer);
  for (auto& row : rows) row.push_back(Dot(row, solution));
  if (!consistent) rows[2][3] += Signed(Draw(1, bounds.coefficient));
  return ToSystem(rows);
}

long ExerciseGenerator::Signed(long magnitude) { return Draw(0, 1) == 0 ? magnitude : -magnitude; }

// An equation times -1 says the same; a textbook's mostly begin with a plus.
void ExerciseGenerator::LeadMostlyWithPlus(ExactSystem& system) {
  const int n = system.n();
  for (int i = 1; i <= n; ++i) {
    int lead = 1;
    while (lead < n && system.At(i, lead).IsZero()) ++lead;
    if (system.At(i, lead).Sign() >= 0 || Draw(0, 1) == 0) continue;
    for (int j = 1; j <= n + 1; ++j) system.At(i, j) = -system.At(i, j);
  }
}

void ExerciseGenerator::ShuffleRows(ExactSystem& system) {
  const int n = system.n();
  for (int i = n; i > 1; --i) {
    const int k = Draw(1, i);
    for (int j = 1; j <= n + 1; ++j) std::swap(system.At(i, j), system.At(k, j));
  }
}

std::uint32_t FreshSeed() {
  std::random_device device;
  return static_cast<std::uint32_t>(device());
}

std::uint32_t FreshSheetNumber() {
  std::random_device device;
  // Drawn again at or beyond the last whole multiple of the range, as Draw does, so that every
  // number is as likely.
  constexpr std::uint64_t kSpan = std::uint64_t{1} << 32;
  constexpr std::uint64_t kLimit = kSpan - kSpan % kLargestFreshSheetNumber;
  std::uint64_t value = device();
  while (value >= kLimit) value = device();
  return static_cast<std::uint32_t>(1 + value % kLargestFreshSheetNumber);
}

std::vector<std::string> EntryTextsOf(const ExactSystem& system) {
  std::vector<std::string> texts;
  for (int i = 1; i <= system.n(); ++i) {
    for (int j = 1; j <= system.n() + 1; ++j) texts.emplace_back(ExactEntryText(system.At(i, j)));
  }
  return texts;
}

}  // namespace solver
