#include "core/text/working/working_text.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/solver/exact_entries.h"
#include "core/solver/failure.h"
#include "core/text/working/monospace.h"
#include "tests/core/text_lines.h"
#include "tests/core/traced_solve.h"

namespace solver {
namespace {

// The whole working of one solve of `entries`, its exact answer where it has one.
std::string WorkingOf(int n, const EntryTexts& entries) {
  const CoefficientStore store = CoefficientStore::FromTexts(n, entries);
  const SolveTrace trace = testing::TracedSolve(store);
  const std::optional<ExactAnswer> exact = ExactAnswerOf(store);
  return WorkingText(store, &trace, exact ? &*exact : nullptr);
}

TEST(WorkingTextTest, BeforeAnySolveSaysThereIsNothingYet) {
  // A null trace stands for a system not solved yet. That differs from a failed solve, where
  // WorkingOf still passes a trace.
  EXPECT_EQ(WorkingText(CoefficientStore(3), nullptr, nullptr),
            "Ход на решението по правилото на Крамер\n"
            "\n"
            "Системата още не е решавана: натиснете „реши системата“.\n");
}

struct WorkingCase {
  const char* name;
  int n;
  EntryTexts entries;
  // Compared as whole lines, so leading blanks count, and so do the points where a long sentence
  // is broken and its next line indented. Other lines may stand between them. An expected line
  // must come after the one before it, which is how kComputedPart at its place in a list proves
  // that the exact part comes first.
  std::vector<std::string> lines;   // whole lines of the text, in this order
  // Searched as fragments and not as whole lines, so "стъпк" rules out every form of the word that
  // begins so. An empty list checks nothing.
  std::vector<std::string> absent;  // found nowhere in the text
};

void PrintTo(const WorkingCase& c, std::ostream* out) { *out << c.name; }

// This heading serves both ways: expected where an exact answer exists, and listed as absent for
// the case with "abc", where the exact part must be missing altogether.
constexpr const char* kExactPart = "Детерминантите, пресметнати точно:";
constexpr const char* kComputedPart = "Как пресмята самата програма (с двойна и единична точност):";

// clang-format off
const WorkingCase kCases[] = {
    {"UniqueWithRepeatingDecimals", 3,
     {"1", "1", "1", "6", "2", "-1", "1", "3", "1", "2", "-1", "2,5"},
     {"Системата:", "  x + y + z = 6", "  2x - y + z = 3", "  x + 2y - z = 2,5", kExactPart,
      "D е детерминантата от коефициентите пред x, y и z:",
      "      | 1   1   1 |", "  D = | 2  -1   1 |", "      | 1   2  -1 |",
      "    = 1·(-1)·(-1) + 1·1·1 + 1·2·2 - 1·(-1)·1 - 1·1·2 - 1·2·(-1)",
      "    = 1 + 1 + 4 - (-1) - 2 - (-2)", "    = 7",
      "Dx е същата детерминанта, но стълбът на x е заменен със свободните членове:",
      "       |   6   1   1 |", "  Dx = |   3  -1   1 |", "       | 5/2   2  -1 |", "     = 8",
      "D = 7 ≠ 0, затова системата има точно едно решение:",
      "  x = Dx / D = 8 / 7 = 1,(142857)", "  y = Dy / D = (29/2) / 7 = 29/14 = 2,0(714285)",
      "  z = Dz / D = (39/2) / 7 = 39/14 = 2,7(857142)",
      "Проверка: заместваме x, y и z във всяко уравнение.", "  1) 8/7 + 29/14 + 39/14 = 6 ✓",
      "  2) 2·(8/7) - 29/14 + 39/14 = 3 ✓", "  3) 8/7 + 2·(29/14) - 39/14 = 5/2 ✓",
      kComputedPart, "x = Dx / D = 8 / 7 ≈ 1,1428572",
      "x = 1,1428572 е числото с единична точност, най-близко до точната стойност 8/7."},
     {"стъпк", "Точният отговор е друг"}},
    {"FractionEntries", 2, {"1/2", "1/3", "1", "1/4", "-1/5", "2"},
     {"  D = | 1/2   1/3 |", "      | 1/4  -1/5 |", "    = (1/2)·(-1/5) - (1/3)·(1/4)",
      "    = (-1/10) - (1/12)", "    = -11/60",
      "  x = Dx / D = (-13/15) / (-11/60) = 52/11 = 4,(72)",
      "  1) (1/2)·(52/11) + (1/3)·(-45/11) = 1 ✓", "  2) (1/4)·(52/11) - (1/5)·(-45/11) = 2 ✓"},
     {}},
    // Every determinant is zero; the same left sides with different right sides say none.
    {"SameLeftSidesContradict", 3, {"1", "1", "1", "1", "1", "1", "1", "2", "1", "1", "1", "3"},
     {"D = 0, затова правилото на Крамер не дава едно решение.", "Уравненията си противоречат:",
      "  Левите страни на уравнение 1 и уравнение 2 са едни и същи, а десните са различни:",
      "  x + y + z не може да е едновременно 1 и 2.", "Следователно системата няма решение.",
      kComputedPart,
      "D = 0 и Dx = Dy = Dz = 0, но рангът на матрицата е по-малък от ранга на разширената, "
      "следователно:",
      "Системата няма решение!"},
     {"безброй", "Точният отговор е друг"}},
    {"ZeroLeftSideContradicts", 2, {"0", "0", "1", "0", "0", "2"},
     {"  В уравнение 1 (0x = 1) лявата страна е 0 за всички стойности на x и y, а дясната не е 0.",
      "Следователно системата няма решение."},
     {}},
    {"MultipleOfALeftSideContradicts", 2, {"2", "4", "1", "1", "2", "3"},
     {"  Умножете уравнение 1 по 1/2: лявата страна става точно лявата страна на уравнение 2, а "
      "дясната",
      "    става 1/2, а не 3.", "Следователно системата няма решение."},
     {}},
    // Rounded, x = 2,8823037e+15; exactly the third equation contradicts the others.
    {"CombinationContradictsWhereRoundingSolves", 3,
     {"1", "1", "1", "1", "0,1", "0,2", "0,3", "0,6", "0,3", "0,4", "0,5", "1,2"},
     {"    = 0", "     = 1/25", "Уравненията си противоречат:",
      "  Съберете уравнение 1, умножено по 1/5, и уравнение 2: лявата страна става точно лявата "
      "страна на",
      "    уравнение 3, а дясната става 4/5, а не 1,2.", kComputedPart,
      "x = Dx / D = 0,04 / 1,3877788e-17 = 2,8823037e+15",
      "Точният отговор е друг (системата няма решение), защото програмата смята със закръглени "
      "числа:",
      "– числата „\u20680,1\u2069“ (a21), „\u20680,2\u2069“ (a22), „\u20680,3\u2069“ (a23) и "
      "още 4 не могат да се запишат точно в двоичен вид:",
      "  компютърът смята с числа, много близки до тях, но не равни;",
      "– детерминантите D, Dx, Dy и Dz са пресметнати със закръгляне;",
      "– детерминантите Dx, Dy и Dz са закръглени, когато са запазени;"},
     {}},
    // Rounded, no solution; exactly the second equation is three times the first.
    {"MultipleEquationGivesAParameter", 2, {"0,1", "0,2", "0,3", "0,3", "0,6", "0,9"},
     {"Уравненията не си противоречат:", "  Уравнение 2 е уравнение 1, умножено по 3.",
      "Следователно системата има безброй решения: за всяко число t", "  x = 3 - 2t", "  y = t",
      "Системата няма решение!",
      "Точният отговор е друг (системата има безброй решения), защото програмата смята със "
      "закръглени",
      "  числа:"},
     {}},
    {"SameEquationThriceGivesTwoParameters", 3,
     {"1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"},
     {"  Уравнения 1 и 2 са едно и също уравнение.", "  Уравнения 1 и 3 са едно и също уравнение.",
      "Следователно системата има безброй решения: за всеки две числа t и s", "  x = 1 - t - s",
      "  y = t", "  z = s", "Системата има безброй решения!"},
     {"Точният отговор е друг"}},
    {"NothingEntered", 2, {},
     {"  0x = 0", "  Уравнение 1 гласи 0x = 0: то е вярно винаги и не казва нищо за неизвестните.",
      "  Уравнение 2 гласи 0x = 0: то е вярно винаги и не казва нищо за неизвестните.",
      "Следователно системата има безброй решения: за всеки две числа t и s", "  x = t", "  y = s"},
     {}},
    // y is the single next to the one nearest to -10/3.
    {"AStepAwayFromTheNearest", 2, {"0,1", "0,2", "0,7", "0,3", "0,9", "1,1"},
     {"x = 13,666667 е числото с единична точност, най-близко до точната стойност 41/3.",
      "y = -3,3333335 е на 1 стъпка от числото с единична точност, най-близко до точната стойност "
      "-10/3",
      "  (-3,3333333).", "Разликите идват от закръглянето:"},
     {"Точният отговор е друг"}},
    // Singles apart on either side of zero: their steps count through both zeros.
    {"StepsAcrossZero", 2, {"-1,4", "-2,3", "-0,28", "0,1", "1,8", "0,02"},
     {"y = -3,0300848e-18 е на 576689327 стъпки от числото с единична точност, най-близко до "
      "точната"},
     {}},
    // A zero typed with its sign stays as typed, also over a denominator.
    {"NegativeZeroFraction", 2, {"-0/5", "1", "1", "1", "-1", "0"},
     {"  -0/5x + y = 1"},
     {}},
    // The check writes each substituted value with its sign, the first one too.
    {"CheckKeepsTheFirstMinus", 2, {"-1", "1", "1", "1", "1", "3"},
     {"  1) -1 + 2 = 1 ✓"},
     {}},
    // The general solution keeps a leading minus.
    {"GeneralSolutionKeepsALeadingMinus", 2, {"1", "1", "0", "2", "2", "0"},
     {"  x = -t", "  y = t"},
     {}},
    // A text that is no number has no exact value: only the computed part, to where it stopped.
    {"NoNumberHasNoExactPart", 2, {"1", "0", "abc", "0", "1", "1"},
     {"Системата:", "  x = abc", "  y = 1", kComputedPart, "Решаването спря:"},
     {kExactPart}},
    // The exact answer exists where the rounded solve goes out of range.
    {"OverflowStillHasTheExactAnswer", 2, {"1E-15", "1E15", "0", "0", "1E-15", "-1E15"},
     {kExactPart,
      "  x = Dx / D = 1000000000000000000000000000000 / "
      "(1/1000000000000000000000000000000) =",
      "    1000000000000000000000000000000000000000000000000000000000000",
      kComputedPart, "Решаването спря:"},
     {}},
};
// clang-format on

class WorkingCaseTest : public ::testing::TestWithParam<WorkingCase> {};

TEST_P(WorkingCaseTest, ShowsTheKeyLinesInOrder) {
  const WorkingCase& c = GetParam();
  // A missing line is reported without ending the test, and the search for the next one goes on
  // from the last line found, so one run can show several differences.
  testing::ExpectLinesInOrder(WorkingOf(c.n, c.entries), c.lines, c.absent);
}

// The window is read at its width: no line of words goes past it.
TEST_P(WorkingCaseTest, KeepsLinesToTheWindowWidth) {
  // Width is used instead of the string's size because a Cyrillic letter takes two bytes in UTF-8,
  // and counting bytes would make a Bulgarian line look nearly twice as long as it is. Another
  // kLineWidth would also move the breaks that the wrapped lines in kCases spell out, so those
  // expectations have to change with it.
  for (const std::string& line : testing::Lines(WorkingOf(GetParam().n, GetParam().entries))) {
    EXPECT_LE(Width(line), kLineWidth) << line;
  }
}

// The case's name becomes part of the test's name, so it must be unique in kCases and hold only
// letters, digits and underscores. A new row there runs through both tests of WorkingCaseTest.
INSTANTIATE_TEST_SUITE_P(Cases, WorkingCaseTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace solver
