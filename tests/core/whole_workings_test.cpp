// Whole workings, word for word, one for each method and a verdict: the wording a class reads.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/solver/cramer_solver.h"
#include "core/solver/exact_entries.h"
#include "core/text/working/method_working.h"

namespace solver {
namespace {

// One system, the method that explains it and the complete explanation expected. The table holds
// one case for each of the four methods, and between them they reach one solution, none and
// infinitely many.
struct WholeWorking {
  // Becomes the last part of the test's name, so it must be unique in the table and made of
  // letters, digits and underscores only.
  const char* name;
  // Chooses only how the working is told; the test solves the store with CramerSolver whichever
  // method stands here.
  WorkingMethod method;
  // The number of unknowns. A case needs n·(n + 1) entries, 6 for two unknowns and 12 for three; a
  // shorter list would leave the last entries unset instead of failing.
  int n;
  // Plain strings, so a case cannot state an unset entry in the middle of its list. The order is
  // by rows with the constant last: 2, 3, 8 is 2x + 3y = 8.
  std::vector<std::string> entries;
  // Blanks count, as matrix columns are padded to their widest number, and so does the final line
  // break. The numbers must follow from the entries: for 2, 4, 1 and 1, 2, 3, elimination adds -2
  // times the second equation to the first, the unknowns cancel and -2·3 + 1 leaves 0 = -5, hence
  // no solution.
  std::string text;
};

// GoogleTest finds this overload by the argument's type, so it must stay in the namespace of
// WholeWorking; without it a parameter would be printed as raw bytes.
void PrintTo(const WholeWorking& c, std::ostream* out) { *out << c.name; }

// clang-format off
const WholeWorking kWholeWorkings[] = {
    {"SubstitutionOneSolution", WorkingMethod::kSubstitution, 2, {"2", "3", "8", "1", "-1", "-1"},
     "Ход на решението чрез заместване\n"
     "\n"
     "Системата:\n"
     "  2x + 3y = 8\n"
     "  x - y = -1\n"
     "\n"
     "Изразяваме x от второто уравнение, защото коефициентът пред x е 1:\n"
     "  x = y - 1\n"
     "\n"
     "Заместваме x в първото уравнение:\n"
     "  2·(y - 1) + 3y = 8\n"
     "  5y = 10\n"
     "\n"
     "От уравнението 5y = 10 намираме y:\n"
     "  y = 2\n"
     "\n"
     "Заместваме y в израза за x:\n"
     "  x = y - 1 = 2 - 1 = 1\n"
     "\n"
     "Следователно системата има точно едно решение:\n"
     "  x = 1\n"
     "  y = 2\n"
     "\n"
     "Проверка: заместваме x и y във всяко уравнение на системата.\n"
     "  1) 2·1 + 3·2 = 8 ✓\n"
     "  2) 1 - 2 = -1 ✓\n"},
    {"EliminationNoSolution", WorkingMethod::kElimination, 2, {"2", "4", "1", "1", "2", "3"},
     "Ход на решението чрез събиране\n"
     "\n"
     "Системата:\n"
     "  2x + 4y = 1\n"
     "  x + 2y = 3\n"
     "\n"
     "Умножаваме второто уравнение по -2 и го събираме с първото, за да изчезне x:\n"
     "  -2·(x + 2y) + (2x + 4y) = -2·3 + 1\n"
     "  0 = -5\n"
     "Това равенство не е вярно за никои стойности на неизвестните.\n"
     "Следователно системата няма решение: първото и второто уравнение на дадената система си\n"
     "  противоречат.\n"},
    {"GaussInfinitelyMany", WorkingMethod::kGauss, 3, {"1", "2", "3", "4", "2", "1", "1", "1", "3", "3", "4", "5"},
     "Ход на решението по метода на Гаус\n"
     "\n"
     "Системата:\n"
     "  x + 2y + 3z = 4\n"
     "  2x + y + z = 1\n"
     "  3x + 3y + 4z = 5\n"
     "\n"
     "Записваме разширената матрица на системата; всеки ред е едно уравнение:\n"
     "  ( 1  2  3 | 4 )\n"
     "  ( 2  1  1 | 1 )\n"
     "  ( 3  3  4 | 5 )\n"
     "\n"
     "Получаваме нули под коефициента пред x в R1:\n"
     "  R2 → R2 - 2·R1\n"
     "  R3 → R3 - 3·R1\n"
     "  ( 1   2   3 |  4 )\n"
     "  ( 0  -3  -5 | -7 )\n"
     "  ( 0  -3  -5 | -7 )\n"
     "\n"
     "Получаваме нули под коефициента пред y в R2:\n"
     "  R3 → R3 - R2\n"
     "  ( 1   2   3 |  4 )\n"
     "  ( 0  -3  -5 | -7 )\n"
     "  ( 0   0   0 |  0 )\n"
     "\n"
     "Матрицата е стъпаловидна. Тя отговаря на системата:\n"
     "  x + 2y + 3z = 4\n"
     "  -3y - 5z = -7\n"
     "\n"
     "Редът R3 отговаря на равенството:\n"
     "  0 = 0\n"
     "Това равенство е вярно винаги: уравнението не казва нищо за неизвестните и отпада.\n"
     "\n"
     "Неизвестното z може да е произволно число: полагаме z = t.\n"
     "\n"
     "Заместваме z в уравнението -3y - 5z = -7:\n"
     "  -3y - 5t = -7\n"
     "  -3y = 5t - 7\n"
     "  y = 7/3 - (5/3)t\n"
     "\n"
     "Заместваме y и z в уравнението x + 2y + 3z = 4:\n"
     "  x + 2·(7/3 - (5/3)t) + 3t = 4\n"
     "  x = (1/3)t - 2/3\n"
     "\n"
     "Следователно системата има безброй решения: за всяко число t\n"
     "  x = (1/3)t - 2/3\n"
     "  y = 7/3 - (5/3)t\n"
     "  z = t\n"},
    {"CramerNoSolutionShowsTheFalseEquality", WorkingMethod::kCramer, 2, {"1", "1", "2", "1", "1", "3"},
     "Ход на решението по правилото на Крамер\n"
     "\n"
     "Системата:\n"
     "  x + y = 2\n"
     "  x + y = 3\n"
     "\n"
     "Детерминантите, пресметнати точно:\n"
     "\n"
     "D е детерминантата от коефициентите пред x и y:\n"
     "  D = | 1  1 |\n"
     "      | 1  1 |\n"
     "    = 1·1 - 1·1\n"
     "    = 1 - 1\n"
     "    = 0\n"
     "\n"
     "Dx е същата детерминанта, но стълбът на x е заменен със свободните членове:\n"
     "  Dx = | 2  1 |\n"
     "       | 3  1 |\n"
     "     = 2·1 - 1·3\n"
     "     = 2 - 3\n"
     "     = -1\n"
     "\n"
     "Dy е същата детерминанта, но стълбът на y е заменен със свободните членове:\n"
     "  Dy = | 1  2 |\n"
     "       | 1  3 |\n"
     "     = 1·3 - 2·1\n"
     "     = 3 - 2\n"
     "     = 1\n"
     "\n"
     "D = 0, затова правилото на Крамер не дава едно решение.\n"
     "Уравненията си противоречат:\n"
     "  Левите страни на уравнение 1 и уравнение 2 са едни и същи, а десните са различни:\n"
     "  x + y не може да е едновременно 2 и 3.\n"
     "По правилото на Крамер D·x = Dx, а тук D = 0, така че:\n"
     "  0·x = -1\n"
     "Това равенство не е вярно за никои стойности на неизвестните.\n"
     "Следователно системата няма решение.\n"},
};
// clang-format on

class WholeMethodWorkingTest : public ::testing::TestWithParam<WholeWorking> {};

// Whole workings, word for word, as the window and the command line show them.
TEST_P(WholeMethodWorkingTest, ReadsAsWritten) {
  const WholeWorking& c = GetParam();
  // The pair of iterators builds the list FromTexts takes, turning each string into an optional
  // that holds a value, so even an empty string would count as a set entry.
  const CoefficientStore store =
      CoefficientStore::FromTexts(c.n, EntryTexts(c.entries.begin(), c.entries.end()));
  SolveTrace trace;
  // Run for the trace it fills, so the returned outcome is dropped. It must come before the
  // working is written, which reads that trace. An entry that is no number would make it throw and
  // end the test before any comparison.
  CramerSolver().Solve(store, &trace);
  // Worked out from the entries themselves and not from the trace, which is how fractions such as
  // 7/3 - (5/3)t can stand in the expected text where a decimal would be rounded.
  const std::optional<ExactAnswer> exact = ExactAnswerOf(store);
  // Dereferencing exact requires that it holds a value, so a new case needs entries that have an
  // exact answer; those in the table are all whole numbers.
  EXPECT_EQ(MethodWorkingText(c.method, store, &trace, &*exact, false), c.text);
}

// Makes a separate test of each row in the table, so one method's wording can be run by its name
// and a mismatch in it leaves the other cases running.
INSTANTIATE_TEST_SUITE_P(Cases, WholeMethodWorkingTest, ::testing::ValuesIn(kWholeWorkings),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace solver
