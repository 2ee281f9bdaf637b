#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/exact/rational_text.h"
#include "core/solver/coefficient_store.h"
#include "core/solver/cramer_solver.h"
#include "core/solver/numbers.h"
#include "core/text/read/system_reader.h"
#include "core/text/write/answer_text.h"
#include "core/text/write/system_writer.h"
#include "tests/core/float_bits.h"

namespace solver {
namespace {

using testing::DoubleBits;

struct RoundTripCase {
  const char* name;
  int n;
  // Row by row, the n coefficients and then the constant: six texts for n = 2, twelve for n = 3.
  // An empty list leaves every entry unset.
  EntryTexts entries;  // std::nullopt for an unset entry
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RoundTripCase. A failure then shows the case's name, not its raw bytes.
void PrintTo(const RoundTripCase& c, std::ostream* out) { *out << c.name; }

// clang-format off
const RoundTripCase kCases[] = {
    {"Negative", 2, {"-2", "-1", "-3", "-0,5", "-7", "-1e-5"}},
    {"Exponents", 3, {"1e5", "2E-3", "-1,5e+2", "1e\u22121",
                      "1e308", "-4.9e-324", "1e-400", "-1e-400",
                      "2e0", "1e0", "-1E0", "3e2"}},
    {"DecimalCommasAndPoints", 2, {"0,1", "2.5", "-,5", "5,", "0,30000000000000004",
                                   "1,7976931348623157e308"}},
    {"Zeros", 3, {"0", "-0", "+0", "0,0", "-0,0e5", "\u22120", "0", "-0",
                  "0", "0", "0", "-0"}},
    {"NegativeZeroAlone", 2, {"-0", "-0", "-0", "-0", "-0", "-0"}},
    {"Unset", 3, {std::nullopt, "2", std::nullopt, std::nullopt,
                  std::nullopt, std::nullopt, std::nullopt, "1",
                  "3", std::nullopt, "-1", std::nullopt}},
    {"NothingEntered", 2, {}},
    {"MoreDigitsThanADouble", 2, {"3,14159265358979323846264338327950288",
                                  "-0,1000000000000000055511151231257827",
                                  "123456789012345678901234567890", "1,0000000000000000001",
                                  "-0,99999999999999999999", "+1"}},
    {"SignsAndBlanksAsTyped", 2, {" +3 ", "\t\u22124", "\u00A0-2,5", " -1 ", "+0", " \u22120 "}},
    {"OnesAndMinusOnes", 3, {"1", "-1", "+1", "\u22121", "1,0", "-1e0", "1", "1",
                             "-1", "-1", "-1", "-1"}},
    // Exactly x = 0, y = 1; a21 is 1 in double precision, but written as the bare unknown it would
    // be 1 exactly, and the system would have infinitely many solutions.
    {"DoubleOfOneThatIsNotExactlyOne", 2, {"1", "1", "1", "0,99999999999999999999", "1", "1"}},
    {"DoubleOfMinusOneThatIsNotExactly", 2, {"-1,00000000000000001", "1", "1",
                                             "\u22120,99999999999999999", "1", "-1/1"}},
    // A first coefficient whose number ends in a point before a blank is no numbering.
    {"PointAndBlankInAFirstFraction", 2, {"5. / 7", "1", "1", "15. / 2", "-1", "0"}},
    // The round-trip fuzz target's artifact of it: "3183. /3232x = 0" was read as numbered.
    {"FuzzedPointAndBlankBeforeASlash", 2, {"3183. /3232\t\t\t"}},
    // The fuzz target found the written "1/2x" read as 1 times the unknown "/2x".
    {"FractionEntriesWrittenBeforeTheirUnknown", 2,
     {"1/2", "-3/4", "7572324554347/0912461317493580281734466552734375e-308", "1 / 3",
      "+2/3", "\u22121,5/2"}},
};
// clang-format on

class SystemRoundTripTest : public ::testing::TestWithParam<RoundTripCase> {};

// What is copied and pasted back solves as the original: the same exact value and the same
// double for every entry, an unset entry as 0.
TEST_P(SystemRoundTripTest, PastingTheCopiedSystemGivesTheSameValues) {
  const RoundTripCase& c = GetParam();
  const CoefficientStore store = CoefficientStore::FromTexts(c.n, c.entries);
  const std::string text = SystemText(store);
  const PastedSystem pasted = ReadSystem(text, c.n);
  ASSERT_TRUE(pasted.Accepted()) << text << pasted.refusal_text;
  ASSERT_EQ(pasted.entries.size(), static_cast<std::size_t>(c.n * (c.n + 1))) << text;
  for (int row = 1; row <= c.n; ++row) {
    for (int column = 1; column <= c.n + 1; ++column) {
      const CoefficientEntry& entry = store.EntryAt(row, column);
      const double original = entry.IsSet() ? TextToNumber(entry.Text(), EntryPlace{1, 1}) : 0.0;
      const std::string& read = pasted.entries[(row - 1) * (c.n + 1) + (column - 1)];
      EXPECT_EQ(DoubleBits(TextToNumber(read, EntryPlace{1, 1})), DoubleBits(original))
          << EntryName(row, column) << " read as \"" << read << "\" from\n"
          << text;
      const std::optional<Rational> exact = entry.IsSet() ? ExactValue(entry.Text()) : Rational();
      const std::optional<Rational> read_exact = ExactValue(read);
      ASSERT_TRUE(exact && read_exact) << EntryName(row, column) << " " << read;
      EXPECT_EQ(FractionText(*read_exact), FractionText(*exact))
          << EntryName(row, column) << " read as \"" << read << "\" from\n"
          << text;
    }
  }
}

// The longest system copying can write pastes back: every entry as long as a prompt takes, each
// written with its sign as an operator and its unknown, and the answer after it.
TEST(SystemRoundTripTest, TheLongestCopyPastesBack) {
  const char* const kValues[] = {"2", "-3", "5", "7", "4", "-3", "2", "9", "3", "2", "-2", "5"};
  CoefficientStore store(3);
  std::vector<std::string> texts;
  for (std::size_t k = 0; k < std::size(kValues); ++k) {
    std::string text = std::string(kValues[k]) + ",";
    text.resize(kMaxEntryCharacters, '0');
    texts.push_back(text);
    store.SetText(static_cast<int>(k) / 4 + 1, static_cast<int>(k) % 4 + 1, text);
  }
  const SolveOutcome answer = CramerSolver().Solve(store);
  ASSERT_EQ(answer.verdict, Verdict::kUnique);
  const std::string copied = SystemText(store) + "\n" + AnswerText(answer);
  const PastedSystem pasted = ReadSystem(copied, 3);
  ASSERT_TRUE(pasted.Accepted()) << pasted.refusal_text;
  EXPECT_EQ(pasted.entries[0], texts[0]);
  EXPECT_EQ(pasted.entries[1], texts[1]);
  EXPECT_EQ(pasted.entries[11], texts[11]);
}

INSTANTIATE_TEST_SUITE_P(Cases, SystemRoundTripTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace solver
