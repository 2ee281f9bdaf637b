#include "core/text/write/command_solve.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace solver {
namespace {

// --solve prints the computed answer, and on standard error one line more where the exact answer
// is another; --solve --exact prints the exact answer, also where the rounded solve fails.
TEST(CommandSolveTest, AnswersComputedOrExactly) {
  const struct {
    const char* name;
    int n;
    std::vector<std::string> entries;
    SolveMode mode;
    int exit_code;
    const char* out;
    const char* err_start;
  } kCases[] = {
      {"computed",
       3,
       {"1", "1", "1", "6", "2", "-1", "1", "3", "1", "2", "-1", "2,5"},
       SolveMode::kComputed,
       0,
       "x = 1,1428572\ny = 2,0714285\nz = 2,7857144\n",
       ""},
      {"exact",
       3,
       {"1", "1", "1", "6", "2", "-1", "1", "3", "1", "2", "-1", "2,5"},
       SolveMode::kExact,
       0,
       "x = 8/7\ny = 29/14\nz = 39/14\n",
       ""},
      {"exact integers and a negative fraction",
       2,
       {"2", "0", "-5", "0", "1", "3"},
       SolveMode::kExact,
       0,
       "x = -5/2\ny = 3\n",
       ""},
      {"exact verdict",
       2,
       {"0,1", "0,2", "0,3", "0,3", "0,6", "0,9"},
       SolveMode::kExact,
       0,
       "Системата има безброй решения!\n",
       ""},
      {"computed verdict with a warning",
       2,
       {"0,1", "0,2", "0,3", "0,3", "0,6", "0,9"},
       SolveMode::kComputed,
       0,
       "Системата няма решение!\n",
       "Внимание: точно погледнато, системата има безброй решения; показаният отговор идва от "
       "пресмятане със закръглени числа.\n"},
      // x is 3,5 to 1e-5 of its value: rounded away in its last digits, and said so.
      {"computed answers beyond their last digits with a warning",
       2,
       {"0,1", "9,3", "62,66", "9", "837,000001", "5639,4000067"},
       SolveMode::kComputed,
       0,
       "x = 3,4999535\ny = 6,7000003\n",
       "Внимание: точният отговор е x = 7/2, y = 67/10; показаният отговор идва от пресмятане "
       "със закръглени числа.\n"},
      // Exactly 1000000/3: a large answer whose single is the nearest differs from it by far more
      // than 1e-5, but not beyond its last digits.
      {"computed large answer in its last digits without a warning",
       2,
       {"3", "0", "1000000", "0", "1", "0"},
       SolveMode::kComputed,
       0,
       "x = 333333,34\ny = 0\n",
       ""},
      {"exact where the rounded solve overflows",
       2,
       {"1E-15", "1E15", "0", "0", "1E-15", "-1E15"},
       SolveMode::kExact,
       0,
       "x = 1000000000000000000000000000000000000000000000000000000000000\n"
       "y = -1000000000000000000000000000000\n",
       ""},
      {"exact of a text that is no number",
       2,
       {"1", "0", "abc", "0", "1", "1"},
       SolveMode::kExact,
       1,
       "",
       "Коефициентът a13 не е число: „abc“.\nНапишете число за коефициента a13 в командния ред"},
      {"exact of a zero denominator",
       2,
       {"1", "0", "1/0", "0", "1", "1"},
       SolveMode::kExact,
       1,
       "",
       "Коефициентът a13 не е число: „1/0“: знаменателят на дробта е нула."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const CommandAnswer answer = SolveEntries(c.entries, c.n, c.mode);
    EXPECT_EQ(answer.exit_code, c.exit_code);
    EXPECT_EQ(answer.out, c.out);
    EXPECT_TRUE(answer.err.starts_with(c.err_start)) << answer.err;
    if (*c.err_start == '\0') {
      EXPECT_EQ(answer.err, "");
    }
  }
}

}  // namespace
}  // namespace solver
