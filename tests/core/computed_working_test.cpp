#include "core/text/working/computed_working.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

#include "core/solver/coefficient_store.h"
#include "tests/core/text_lines.h"
#include "tests/core/traced_solve.h"

namespace solver {
namespace {

// The working of one solve of `entries`; a failing solve leaves its failure in the trace.
std::string WorkingOf(int n, const EntryTexts& entries) {
  const CoefficientStore store = CoefficientStore::FromTexts(n, entries);
  return ComputedWorkingText(store, testing::TracedSolve(store));
}

// Columns as a monospaced font lays them out: the isolates around a quoted text take none.
std::size_t Columns(const std::string& line) {
  std::size_t columns = 0;
  for (std::size_t at = 0; at < line.size(); ++at) {
    if ((static_cast<unsigned char>(line[at]) & 0xC0) == 0x80) continue;
    if (line.compare(at, 3, "\u2068") == 0 || line.compare(at, 3, "\u2069") == 0) continue;
    ++columns;
  }
  return columns;
}

struct WholeCase {
  const char* name;
  int n;
  EntryTexts entries;
  const char* text;
};

void PrintTo(const WholeCase& c, std::ostream* out) { *out << c.name; }

const WholeCase kWholeCases[] = {
    {"UniqueThreeByThree",
     3,
     {"1", "1", "1", "6", "2", "-1", "1", "3", "1", "2", "-1", "2,5"},
     "Разширената матрица на системата:\n"
     "  1   1   1 |   6\n"
     "  2  -1   1 |   3\n"
     "  1   2  -1 | 2,5\n"
     "\n"
     "Детерминантите се пресмятат с двойна точност и се съхраняват с единична точност:\n"
     "\n"
     "D = 1·(-1)·(-1) + 1·1·1 + 1·2·2 - 1·(-1)·1 - 1·1·2 - 1·2·(-1)\n"
     "  = 1 + 1 + 4 - (-1) - 2 - (-2)\n"
     "  = 7\n"
     "\n"
     "Dx = 6·(-1)·(-1) + 1·1·2,5 + 1·3·2 - 1·(-1)·2,5 - 1·3·(-1) - 6·1·2\n"
     "   = 6 + 2,5 + 6 - (-2,5) - (-3) - 12\n"
     "   = 8\n"
     "\n"
     "Dy = 1·3·(-1) + 6·1·1 + 1·2·2,5 - 1·3·1 - 1·1·2,5 - 6·2·(-1)\n"
     "   = (-3) + 6 + 5 - 3 - 2,5 - (-12)\n"
     "   = 14,5\n"
     "\n"
     "Dz = 1·(-1)·2,5 + 1·3·1 + 6·2·2 - 6·(-1)·1 - 1·3·2 - 1·2·2,5\n"
     "   = (-2,5) + 3 + 24 - (-6) - 6 - 5\n"
     "   = 19,5\n"
     "\n"
     "D = 7 ≠ 0, следователно системата има единствено решение.\n"
     "Неизвестните са частни на съхранените детерминанти, закръглени до единична точност:\n"
     "x = Dx / D = 8 / 7 ≈ 1,1428572\n"
     "y = Dy / D = 14,5 / 7 ≈ 2,0714285\n"
     "z = Dz / D = 19,5 / 7 ≈ 2,7857144\n"},
    // D is computed; Dx stops at its first factor. The entries never reached stand as typed.
    {"ConversionFailureInDx",
     2,
     {"1", "0", "abc", "0", "1", "1"},
     "Разширената матрица на системата:\n"
     "  1  0 | „\u2068abc\u2069“\n"
     "  0  1 |   „\u20681\u2069“\n"
     "\n"
     "Детерминантите се пресмятат с двойна точност и се съхраняват с единична точност:\n"
     "\n"
     "D = 1·1 - 0·0\n"
     "  = 1 - 0\n"
     "  = 1\n"
     "\n"
     "Dx = „\u2068abc\u2069“·…\n"
     "\n"
     "Решаването спря:\n"
     "Коефициентът a13 не е число: „\u2068abc\u2069“.\n"
     "Щракнете върху коефициента a13 в прозореца (или в менюто: „промени коефициент“ › a13),\n"
     "въведете число и опитайте отново.\n"},
    // x overflows; y is never taken.
    {"QuotientOverflow",
     2,
     {"1E-15", "1E15", "0", "0", "1E-15", "-1E15"},
     "Разширената матрица на системата:\n"
     "  1e-15  1e+15 |      0\n"
     "      0  1e-15 | -1e+15\n"
     "\n"
     "Детерминантите се пресмятат с двойна точност и се съхраняват с единична точност:\n"
     "\n"
     "D = 1e-15·1e-15 - 0·1e+15\n"
     "  = 1e-30 - 0\n"
     "  = 1e-30 ≈ 1e-30 (единична точност)\n"
     "\n"
     "Dx = 0·1e-15 - (-1e+15)·1e+15\n"
     "   = 0 - (-1e+30)\n"
     "   = 1e+30 ≈ 1e+30 (единична точност)\n"
     "\n"
     "Dy = 1e-15·(-1e+15) - 0·0\n"
     "   = (-1) - 0\n"
     "   = -1\n"
     "\n"
     "D = 1e-30 ≠ 0, следователно системата има единствено решение.\n"
     "Неизвестните са частни на съхранените детерминанти, закръглени до единична точност:\n"
     "x = Dx / D = 1e+30 / 1e-30\n"
     "\n"
     "Решаването спря:\n"
     "Частното Dx / D излиза извън обхвата на единичната точност.\n"
     "Неизвестното x е твърде голямо по абсолютна стойност.\n"
     "Поправете коефициентите и опитайте отново.\n"},
};

class WholeWorkingTest : public ::testing::TestWithParam<WholeCase> {};

TEST_P(WholeWorkingTest, ShowsEveryStepOfTheSolve) {
  const WholeCase& c = GetParam();
  EXPECT_EQ(WorkingOf(c.n, c.entries), c.text);
}

INSTANTIATE_TEST_SUITE_P(Cases, WholeWorkingTest, ::testing::ValuesIn(kWholeCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct KeyLinesCase {
  const char* name;
  int n;
  EntryTexts entries;
  std::vector<std::string> lines;   // whole lines of the text, in this order
  std::vector<std::string> absent;  // found nowhere in the text
};

void PrintTo(const KeyLinesCase& c, std::ostream* out) { *out << c.name; }

// clang-format off
const KeyLinesCase kKeyLineCases[] = {
    {"UniqueTwoByTwoWithThirds", 2, {"3", "0", "1", "0", "3", "2"},
     {"  3  0 | 1", "  0  3 | 2", "D = 3·3 - 0·0", "  = 9", "Dx = 1·3 - 2·0", "Dy = 3·2 - 0·1",
      "x = Dx / D = 3 / 9 ≈ 0,33333334", "y = Dy / D = 6 / 9 ≈ 0,6666667"},
     {"Решаването спря"}},
    {"InfinitelyMany", 3, {"1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"},
     {"D = 1·1·1 + 1·1·1 + 1·1·1 - 1·1·1 - 1·1·1 - 1·1·1", "  = 1 + 1 + 1 - 1 - 1 - 1", "  = 0",
      "D = 0 и Dx = Dy = Dz = 0, следователно:", "Системата има безброй решения!"},
     {"\nx =", "Системата няма решение!"}},
    {"NoSolutionNamesEveryNonZeroColumn", 3,
     {"1", "1", "1", "1", "1", "1", "1", "2", "0", "1", "0", "0"},
     {"D = 0, но Dx = 1 ≠ 0 и Dz = -1 ≠ 0, следователно:", "Системата няма решение!"},
     {"\nx =", "Dy = 0 ≠ 0"}},
    // Only the middle column determinant is not zero: the one named is the one that is not.
    {"NoSolutionNamesTheOnlyNonZeroColumn", 3,
     {"1", "0", "0", "0", "0", "0", "0", "1", "0", "0", "1", "0"},
     {"D = 0, но Dy = 1 ≠ 0, следователно:", "Системата няма решение!"},
     {"Dx = 0 ≠", "Dz = 0 ≠"}},
    // The verdict reads the stored D, here a negative zero: it is zero, written "0".
    {"NegativeZeroD", 2, {"0", "1", "1", "0", "-1", "1"},
     {"D = 0·(-1) - 0·1", "  = 0 - 0", "  = 0", "Dx = 1·(-1) - 1·1", "   = (-1) - 1", "   = -2",
      "D = 0, но Dx = -2 ≠ 0, следователно:", "Системата няма решение!"},
     {"-0", "\nx ="}},
    // Dx is a negative zero: zero too, so only Dy is named.
    {"NegativeZeroColumnIsNotNamed", 2, {"1", "0", "-0", "0", "0", "1"},
     {"   = 0", "D = 0, но Dy = 1 ≠ 0, следователно:", "Системата няма решение!"},
     {"Dx = 0 ≠"}},
    {"DeterminantRoundedWhenStored", 2, {"1", "0", "16777217", "0", "1", "0"},
     {"  1  0 | 16777217", "  0  1 |        0", "  = 1", "Dx = 16777217·1 - 0·0",
      "   = 16777217 ≈ 16777216 (единична точност)", "x = Dx / D = 16777216 / 1 = 16777216",
      "y = Dy / D = 0 / 1 = 0"},
     {}},
    // D's double value is below the single range: stored, it is zero, and the verdict follows.
    {"DeterminantStoredAsZero", 2, {"1E-30", "0", "1", "0", "1E-30", "1"},
     {"  = 1,0000000000000001e-60 ≈ 0 (единична точност)",
      "D = 0, но Dx = 1e-30 ≠ 0 и Dy = 1e-30 ≠ 0, следователно:", "Системата няма решение!"},
     {"\nx ="}},
    // Dy is -1e-60 in double precision and a negative zero once stored: the reason names only
    // the stored values that are not zero.
    {"NoSolutionReadsTheStoredValues", 2, {"1e-30", "1", "1e-30", "1e-30", "1", "0"},
     {"   = -1,0000000000000001e-60 ≈ 0 (единична точност)",
      "D = 0, но Dx = 1e-30 ≠ 0, следователно:", "Системата няма решение!"},
     {"Dy = -1,0000000000000001e-60 ≠ 0", "Dy = -0 ≠ 0"}},
    {"SubnormalDIsNotZero", 2, {"1E-20", "0", "1E-20", "0", "1E-20", "1E-20"},
     {"D = 1e-40 ≠ 0, следователно системата има единствено решение.",
      "D е субнормално число: много малко, но не е нула.", "x = Dx / D = 1e-40 / 1e-40 = 1"},
     {}},
    // The empty text is quoted as typed; D is cut at its second term, which shows the entry.
    {"EmptyEntry", 2, {"1", "", "1", "0", "1", "1"},
     {"  1  „\u2068\u2069“ | „\u20681\u2069“", "  0   1 | „\u20681\u2069“",
      "D = 1·1 - 0·„\u2068\u2069“", "  = 1 - …",
      "Решаването спря:", "Коефициентът a12 е празен: не е въведено число."},
     {"\nDx ="}},
    // The first use decides: t1 of D is a11·a22·a33, so a33 fails before a12 is reached.
    {"FailingEntryEndsItsTerm", 3,
     {"1", "bad", "0", "0", "0", "1", "0", "0", "0", "0", "worse", "0"},
     {"D = 1·1·„\u2068worse\u2069“", "Коефициентът a33 не е число: „\u2068worse\u2069“."},
     {"a12 не е число", "  = "}},
    {"EntryBeyondDoubleRange", 2, {"1", "0", "1e400", "0", "1", "1"},
     {"  1  0 | „\u20681e400\u2069“", "Dx = „\u20681e400\u2069“·…",
      "Коефициентът a13 е твърде голям по абсолютна стойност: „\u20681e400\u2069“."},
     {}},
    {"ProductOverflowInD", 2, {"1E200", "0", "1", "0", "1E200", "1"},
     {"  1e+200     „\u20680\u2069“ | „\u20681\u2069“", "D = 1e+200·1e+200",
      "Решаването спря:", "Произведението 1e+200·1e+200 излиза извън обхвата на двойната точност.",
      "Детерминантата D е твърде голяма по абсолютна стойност."},
     {"  = ", "\nDx ="}},
    // The first multiplication of a three-factor term overflows: the third factor is never taken.
    {"ProductOverflowCutsATermOfThree", 3,
     {"1E200", "1", "1", "1", "1", "1E200", "1", "1", "1", "1", "1", "1"},
     {"D = 1e+200·1e+200·…",
      "Произведението 1e+200·1e+200 излиза извън обхвата на двойната точност."},
     {"  = "}},
    {"SumOverflowInD", 2, {"1E300", "-1E300", "0", "1E8", "1E8", "0"},
     {"D = 1e+300·100000000 - 100000000·(-1e+300)", "  = 1e+308 - (-1e+308)",
      "Сборът на членовете на D излиза извън обхвата на двойната точност.",
      "Детерминантата D е твърде голяма по абсолютна стойност."},
     {"  = 1e+308\n"}},
    {"DeterminantBeyondSingleRange", 2, {"0", "0", "1E20", "0", "1E20", "0"},
     {"  = 0", "Dx = 1e+20·1e+20 - 0·0", "   = 1e+40",
      "Стойността на Dx излиза извън обхвата на единичната точност.",
      "Детерминантата Dx е твърде голяма по абсолютна стойност."},
     {"≈", "\nDy ="}},
    // Long values: each expression breaks between terms and goes on under its first term.
    {"LongValuesBreakBetweenTerms", 3,
     {"0,12345678901234567", "-0,12345678901234567", "0,22345678901234567", "1",
      "0,32345678901234567", "0,42345678901234567", "-0,52345678901234567", "1",
      "0,62345678901234567", "0,72345678901234567", "0,82345678901234567", "1"},
     {"D = 0,12345678901234566·0,4234567890123457·0,8234567890123456",
      "    + (-0,12345678901234566)·(-0,5234567890123457)·0,6234567890123457",
      "    - (-0,12345678901234566)·0,32345678901234565·0,8234567890123456",
      "  = 0,04304918081818508 + 0,04029045505273774 + 0,05229045505273774 - 0,05899415872310812",
      "    - (-0,04675288448855545) - (-0,032883047711996995)",
      "  = 0,15627186440110488 ≈ 0,15627186 (единична точност)",
      "Dx = 1·0,4234567890123457·0,8234567890123456 + "
      "(-0,12345678901234566)·(-0,5234567890123457)·1",
      "     + 0,22345678901234567·1·0,7234567890123457 - 0,22345678901234567·0,4234567890123457·1"},
     {}},
};
// clang-format on

class KeyLinesTest : public ::testing::TestWithParam<KeyLinesCase> {};

TEST_P(KeyLinesTest, ShowsTheKeyLinesInOrder) {
  const KeyLinesCase& c = GetParam();
  testing::ExpectLinesInOrder(WorkingOf(c.n, c.entries), c.lines, c.absent);
}

// The window is read at its width: only an entry longer than a line may make a longer one.
TEST_P(KeyLinesTest, KeepsLinesToTheWindowWidth) {
  const KeyLinesCase& c = GetParam();
  for (const std::string& line : testing::Lines(WorkingOf(c.n, c.entries))) {
    EXPECT_LE(Columns(line), 100u) << line;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, KeyLinesTest, ::testing::ValuesIn(kKeyLineCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace solver
