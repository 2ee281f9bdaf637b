/*
 * Runs each working method over generated and hand-picked systems and reads the text it writes
 * back as mathematics. ExpectSound turns a store into an exact system and its exact answer, asks
 * MethodSteps for the working, and parses its lines into affine sides that can be evaluated at
 * known points. ExpectAllSound repeats this for every method, and the exercise and awkward-system
 * tests feed it. The remaining tests compare names, messages and command answers directly, partly
 * as whole texts, so new wording must be entered here too.
 */
#include "core/text/working/method_working.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/classroom/exercise_generator.h"
#include "core/exact/rational_text.h"
#include "core/solver/cramer_solver.h"
#include "core/solver/exact_entries.h"
#include "core/text/working/command_working.h"
#include "tests/core/text_lines.h"
#include "tests/core/written_equations.h"

namespace solver {

// Stands outside the unnamed namespace because googletest finds PrintTo by argument-dependent
// lookup, which passes over names visible only through a using-directive.
void PrintTo(const Rational& value, std::ostream* out) { *out << FractionText(value); }

namespace {

using testing::Affine;
using testing::Read;
using testing::SidesOf;

struct Point {
  std::map<char, Rational> letters;
};

// The invariant of every working: each equation it writes holds at the exact solution (at points
// of the general solution, for infinitely many), every Gauss row too, and its last lines give the
// exact answer or verdict.
void ExpectSound(WorkingMethod method, const CoefficientStore& store) {
  const int n = store.n();
  const ExactSystem system = ExactSystemOf(store);
  const ExactAnswer exact = SolveExactly(system);
  const std::string text = MethodSteps(method, store, system, exact);
  SCOPED_TRACE(std::string(MethodName(method)) + " working:\n" + text);
  const std::vector<std::string> lines = testing::Lines(text);
  // The general solution is read from the last n lines, counted from the end, so a shorter working
  // must stop here.
  ASSERT_GE(lines.size(), static_cast<std::size_t>(n));
  EXPECT_EQ(text.find("✗"), std::string::npos);

  if (exact.verdict == Verdict::kInconsistent) {
    // Some line must equate two different numbers, such as 0 = 1; a line with a letter left in it,
    // or a chain of three sides, does not count.
    bool falsehood = false;
    for (const std::string& line : lines) {
      const std::vector<Affine> sides = SidesOf(line, n);
      falsehood = falsehood || (sides.size() == 2 && sides[0].IsConstant() &&
                                sides[1].IsConstant() && sides[0].constant != sides[1].constant);
    }
    EXPECT_TRUE(falsehood) << "no false equality";
    EXPECT_NE(lines.back().find("няма решение"), std::string::npos);
    return;
  }

  // Exact points at which the working's equations are evaluated at the end: one for a unique
  // solution, three for a general one. An inconsistent system has none, hence the return above.
  std::vector<Point> points;
  if (exact.verdict == Verdict::kUnique) {
    Point point;
    for (int k = 0; k < n; ++k) point.letters["xyz"[k]] = exact.unknowns[k];
    points.push_back(point);
    EXPECT_NE(text.find("има точно едно решение"), std::string::npos);
    // Every unknown is given as a number.
    for (int k = 0; k < n; ++k) {
      bool given = false;
      for (const std::string& line : lines) {
        const std::vector<Affine> sides = SidesOf(line, n);
        // A line such as "x = 2" gives x: the first side holds that letter alone and the second is
        // constant. Longer chains count as well.
        given =
            given || (sides.size() >= 2 && !sides[0].IsConstant() && sides[0].terms.size() == 1 &&
                      sides[0].terms.count("xyz"[k]) == 1 && sides[1].IsConstant());
      }
      EXPECT_TRUE(given) << "xyz"[k] << " is never given";
    }
  } else {
    EXPECT_NE(text.find("безброй решения"), std::string::npos);
    // The last n lines: "x = 3 - 2t", one per unknown, in the parameters alone.
    std::vector<Affine> general;
    for (int k = 0; k < n; ++k) {
      // Counts from the end: with n = 2, k = 0 takes the last line but one, for x, and k = 1 the
      // last, for y. A line added after them would shift both.
      const std::string& line = lines[lines.size() - static_cast<std::size_t>(n - k)];
      const std::string lead = std::string("  ") + "xyz"[k] + " = ";
      ASSERT_TRUE(line.starts_with(lead)) << line;
      const std::optional<Affine> value = Read(line.substr(lead.size()));
      ASSERT_TRUE(value) << line;
      for (const auto& [letter, coefficient] : value->terms) {
        ASSERT_TRUE(coefficient.IsZero() ||
                    std::string_view("tsu").find(letter) != std::string::npos)
            << line;
      }
      general.push_back(*value);
    }
    // As many parameters as the system has unknowns to spare, each its own direction.
    const std::size_t spare = static_cast<std::size_t>(n - exact.coefficient_rank);
    // One row per parameter, holding its coefficient in each unknown: "x = 3 - 2t" and "y = t"
    // give t the row (-2, 1). An unknown without the parameter contributes zero.
    std::vector<std::vector<Rational>> directions;
    for (char parameter : std::string("tsu").substr(0, spare)) {
      std::vector<Rational>& direction = directions.emplace_back();
      for (const Affine& value : general) {
        direction.push_back(value.terms.count(parameter) ? value.terms.at(parameter) : Rational());
      }
    }
    ExactSystem spanned(n);
    for (std::size_t p = 0; p < directions.size(); ++p) {
      for (int k = 0; k < n; ++k) spanned.At(static_cast<int>(p) + 1, k + 1) = directions[p][k];
    }
    // The right sides are zero, so the rank counts independent directions. Rows (1, 0, 1) and (2,
    // 0, 2) would have rank 1, not 2: such a text describes too few solutions, though each one it
    // gives may be right.
    EXPECT_EQ(static_cast<std::size_t>(SolveExactly(spanned).augmented_rank), spare);
    const long kValues[][3] = {{0, 0, 0}, {1, -2, 3}, {5, 7, -4}};
    for (const auto& values : kValues) {
      Point point;
      for (int p = 0; p < 3; ++p) point.letters["tsu"[p]] = values[p];
      // The parameters must be in the point first, since the unknowns are computed from them. They
      // stay there because lines of the working may mention them too.
      for (int k = 0; k < n; ++k) point.letters["xyz"[k]] = general[k].At(point.letters);
      points.push_back(point);
      for (int row = 1; row <= n; ++row) {
        Rational left;
        for (int k = 1; k <= n; ++k) left += system.At(row, k) * point.letters["xyz"[k - 1]];
        EXPECT_EQ(left, system.At(row, n + 1)) << "the general solution misses equation " << row;
      }
    }
  }

  int equations = 0;
  for (const std::string& line : lines) {
    const std::vector<Affine> sides = SidesOf(line, n);
    if (sides.size() < 2) continue;
    ++equations;
    for (const Point& point : points) {
      for (std::size_t k = 1; k < sides.size(); ++k) {
        EXPECT_EQ(sides[0].At(point.letters), sides[k].At(point.letters)) << line;
      }
    }
  }
  // Lines with fewer than two readable sides are skipped above; without this count, a working
  // whose equations could not be parsed would pass with nothing checked.
  EXPECT_GE(equations, n) << "too few equations read";
}

void ExpectAllSound(const CoefficientStore& store) {
  for (WorkingMethod method : kWorkingMethods) ExpectSound(method, store);
}

// The invariant over the exercises of every kind, as the classroom makes them.
TEST(MethodWorkingTest, EveryExerciseIsWorkedSoundly) {
  for (int n : {2, 3}) {
    for (ExerciseKind kind : kExerciseKinds) {
      // The seed is 2029 for n = 2 and 2030 for n = 3, so the exercises repeat on every run. A new
      // generator for each kind keeps its sequence independent of the other kinds, and the kind
      // and number in the trace identify a failing exercise.
      ExerciseGenerator generator(2027u + static_cast<std::uint32_t>(n));
      for (int k = 0; k < 40; ++k) {
        const std::vector<std::string> texts = EntryTextsOf(generator.Next(n, kind));
        SCOPED_TRACE(std::string(KindName(kind)) + " #" + std::to_string(k));
        ExpectAllSound(CoefficientStore::FromTexts(n, EntryTexts(texts.begin(), texts.end())));
      }
    }
  }
}

// A number of `digits` digits, the same on every run.
std::string LongNumber(std::uint32_t seed, std::size_t digits) {
  std::string text;
  for (std::size_t k = 0; k < digits; ++k) {
    // A linear congruential step, wrapping at 2^32. The digit comes from the top eight bits
    // because the low bits of such a generator repeat in short cycles. The first digit is drawn
    // from 1 to 9, so the number keeps its full length.
    seed = seed * 1664525u + 1013904223u;
    text += static_cast<char>('0' + (k == 0 ? 1 + (seed >> 24) % 9 : (seed >> 24) % 10));
  }
  return text;
}

// Entries go row by row, n coefficients and then the right side: "0", "1", "2", "1", "0", "3" is y
// = 2 and x = 3. An empty list leaves the whole system unentered.
struct Awkward {
  const char* name;
  int n;
  std::vector<std::string> entries;
};

std::vector<Awkward> AwkwardSystems() {
  std::vector<Awkward> systems = {
      {"ZeroFirstPivot2", 2, {"0", "1", "2", "1", "0", "3"}},
      {"MissingUnknowns2", 2, {"0", "2", "4", "3", "0", "6"}},
      {"Decimals2", 2, {"0,1", "0,2", "0,7", "0,3", "0,9", "1,1"}},
      {"Fractions2", 2, {"1/2", "1/3", "1", "1/4", "-1/5", "2"}},
      {"NothingEntered2", 2, {}},
      {"ZeroRowFalse2", 2, {"0", "0", "1", "1", "1", "2"}},
      {"ZeroRowTrue2", 2, {"0", "0", "0", "1", "1", "2"}},
      {"Parallel2", 2, {"2", "4", "1", "1", "2", "3"}},
      {"Multiple2", 2, {"0,1", "0,2", "0,3", "0,3", "0,6", "0,9"}},
      {"NoUnitCoefficient2", 2, {"4", "6", "2", "6", "-9", "3"}},
      {"Tiny2", 2, {"1E-15", "1E15", "0", "0", "1E-15", "-1E15"}},
      {"Classroom3", 3, {"1", "1", "1", "6", "2", "-1", "1", "3", "1", "2", "-1", "2,5"}},
      {"ZeroPivots3", 3, {"0", "1", "1", "2", "1", "0", "1", "2", "1", "1", "0", "2"}},
      {"Triangular3", 3, {"1", "1", "1", "6", "0", "1", "1", "5", "0", "0", "1", "3"}},
      {"MissingUnknowns3", 3, {"1", "0", "1", "2", "0", "1", "0", "3", "1", "1", "0", "4"}},
      {"ZeroColumn3", 3, {"1", "2", "0", "3", "2", "1", "0", "3", "1", "1", "0", "2"}},
      {"SameLeftSides3", 3, {"1", "1", "1", "1", "1", "1", "1", "2", "1", "1", "1", "3"}},
      {"OneEquationThrice3", 3, {"1", "1", "1", "1", "2", "2", "2", "2", "3", "3", "3", "3"}},
      {"CombinationContradicts3",
       3,
       {"1", "1", "1", "1", "0,1", "0,2", "0,3", "0,6", "0,3", "0,4", "0,5", "1,2"}},
      {"SumOfTheOthers3", 3, {"1", "2", "3", "4", "2", "1", "1", "1", "3", "3", "4", "5"}},
      {"Fractions3", 3, {"1/2", "1/3", "0", "1", "0", "1/4", "-1/5", "2", "2/7", "0", "3", "-1"}},
      {"NothingEntered3", 3, {}},
      {"OnlyConstants3", 3, {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "4"}},
  };
  // Decimals of 10,000 digits: a whole number that long lies beyond the double range, which an
  // entry may not.
  for (const int n : {2, 3}) {
    Awkward huge{n == 2 ? "TenThousandDigits2" : "TenThousandDigits3", n, {}};
    for (std::uint32_t k = 0; k < static_cast<std::uint32_t>(n * (n + 1)); ++k) {
      const std::string digits = LongNumber(k + 7u * static_cast<std::uint32_t>(n), 10000);
      // Entries 0, 3, 6 and so on are negative. The comma leaves three digits before it and 9,997
      // after, so the value stays below 1000 while the exact arithmetic carries all the digits.
      huge.entries.push_back((k % 3 ? "" : "-") + digits.substr(0, 3) + "," + digits.substr(3));
    }
    systems.push_back(huge);
  }
  return systems;
}

// The invariant where a teacher's choices are hardest: zero pivots, a missing unknown, a zero row
// or column, a triangular system, decimals, fractions, entries of 10,000 digits.
TEST(MethodWorkingTest, AwkwardSystemsAreWorkedSoundly) {
  for (const Awkward& awkward : AwkwardSystems()) {
    SCOPED_TRACE(awkward.name);
    ExpectAllSound(CoefficientStore::FromTexts(
        awkward.n, EntryTexts(awkward.entries.begin(), awkward.entries.end())));
  }
}

TEST(MethodWorkingTest, NamesEachMethodAsTheCommandLineDoes) {
  for (WorkingMethod method : kWorkingMethods) {
    EXPECT_EQ(MethodNamed(MethodName(method)), method);
  }
  EXPECT_EQ(MethodNamed("Gauss"), std::nullopt);
  EXPECT_EQ(MethodNames(), "cramer, substitution, elimination и gauss");
}

TEST(MethodWorkingTest, BeforeAnySolveAndWithoutExactValues) {
  EXPECT_EQ(MethodWorkingText(WorkingMethod::kGauss, CoefficientStore(2), nullptr, nullptr),
            "Ход на решението по метода на Гаус\n"
            "\n"
            "Системата още не е решавана: натиснете „реши системата“.\n");
  const CoefficientStore store = CoefficientStore::FromTexts(2, {"1", "abc", "1", "0", "1", "1"});
  SolveTrace trace;
  // With a trace but no exact answer, the entries are shown as typed, "abc" included, and the
  // reason follows. A coefficient of 1 is not written and a zero term is dropped, so 0, 1, 1
  // becomes "y = 1".
  EXPECT_EQ(MethodWorkingText(WorkingMethod::kSubstitution, store, &trace, nullptr),
            "Ход на решението чрез заместване\n"
            "\n"
            "Системата:\n"
            "  x + abc·y = 1\n"
            "  y = 1\n"
            "\n"
            "Този метод работи с точните стойности на коефициентите, а някой от тях не е число.\n");
}

// --working's answer: exit 0 with the working for every verdict, nothing on standard error; 1
// with the solve's own report where the text is refused or an entry is no number.
TEST(MethodWorkingTest, CommandAnswersWithTheWorkingOrTheReport) {
  const CommandAnswer none =
      WorkingOfText("x + y = 1\nx + y = 2\n", 2, {WorkingMethod::kElimination, false});
  EXPECT_EQ(none.exit_code, 0);
  EXPECT_TRUE(none.err.empty());
  EXPECT_TRUE(none.out.starts_with("Ход на решението чрез събиране\n"));
  const CommandAnswer computed =
      WorkingOfEntries({"2", "3", "8", "1", "-1", "-1"}, 2, {WorkingMethod::kCramer, true});
  EXPECT_NE(computed.out.find("Как пресмята самата програма"), std::string::npos);
  EXPECT_EQ(WorkingOfEntries({"2", "3", "8", "1", "-1", "-1"}, 2, {WorkingMethod::kCramer, false})
                .out.find("Как пресмята самата програма"),
            std::string::npos);

  const CommandAnswer no_number =
      WorkingOfEntries({"1", "abc", "1", "0", "1", "1"}, 2, {WorkingMethod::kGauss, false});
  EXPECT_EQ(no_number.exit_code, 1);
  EXPECT_TRUE(no_number.out.empty());
  // Compared with the solve's own report instead of a literal, so the two commands must keep the
  // same wording.
  EXPECT_EQ(no_number.err, SolveEntries({"1", "abc", "1", "0", "1", "1"}, 2).err);
  const CommandAnswer refused = WorkingOfText("1 2 3", 2, {WorkingMethod::kGauss, false});
  EXPECT_EQ(refused.exit_code, 1);
  EXPECT_EQ(refused.err, SolveText("1 2 3", 2).err);
}

}  // namespace
}  // namespace solver
