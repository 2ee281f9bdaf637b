#include <gtest/gtest.h>

#include <string>

#include "core/solver/cramer_solver.h"
#include "core/solver/exact_comparison.h"
#include "core/solver/exact_entries.h"
#include "core/text/quoting.h"
#include "core/text/write/exact_answer_text.h"

namespace solver {
namespace {

std::string Q(const char* text) { return QuotedText(text); }

// The warning after a solve that the exact answer contradicts, whole: the exact answer, what came
// of rounding (the values shown, or the verdict's message, named), each cause in its number
// (one entry or several, one determinant or several), and where the details are.
TEST(DisagreementTest, WarningSaysTheExactAnswerAndEveryCause) {
  const struct {
    const char* name;
    int n;
    EntryTexts entries;
    std::string warning;
  } kCases[] = {
      {"rounding says none, exactly infinitely many",
       2,
       {"0,1", "0,2", "0,3", "0,3", "0,6", "0,9"},
       "Точният отговор е: системата има безброй решения.\n\n"
       "Съобщението „Системата няма решение!“ идва от пресмятане със закръглени числа:\n"
       "– числата " +
           Q("0,1") + " (a11), " + Q("0,2") + " (a12), " + Q("0,3") +
           " (a13) и още 3 не могат да се запишат точно в двоичен вид: компютърът смята с числа, "
           "много близки до тях, но не равни;\n"
           "– детерминантите Dx и Dy са пресметнати със закръгляне;\n\n"
           "Подробностите са в „покажи изчисленията“."},
      {"both solve, the answers far apart",
       2,
       {"1", "1", "2", "1", "1,0000000000000002", "3"},
       "Точният отговор е: x = -4999999999999998, y = 5000000000000000.\n\n"
       "Показаните стойности се различават от него, защото програмата смята със закръглени "
       "числа:\n"
       "– числото " +
           Q("1,0000000000000002") +
           " (a22) не може да се запише точно в двоичен вид: компютърът смята с число, много "
           "близко до него, но не равно;\n"
           "– детерминантите D и Dx са пресметнати със закръгляне;\n"
           "– детерминантата Dx е закръглена, когато е запазена;\n\n"
           "Подробностите са в „покажи изчисленията“."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const CoefficientStore store = CoefficientStore::FromTexts(c.n, c.entries);
    SolveTrace trace;
    const SolveOutcome outcome = CramerSolver().Solve(store, &trace);
    const ExactAnswer exact = *ExactAnswerOf(store);
    EXPECT_EQ(DisagreementWarning(store, outcome, exact, CompareWithExact(store, trace, exact)),
              c.warning);
  }
}

}  // namespace
}  // namespace solver
