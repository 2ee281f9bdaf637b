// Systems made up for practice: each of exactly the kind asked for, by the exact arithmetic and by
// the computed solve the window shows, within the promised ranges, and the same for the same seed
// on every machine.
#include "core/classroom/exercise_generator.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/exact/rational_text.h"
#include "core/solver/coefficient_store.h"
#include "core/solver/cramer_solver.h"
#include "core/solver/exact_entries.h"
#include "core/solver/numbers.h"

namespace solver {
namespace {

struct KindCase {
  int n;
  ExerciseKind kind;
};

std::string KindCaseName(const ::testing::TestParamInfo<KindCase>& info) {
  return std::string(KindName(info.param.kind)) + std::to_string(info.param.n);
}

std::vector<KindCase> EveryKind() {
  std::vector<KindCase> cases;
  for (int n : {2, 3}) {
    for (ExerciseKind kind : kExerciseKinds) cases.push_back({n, kind});
  }
  return cases;
}

// The entries' values as the window reads them back from their texts.
std::vector<std::vector<Rational>> Values(const std::vector<std::string>& texts, int n) {
  std::vector<std::vector<Rational>> rows(static_cast<std::size_t>(n));
  for (std::size_t k = 0; k < texts.size(); ++k) {
    const std::optional<Rational> value = ExactValue(texts[k]);
    EXPECT_TRUE(value && value->IsInteger()) << texts[k];
    rows[k / static_cast<std::size_t>(n + 1)].push_back(value.value_or(Rational(0)));
  }
  return rows;
}

bool WithinBound(const Rational& value, long bound) {
  return !(value > Rational(bound)) && !(value < Rational(-bound));
}

// Two rows are alike when the same; for three unknowns, also when one is a multiple of the other.
bool Alike(const std::vector<Rational>& a, const std::vector<Rational>& b, int n) {
  for (std::size_t i = 0; i < a.size(); ++i) {
    for (std::size_t j = i + 1; j < a.size(); ++j) {
      if (n == 3 && !(a[i] * b[j] - a[j] * b[i]).IsZero()) return false;
    }
    if (n == 2 && !(a[i] == b[i])) return false;
  }
  return true;
}

class ExerciseKindTest : public ::testing::TestWithParam<KindCase> {};

// Over many seeds, the first few systems of each: the kind as asked, by the exact arithmetic and
// by the rounded solve, whose answer the window shows as the exact one's nearest single; the
// coefficients in -9 ... 9 with no row or column all zero, the constants in -99 ... 99, no two
// equations alike; the answers in -9 ... 9, whole and not all zero, or some a fraction with a
// denominator up to 9.
TEST_P(ExerciseKindTest, EverySystemHasTheKindAskedForWithinItsRanges) {
  const auto [n, kind] = GetParam();
  const CramerSolver solver;
  for (std::uint32_t seed = 0; seed < 100; ++seed) {
    ExerciseGenerator generator(seed);
    for (int draw = 0; draw < 3; ++draw) {
      const std::vector<std::string> texts = EntryTextsOf(generator.Next(n, kind));
      SCOPED_TRACE("seed " + std::to_string(seed) + ", system " + std::to_string(draw + 1));
      ASSERT_EQ(texts.size(), static_cast<std::size_t>(n * (n + 1)));
      const auto rows = Values(texts, n);
      for (int i = 0; i < n; ++i) {
        bool row_zero = true;
        bool column_zero = true;
        for (int j = 0; j < n; ++j) {
          EXPECT_TRUE(WithinBound(rows[i][j], 9)) << texts[i * (n + 1) + j];
          row_zero = row_zero && rows[i][j].IsZero();
          column_zero = column_zero && rows[j][i].IsZero();
        }
        EXPECT_FALSE(row_zero) << "row " << i + 1;
        EXPECT_FALSE(column_zero) << "column " << i + 1;
        EXPECT_TRUE(WithinBound(rows[i][n], 99)) << texts[i * (n + 1) + n];
        for (int k = i + 1; k < n; ++k) EXPECT_FALSE(Alike(rows[i], rows[k], n)) << i << k;
      }

      const CoefficientStore store = CoefficientStore::FromTexts(n, {texts.begin(), texts.end()});
      const ExactAnswer exact = ExactAnswerOf(store).value();
      const SolveOutcome computed = solver.Solve(store);
      EXPECT_EQ(computed.verdict, exact.verdict);
      switch (kind) {
        case ExerciseKind::kNone:
          EXPECT_EQ(exact.verdict, Verdict::kInconsistent);
          continue;
        case ExerciseKind::kInfinite:
          EXPECT_EQ(exact.verdict, Verdict::kInfinite);
          continue;
        case ExerciseKind::kIntegers:
        case ExerciseKind::kFractions:
          break;
      }
      ASSERT_EQ(exact.verdict, Verdict::kUnique);
      bool all_zero = true;
      bool some_fraction = false;
      for (int k = 0; k < n; ++k) {
        const Rational& value = exact.unknowns[static_cast<std::size_t>(k)];
        EXPECT_TRUE(WithinBound(value, 9)) << FractionText(value);
        EXPECT_LE(std::stoi(value.DenominatorText()), 9) << FractionText(value);
        all_zero = all_zero && value.IsZero();
        some_fraction = some_fraction || !value.IsInteger();
        // As the window shows it: -0 (a zero Dx over a negative D) is written "0" too.
        EXPECT_EQ(SingleToText(computed.Unknowns()[static_cast<std::size_t>(k)].value()),
                  SingleToText(value.NearestSingle()))
            << FractionText(value);
      }
      EXPECT_FALSE(all_zero);
      EXPECT_EQ(some_fraction, kind == ExerciseKind::kFractions);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ExerciseKindTest, ::testing::ValuesIn(EveryKind()), KindCaseName);

struct LevelCase {
  int n;
  ExerciseKind kind;
  ExerciseLevel level;
  // What the level promises, written out here rather than read from BoundsOf.
  long coefficients;
  long answers;
  long singular_constants;
  long d_cap;      // 0: none
  long other_cap;  // 0: none
  bool for_hand;
};

void PrintTo(const LevelCase& c, std::ostream* out) {
  *out << LevelName(c.level) << " " << KindName(c.kind) << " " << c.n;
}

std::vector<LevelCase> EveryLevel() {
  std::vector<LevelCase> cases;
  for (int n : {2, 3}) {
    for (ExerciseKind kind : kExerciseKinds) {
      cases.push_back({n, kind, ExerciseLevel::kEasy, 5, 5, 30, 30, 100, true});
      cases.push_back({n, kind, ExerciseLevel::kMedium, 9, 9, 99, 100, 500, true});
      cases.push_back({n, kind, ExerciseLevel::kHard, 9, 9, 99, 0, 0, false});
    }
  }
  return cases;
}

class ExerciseLevelTest : public ::testing::TestWithParam<LevelCase> {};

// Over many seeds, each system of a level within its caps, by the exact determinants: the
// coefficients, |D| and |Dx|, |Dy|, |Dz|, the answers, a singular system's constants; at the
// easy and the medium level every equation in two unknowns at least and some constant term not
// zero, so that no answer is 0 for every unknown. The kind as asked, at every level.
TEST_P(ExerciseLevelTest, EverySystemKeepsToItsLevel) {
  const LevelCase& c = GetParam();
  for (std::uint32_t seed = 0; seed < 60; ++seed) {
    ExerciseGenerator generator({seed, 1});
    for (int draw = 0; draw < 5; ++draw) {
      const ExactSystem system = generator.Next(c.n, c.kind, c.level);
      SCOPED_TRACE("seed " + std::to_string(seed) + ", system " + std::to_string(draw + 1));
      const ExactAnswer answer = SolveExactly(system);
      const bool singular = c.kind == ExerciseKind::kNone || c.kind == ExerciseKind::kInfinite;
      bool constants_zero = true;
      for (int i = 1; i <= c.n; ++i) {
        int unknowns = 0;
        for (int j = 1; j <= c.n; ++j) {
          EXPECT_TRUE(WithinBound(system.At(i, j), c.coefficients))
              << FractionText(system.At(i, j));
          unknowns += system.At(i, j).IsZero() ? 0 : 1;
        }
        const Rational& constant = system.At(i, c.n + 1);
        EXPECT_TRUE(WithinBound(constant, singular ? c.singular_constants : 99))
            << FractionText(constant);
        constants_zero = constants_zero && constant.IsZero();
        if (c.for_hand) {
          EXPECT_GE(unknowns, 2) << "equation " << i;
        }
      }
      if (c.for_hand) {
        EXPECT_FALSE(constants_zero);
      }
      const Rational d = Determinant(system);
      if (c.d_cap != 0) {
        EXPECT_TRUE(WithinBound(d, c.d_cap)) << "D = " << FractionText(d);
      }
      for (int column = 1; column <= c.n; ++column) {
        const Rational dk = Determinant(system, column);
        if (c.other_cap != 0) {
          EXPECT_TRUE(WithinBound(dk, c.other_cap)) << FractionText(dk);
        }
      }
      switch (c.kind) {
        case ExerciseKind::kNone:
          EXPECT_EQ(answer.verdict, Verdict::kInconsistent);
          break;
        case ExerciseKind::kInfinite:
          EXPECT_EQ(answer.verdict, Verdict::kInfinite);
          break;
        case ExerciseKind::kIntegers:
        case ExerciseKind::kFractions:
          ASSERT_EQ(answer.verdict, Verdict::kUnique);
          bool some_fraction = false;
          for (const Rational& value : answer.unknowns) {
            EXPECT_TRUE(WithinBound(value, c.answers)) << FractionText(value);
            some_fraction = some_fraction || !value.IsInteger();
          }
          EXPECT_EQ(some_fraction, c.kind == ExerciseKind::kFractions);
          break;
      }
    }
  }
}

std::string LevelCaseName(const ::testing::TestParamInfo<LevelCase>& info) {
  return std::string(LevelName(info.param.level)) + std::string(KindName(info.param.kind)) +
         std::to_string(info.param.n);
}

INSTANTIATE_TEST_SUITE_P(Levels, ExerciseLevelTest, ::testing::ValuesIn(EveryLevel()),
                         LevelCaseName);

// The first system of a seed, as the generator gives it now: a change of the generator, or of
// the way its numbers are brought to a range, changes every sheet made before, and shows here.
TEST(ExerciseGeneratorTest, AFixedSeedGivesAFixedFirstSystem) {
  const struct {
    std::uint32_t seed;
    int n;
    ExerciseKind kind;
    std::vector<std::string> entries;
  } kCases[] = {
      {7,
       3,
       ExerciseKind::kIntegers,
       {"-1", "-2", "-6", "-48", "0", "7", "1", "54", "-2", "-9", "5", "-46"}},
      {7,
       3,
       ExerciseKind::kFractions,
       {"9", "0", "-9", "-13", "8", "5", "-1", "-25", "-2", "-9", "0", "0"}},
      {7,
       3,
       ExerciseKind::kNone,
       {"7", "5", "-2", "58", "0", "4", "-6", "14", "7", "3", "1", "55"}},
      {7,
       3,
       ExerciseKind::kInfinite,
       {"1", "-6", "-7", "37", "3", "0", "-6", "-6", "0", "6", "5", "-39"}},
      {7, 2, ExerciseKind::kIntegers, {"5", "-1", "13", "2", "6", "50"}},
      {7, 2, ExerciseKind::kInfinite, {"3", "9", "-72", "-3", "-9", "72"}},
      // A draw of this seed comes at or beyond the last whole multiple of its range, and is drawn
      // again.
      {2180022,
       3,
       ExerciseKind::kFractions,
       {"5", "-7", "-9", "89", "4", "-4", "-8", "76", "-2", "-9", "6", "-49"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(KindName(c.kind)) + std::to_string(c.n) + " of seed " +
                 std::to_string(c.seed));
    ExerciseGenerator generator(c.seed);
    EXPECT_EQ(EntryTextsOf(generator.Next(c.n, c.kind)), c.entries);
  }
}

// A draw from a range gives every number of it, and nothing outside it, about equally often.
TEST(ExerciseGeneratorTest, DrawsEveryNumberOfARangeAlike) {
  ExerciseGenerator generator(1);
  std::array<int, 19> seen{};
  for (int k = 0; k < 19'000; ++k) {
    const int value = generator.Draw(-9, 9);
    ASSERT_GE(value, -9);
    ASSERT_LE(value, 9);
    ++seen[static_cast<std::size_t>(value + 9)];
  }
  for (std::size_t k = 0; k < seen.size(); ++k) {
    EXPECT_GT(seen[k], 850) << static_cast<int>(k) - 9;
    EXPECT_LT(seen[k], 1150) << static_cast<int>(k) - 9;
  }
}

// The levels' names on a command line, and nothing else.
TEST(ExerciseLevelNameTest, LevelsAreNamedOnTheCommandLine) {
  for (ExerciseLevel level : kExerciseLevels) EXPECT_EQ(LevelNamed(LevelName(level)), level);
  EXPECT_EQ(LevelNames(), "easy, medium и hard");
  for (const char* other : {"", "Easy", "medium ", "difficult"}) {
    EXPECT_EQ(LevelNamed(other), std::nullopt) << other;
  }
}

// The kinds' names on a command line, and nothing else.
TEST(ExerciseKindTest, KindsAreNamedOnTheCommandLine) {
  for (ExerciseKind kind : kExerciseKinds) EXPECT_EQ(KindNamed(KindName(kind)), kind);
  EXPECT_EQ(KindNames(), "integers, fractions, none и infinite");
  for (const char* other : {"", "Integers", "integer", "decimals", "integers "}) {
    EXPECT_EQ(KindNamed(other), std::nullopt) << other;
  }
  EXPECT_EQ(KindCaption(ExerciseKind::kIntegers), "с цели отговори");
}

}  // namespace
}  // namespace solver
