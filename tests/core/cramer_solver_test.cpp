#include "core/solver/cramer_solver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/solver/failure.h"
#include "tests/core/float_bits.h"

namespace solver {
namespace {

using testing::Bits;
using testing::FromBits;

struct SolverCase {
  const char* name;
  int n;
  EntryTexts entries;  // std::nullopt for an unset entry; an empty list leaves the store unset
  Verdict verdict = Verdict::kUnique;
  float D = 0, Dx = 0, Dy = 0, Dz = 0;
  float x = 0, y = 0, z = 0;
  std::optional<FailureKind> failure = std::nullopt;
  const char* place = "";
  FailedStep step = FailedStep::kConversion;  // the step that failed
};

void PrintTo(const SolverCase& c, std::ostream* out) { *out << c.name; }

constexpr auto kUnique = Verdict::kUnique;
constexpr auto kInfinite = Verdict::kInfinite;
constexpr auto kInconsistent = Verdict::kInconsistent;
constexpr auto kConversion = FailureKind::kConversion;
constexpr auto kOverflow = FailureKind::kOverflow;
constexpr auto kProduct = FailedStep::kProduct;
constexpr auto kSum = FailedStep::kSum;
constexpr auto kStore = FailedStep::kStore;
constexpr auto kQuotient = FailedStep::kQuotient;

const float k2p53 = 9007199254740992.0f;

// clang-format off
const SolverCase kCases[] = {
    // Unset entries count as 0.
    {.name = "NothingEnteredThree", .n = 3, .entries = {}, .verdict = kInfinite},
    {.name = "NothingEnteredTwo", .n = 2, .entries = {}, .verdict = kInfinite},
    {.name = "UnsetAndZeroAlike", .n = 2, .entries = {"2", std::nullopt, "4", std::nullopt, "2", "6"},
     .D = 4, .Dx = 8, .Dy = 12, .x = 2, .y = 3},

    // Plain systems.
    {.name = "TwoByTwoIntegers", .n = 2, .entries = {"2", "3", "8", "1", "-1", "-1"},
     .D = -5, .Dx = -5, .Dy = -10, .x = 1, .y = 2},
    {.name = "ThirdsRoundedToSingle", .n = 2, .entries = {"3", "0", "1", "0", "3", "2"},
     .D = 9, .Dx = 3, .Dy = 6, .x = FromBits(0x3eaaaaab), .y = FromBits(0x3f2aaaab)},
    {.name = "ThreeByThreeIntegers", .n = 3,
     .entries = {"1", "1", "1", "6", "2", "-1", "1", "3", "1", "2", "-1", "2"},
     .D = 7, .Dx = 7, .Dy = 14, .Dz = 21, .x = 1, .y = 2, .z = 3},
    {.name = "DecimalCommasAndBlanks", .n = 2, .entries = {" 0,5", "0", "1,25 ", "0", "\xE2\x88\x92" "2", "1e1"},
     .D = -1, .Dx = -2.5f, .Dy = 5, .x = 2.5f, .y = -5},

    // Verdicts from zero determinants.
    {.name = "ThreeEqualRowsInfinite", .n = 3,
     .entries = {"1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"}, .verdict = kInfinite},
    // Every determinant is zero, yet the equations contradict each other: the ranks decide.
    {.name = "SameLeftSidesContradict", .n = 3,
     .entries = {"1", "1", "1", "1", "1", "1", "1", "2", "1", "1", "1", "3"}, .verdict = kInconsistent},
    {.name = "ZeroLeftSidesContradict", .n = 2, .entries = {"0", "0", "1", "0", "0", "2"},
     .verdict = kInconsistent},
    {.name = "ParallelPlanesInconsistent", .n = 3,
     .entries = {"1", "1", "1", "1", "1", "1", "1", "2", "0", "1", "0", "0"},
     .verdict = kInconsistent, .Dx = 1, .Dz = -1},
    {.name = "NegativeZeroCountsAsZero", .n = 2, .entries = {"0", "1", "1", "0", "-1", "1"},
     .verdict = kInconsistent, .D = -0.0f, .Dx = -2},
    // A column determinant of negative zero is zero too.
    {.name = "NegativeZeroColumnDeterminantIsZero", .n = 2, .entries = {"0", "1", "0", "0", "-1", "0"},
     .verdict = kInfinite, .D = -0.0f, .Dx = -0.0f},
    {.name = "NegativeZeroDyIsZero", .n = 2, .entries = {"0", "0", "0", "0", "1", "-1"},
     .verdict = kInfinite, .Dy = -0.0f},
    // Dz = -1E-300 rounds to a negative zero when stored; D = 1E-450 is zero in double precision.
    // Every determinant is zero, and the ranks (3 and 3) tell of no contradiction.
    {.name = "NegativeZeroDzIsZero", .n = 3,
     .entries = {"1E-150", "0", "0", "0", "0", "1E-150", "0", "0", "0", "0", "1E-150", "-1"},
     .verdict = kInfinite, .Dz = -0.0f},

    // Rounding rules that make the result differ from exact arithmetic.
    {.name = "LeftToRightAccumulationLosesTheOne", .n = 3,
     .entries = {"1E17", "1", "1E17", "1", "0", "1", "1", "1", "1", "0", "1", "1"},
     .verdict = kInconsistent, .Dx = FromBits(0xdbb1a2bc), .Dy = FromBits(0xdbb1a2bc),
     .Dz = FromBits(0x5bb1a2bc)},
    // Dx subtracts a12*a24*a33 before a14*a23*a32: 1 - 2^53 + 2^53 is 1, the other order gives 0.
    {.name = "DxSubtractsItsLastTermsInTableOrder", .n = 3,
     .entries = {"1", "9007199254740992", "0", "1", "0", "1", "1", "1", "0", "-9007199254740992", "1", "0"},
     .D = k2p53, .Dx = 1, .Dy = 1, .Dz = k2p53, .x = FromBits(0x25000000),
     .y = FromBits(0x25000000), .z = 1},
    // (1 + 2^-30)^2 rounds to 1 + 2^-29 before the subtraction; a fused multiply-add would keep
    // the 2^-60 and call the system uniquely solvable.
    {.name = "NoFusedMultiplyAdd", .n = 2,
     .entries = {"1.000000000931322574615478515625", "1", "0", "1.00000000186264514923095703125",
                 "1.000000000931322574615478515625", "0"},
     .verdict = kInfinite},
    // The terms of D are 2^53, 0, 0 | 2^53, 1, 0: from left to right D = -1. Summed apart, the
    // subtracted 2^53 + 1 would round to 2^53 and D would be 0.
    {.name = "TermsCombinedStrictlyLeftToRight", .n = 3,
     .entries = {"9007199254740992", "0", "1", "0", "0", "1", "1.1102230246251565404236316680908203125e-16", "0",
                 "9007199254740992", "1", "1", "0"},
     .D = -1, .x = -0.0f, .y = -0.0f, .z = -0.0f},
    // (3 x 0,1) x 0,7 and 3 x (0,1 x 0,7) round differently: D = +2^-54, grouped the other way the
    // signs of D, x and z flip.
    {.name = "ProductsGroupedFirstTimesSecondThenThird", .n = 3,
     .entries = {"3", "0", "0,7", "1", "0", "0,1", "0", "0", "3", "0", "0,7", "0"},
     .D = FromBits(0x24800000), .Dx = FromBits(0x3d8f5c29), .Dz = FromBits(0xbe99999a),
     .x = FromBits(0x588f5c29), .z = FromBits(0xd999999a)},
    // The subtracted product is rounded before the subtraction: sum - a*b fused would keep -2^-60.
    {.name = "NoFusedMultiplySubtract", .n = 2,
     .entries = {"1.00000000186264514923095703125", "1.000000000931322574615478515625", "0",
                 "1.000000000931322574615478515625", "1", "0"},
     .verdict = kInfinite},
    {.name = "DeterminantRoundedBeforeDivision", .n = 2,
     .entries = {"1", "0", "16777217", "0", "1", "0"},
     .D = 1, .Dx = 16777216, .x = 16777216, .y = 0},
    {.name = "DeterminantBelowSingleRangeIsZero", .n = 2,
     .entries = {"1E-30", "0", "1", "0", "1E-30", "1"},
     .verdict = kInconsistent, .Dx = FromBits(0x0da24260), .Dy = FromBits(0x0da24260)},
    {.name = "SubnormalDeterminantIsNotZero", .n = 2,
     .entries = {"1E-20", "0", "1E-20", "0", "1E-20", "1E-20"},
     .D = FromBits(0x000116c2), .Dx = FromBits(0x000116c2), .Dy = FromBits(0x000116c2),
     .x = 1, .y = 1},

    // Overflow: the first operation that fails decides.
    {.name = "DeterminantBeyondSingleRange", .n = 2, .entries = {"1E20", "0", "1", "0", "1E20", "1"},
     .failure = kOverflow, .place = "D", .step = kStore},
    {.name = "EveryDeterminantStoredBeforeVerdict", .n = 2,
     .entries = {"0", "0", "1E20", "0", "1E20", "0"}, .failure = kOverflow, .place = "Dx", .step = kStore},
    {.name = "ProductBeyondDoubleRange", .n = 2, .entries = {"1E200", "0", "1", "0", "1E200", "1"},
     .failure = kOverflow, .place = "D", .step = kProduct},
    // a11 x a22 overflows before a12, no number, is used.
    {.name = "ProductOverflowsBeforeALaterEntryFails", .n = 2,
     .entries = {"1E200", "abc", "0", "0", "1E200", "0"}, .failure = kOverflow, .place = "D", .step = kProduct},
    // Infinity minus infinity would be NaN: the overflow is the first product's.
    {.name = "OverflowNeverBecomesNaN", .n = 2,
     .entries = {"1E200", "1E200", "0", "1E200", "1E200", "0"}, .failure = kOverflow, .place = "D", .step = kProduct},
    // Dx and Dy both exceed the single range; Dx comes first.
    {.name = "DxEvaluatedBeforeDy", .n = 2, .entries = {"1", "0", "1E39", "0", "1", "1E39"},
     .failure = kOverflow, .place = "Dx", .step = kStore},
    {.name = "DxEvaluatedBeforeDyOfThree", .n = 3,
     .entries = {"1", "0", "0", "1E39", "0", "1", "0", "1E39", "0", "0", "1", "0"},
     .failure = kOverflow, .place = "Dx", .step = kStore},
    // x and y both exceed the single range; x comes first.
    {.name = "QuotientsTakenInTheOrderXY", .n = 2,
     .entries = {"1E-15", "0", "1E30", "0", "1E-15", "1E30"}, .failure = kOverflow, .place = "x", .step = kQuotient},
    // y and z both exceed it; y comes first.
    {.name = "QuotientsTakenInTheOrderYZ", .n = 3,
     .entries = {"1", "0", "0", "0", "0", "1E-15", "0", "1E30", "0", "0", "1E-15", "1E30"},
     .failure = kOverflow, .place = "y", .step = kQuotient},
    {.name = "SumBeyondDoubleRange", .n = 2, .entries = {"1E300", "-1E300", "0", "1E8", "1E8", "0"},
     .failure = kOverflow, .place = "D", .step = kSum},
    {.name = "QuotientBeyondSingleRange", .n = 2,
     .entries = {"1E-15", "1E15", "0", "0", "1E-15", "-1E15"}, .failure = kOverflow, .place = "x", .step = kQuotient},
    {.name = "TextBeyondDoubleRange", .n = 2, .entries = {"1", "0", "1e400", "0", "1", "1"},
     .failure = kOverflow, .place = "a13"},

    // Conversion: at the first use of the text in the order of evaluation, never earlier.
    {.name = "CancelledPromptIsNoNumber", .n = 2, .entries = {"1", "", "1", "0", "1", "1"},
     .failure = kConversion, .place = "a12"},
    {.name = "WordInConstantTermFailsInDx", .n = 2, .entries = {"1", "0", "abc", "0", "1", "1"},
     .failure = kConversion, .place = "a13"},
    {.name = "ConstantTermFailsAfterD", .n = 3,
     .entries = {"1", "0", "0", "x", "0", "1", "0", "0", "0", "0", "1", "0"},
     .failure = kConversion, .place = "a14"},
    // t1 of D is a11*a22*a33, so a33 is used before a12.
    {.name = "FirstUseDecidesWhichEntryFails", .n = 3,
     .entries = {"1", "bad", "0", "0", "0", "1", "0", "0", "0", "0", "worse", "0"},
     .failure = kConversion, .place = "a33"},
};
// clang-format on

class CramerSolverTest : public ::testing::TestWithParam<SolverCase> {};

// Solved with a trace (as the window solves) or without one, the outcome is the same.
void ExpectTheRules(const SolverCase& c, SolveTrace* trace) {
  const CoefficientStore store = CoefficientStore::FromTexts(c.n, c.entries);
  if (c.failure) {
    try {
      CramerSolver().Solve(store, trace);
      FAIL() << "expected a failure at " << c.place;
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.kind(), *c.failure);
      EXPECT_EQ(failure.PlaceName(), c.place);
      EXPECT_EQ(failure.step(), c.step);
      // A failure at an entry names the entry; any other names the quantity being computed.
      EXPECT_EQ(failure.entry().has_value(), c.place[0] == 'a');
      EXPECT_EQ(failure.quantity().has_value(), c.place[0] != 'a');
      if (trace != nullptr) {
        ASSERT_TRUE(trace->failure.has_value());
        EXPECT_EQ(trace->failure->PlaceName(), c.place);
        EXPECT_EQ(trace->failure->step(), c.step);
        EXPECT_FALSE(trace->outcome.has_value());
      }
    }
    return;
  }
  const SolveOutcome outcome = CramerSolver().Solve(store, trace);
  if (trace != nullptr) {
    EXPECT_TRUE(trace->outcome.has_value());
    EXPECT_FALSE(trace->failure.has_value());
  }
  EXPECT_EQ(outcome.verdict, c.verdict);
  EXPECT_EQ(Bits(outcome.D), Bits(c.D));
  EXPECT_EQ(Bits(outcome.Dx), Bits(c.Dx));
  EXPECT_EQ(Bits(outcome.Dy), Bits(c.Dy));
  EXPECT_EQ(outcome.Dz.has_value(), c.n == 3);
  if (c.n == 3) {
    EXPECT_EQ(Bits(*outcome.Dz), Bits(c.Dz));
  }
  if (c.verdict != kUnique) {
    EXPECT_FALSE(outcome.x || outcome.y || outcome.z);
    return;
  }
  EXPECT_EQ(Bits(outcome.x.value()), Bits(c.x));
  EXPECT_EQ(Bits(outcome.y.value()), Bits(c.y));
  EXPECT_EQ(outcome.z.has_value(), c.n == 3);
  if (c.n == 3) {
    EXPECT_EQ(Bits(*outcome.z), Bits(c.z));
  }
}

TEST_P(CramerSolverTest, FollowsTheOrderAndPrecisionRules) {
  {
    SCOPED_TRACE("untraced");
    ExpectTheRules(GetParam(), nullptr);
  }
  SCOPED_TRACE("traced");
  SolveTrace trace;
  ExpectTheRules(GetParam(), &trace);
}

INSTANTIATE_TEST_SUITE_P(Cases, CramerSolverTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The no-fused-multiply-add case only proves something if fusing really changes its verdict.
TEST(CramerSolverTest, FusedEvaluationOfTheNoFmaCaseWouldDiffer) {
  const double a = 1.000000000931322574615478515625;  // 1 + 2^-30
  const double b = 1.00000000186264514923095703125;   // 1 + 2^-29
  EXPECT_NE(std::fma(a, a, -(b * 1.0)), 0.0);
}

TEST(CramerSolverTest, SolvingTwiceGivesTheSameAndLeavesTheStore) {
  CoefficientStore store(2);
  const char* texts[] = {"2", "3", "8", "1", "-1", "-1"};
  for (int k = 0; k < 6; ++k) store.SetText(k / 3 + 1, k % 3 + 1, texts[k]);
  const SolveOutcome first = CramerSolver().Solve(store);
  const SolveOutcome second = CramerSolver().Solve(store);
  EXPECT_EQ(Bits(*first.x), Bits(*second.x));
  EXPECT_EQ(Bits(*first.y), Bits(*second.y));
  for (int k = 0; k < 6; ++k) EXPECT_EQ(store.EntryAt(k / 3 + 1, k % 3 + 1).Text(), texts[k]);
}

}  // namespace
}  // namespace solver
