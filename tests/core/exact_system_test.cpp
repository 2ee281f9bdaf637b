#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/exact/linear_system.h"
#include "core/exact/rational_text.h"
#include "core/solver/exact_entries.h"

namespace solver {
namespace {

using Texts = std::vector<std::string>;

Texts FractionTexts(const std::vector<Rational>& values) {
  Texts texts;
  for (const Rational& value : values) texts.push_back(FractionText(value));
  return texts;
}

struct ExactCase {
  const char* name;
  int n;
  EntryTexts entries;  // row by row; std::nullopt unset, fewer: the rest unset
  Verdict verdict;
  const char* D;
  Texts columns;  // Dx, Dy (, Dz)
  Texts unknowns;
  int coefficient_rank;
  int augmented_rank;
  std::vector<int> free_unknowns = {};
  // Each unknown's constant, then its coefficient per parameter.
  std::vector<Texts> general = {};
  // Each dependency's multipliers, then its constant.
  std::vector<Texts> dependencies = {};
};

void PrintTo(const ExactCase& c, std::ostream* out) { *out << c.name; }

constexpr auto kUnique = Verdict::kUnique;
constexpr auto kInfinite = Verdict::kInfinite;
constexpr auto kInconsistent = Verdict::kInconsistent;

// Expected values from an independent computation in exact fractions.
// clang-format off
const ExactCase kCases[] = {
    {"Integers", 3, {"1", "1", "1", "6", "2", "-1", "1", "3", "1", "2", "-1", "2"}, kUnique,
     "7", {"7", "14", "21"}, {"1", "2", "3"}, 3, 3},
    {"DecimalConstant", 3, {"1", "1", "1", "6", "2", "-1", "1", "3", "1", "2", "-1", "2,5"}, kUnique,
     "7", {"8", "29/2", "39/2"}, {"8/7", "29/14", "39/14"}, 3, 3},
    {"Thirds", 2, {"3", "0", "1", "0", "3", "2"}, kUnique, "9", {"3", "6"}, {"1/3", "2/3"}, 2, 2},
    {"FractionEntries", 2, {"1/2", "1/3", "1", "1/4", "-1/5", "2"}, kUnique,
     "-11/60", {"-13/15", "3/4"}, {"52/11", "-45/11"}, 2, 2},
    {"UnsetAndNegativeZero", 2, {"2", std::nullopt, "4", "-0", "2", "6"}, kUnique,
     "4", {"8", "12"}, {"2", "3"}, 2, 2},
    // Rounded in double precision D is 0; exactly it is 1.
    {"LargeAndSmallTerms", 3, {"1E17", "1", "1E17", "1", "0", "1", "1", "1", "1", "0", "1", "1"},
     kUnique, "1", {"-99999999999999999", "-99999999999999999", "100000000000000000"},
     {"-99999999999999999", "-99999999999999999", "100000000000000000"}, 3, 3},
    // Stored in single precision D is 0; exactly it is 1e-60.
    {"TinyDeterminant", 2, {"1E-30", "0", "1", "0", "1E-30", "1"}, kUnique,
     "1/1000000000000000000000000000000000000000000000000000000000000",
     {"1/1000000000000000000000000000000", "1/1000000000000000000000000000000"},
     {"1000000000000000000000000000000", "1000000000000000000000000000000"}, 2, 2},
    // D and every column determinant are zero, yet the equations contradict each other.
    {"SameLeftSidesOfThree", 3, {"1", "1", "1", "1", "1", "1", "1", "2", "1", "1", "1", "3"},
     kInconsistent, "0", {"0", "0", "0"}, {}, 1, 2, {}, {}, {{"-1", "1", "0", "1"}}},
    {"ZeroRowsOfTwo", 2, {"0", "0", "1", "0", "0", "2"}, kInconsistent, "0", {"0", "0"}, {}, 0, 1,
     {}, {}, {{"1", "0", "1"}}},
    {"ParallelPlanes", 3, {"1", "1", "1", "1", "1", "1", "1", "2", "0", "1", "0", "0"},
     kInconsistent, "0", {"1", "0", "-1"}, {}, 2, 3, {}, {}, {{"-1", "1", "0", "1"}}},
    // Rounded, this system has x = 2,8823037e+15; exactly the third equation is a fifth of the
    // first plus the second on the left, but not on the right.
    {"TenthsThatDoNotAddUp", 3,
     {"1", "1", "1", "1", "0,1", "0,2", "0,3", "0,6", "0,3", "0,4", "0,5", "1,2"},
     kInconsistent, "0", {"1/25", "-2/25", "1/25"}, {}, 2, 3, {}, {}, {{"-1/5", "-1", "1", "2/5"}}},
    // Rounded, these are called inconsistent; exactly the second is three times the first.
    {"TenthsThatAreMultiples", 2, {"0,1", "0,2", "0,3", "0,3", "0,6", "0,9"}, kInfinite, "0",
     {"0", "0"}, {}, 1, 1, {1}, {{"3", "-2"}, {"0", "1"}}, {{"-3", "1", "0"}}},
    {"SamePlaneThrice", 3, {"1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"}, kInfinite,
     "0", {"0", "0", "0"}, {}, 1, 1, {1, 2}, {{"1", "-1", "-1"}, {"0", "1", "0"}, {"0", "0", "1"}},
     {{"-1", "1", "0", "0"}, {"-1", "0", "1", "0"}}},
    {"NothingEntered", 2, {}, kInfinite, "0", {"0", "0"}, {}, 0, 0, {0, 1},
     {{"0", "1", "0"}, {"0", "0", "1"}}, {{"1", "0", "0"}, {"0", "1", "0"}}},
};
// clang-format on

class ExactSystemTest : public ::testing::TestWithParam<ExactCase> {};

TEST_P(ExactSystemTest, GivesTheExactAnswer) {
  const ExactCase& c = GetParam();
  const ExactAnswer answer =
      SolveExactly(ExactSystemOf(CoefficientStore::FromTexts(c.n, c.entries)));
  EXPECT_EQ(answer.verdict, c.verdict);
  EXPECT_EQ(FractionText(answer.D), c.D);
  EXPECT_EQ(FractionTexts(answer.column_determinants), c.columns);
  EXPECT_EQ(FractionTexts(answer.unknowns), c.unknowns);
  EXPECT_EQ(answer.coefficient_rank, c.coefficient_rank);
  EXPECT_EQ(answer.augmented_rank, c.augmented_rank);
  EXPECT_EQ(answer.free_unknowns, c.free_unknowns);
  std::vector<Texts> general;
  for (const GeneralTerm& term : answer.general) {
    Texts texts = {FractionText(term.constant)};
    for (const Texts& more = FractionTexts(term.per_parameter); const std::string& text : more) {
      texts.push_back(text);
    }
    general.push_back(texts);
  }
  EXPECT_EQ(general, c.general);
  std::vector<Texts> dependencies;
  for (const Dependency& dependency : answer.dependencies) {
    Texts texts = FractionTexts(dependency.multipliers);
    texts.push_back(FractionText(dependency.constant));
    dependencies.push_back(texts);
  }
  EXPECT_EQ(dependencies, c.dependencies);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExactSystemTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// An entry without an exact value fails as a solve would fail on it: the first, row by row.
TEST(ExactSystemTest, AnEntryThatIsNoNumberFails) {
  const struct {
    EntryTexts entries;
    FailureKind kind;
    const char* place;
    TextFault fault;
  } kCases[] = {
      {{"1", "abc", "1", "x", "1", "1"}, FailureKind::kConversion, "a12", TextFault::kNotANumber},
      {{"1", "0", "1", "", "1", "1"}, FailureKind::kConversion, "a21", TextFault::kNotANumber},
      {{"1", "0", "1/0", "0", "1", "1"},
       FailureKind::kConversion,
       "a13",
       TextFault::kZeroDenominator},
      {{"1", "0", "1", "0", "1e400", "1"}, FailureKind::kOverflow, "a22", TextFault::kNotANumber},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.place);
    try {
      ExactSystemOf(CoefficientStore::FromTexts(2, c.entries));
      ADD_FAILURE() << "no failure";
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.kind(), c.kind);
      EXPECT_EQ(failure.PlaceName(), c.place);
      EXPECT_EQ(failure.text_fault(), c.fault);
    }
  }
}

}  // namespace
}  // namespace solver
