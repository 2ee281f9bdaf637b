/*
 * Checks the text a user copies out of the program and what happens when it is pasted back.
 * SystemText turns a store into one line per equation, AnswerText turns an outcome into the lines
 * of the answer, and ReadSystem takes the text of a system in again. The tables pair inputs with
 * whole expected strings, so a changed blank, sign or line break fails a case. The last test joins
 * writer and reader: text made from entries that are no numbers must be refused at a known place.
 */
#include "core/text/write/system_writer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/solver/coefficient_store.h"
#include "core/text/read/system_reader.h"
#include "core/text/write/answer_text.h"

namespace solver {
namespace {

// A coefficient of 1 or -1 leaves only its sign and unknown, even typed as 1,0 or -1e0, while a
// constant keeps its typed text. Zero coefficients drop out, 1e-400 among them since it is 0 as a
// double, but a row of zeros keeps 0x so that the line has a left side. A negative zero stays.
TEST(SystemTextTest, WritesEachEquationAsAPersonWould) {
  const struct {
    const char* name;
    int n;
    // Row by row, each row's constant last; entries beyond the end of a shorter list count as
    // unset, which is how the empty list gives two lines of 0x = 0.
    EntryTexts entries;  // std::nullopt for an unset entry
    // A ? follows a text such as "- 1" where the line would otherwise read as numbers; beside
    // "+-1", which already spoils its line, the same text stays unmarked.
    const char* text;
  } kCases[] = {
      {"SignsBecomeOperators",
       3,
       {"2", "-1", "1", "3", "1", "2", "-1", "2,5", "0", "-2,5", "+3", "\u22124"},
       "2x - y + z = 3\nx + 2y - z = 2,5\n-2,5y + 3z = \u22124\n"},
      {"MinusSignBecomesAnOperator",
       2,
       {"\u22124", "\u22121", "+1", "1", "\u22122,5", "-3"},
       "-4x - y = +1\nx - 2,5y = -3\n"},
      {"NothingEntered", 2, {}, "0x = 0\n0x = 0\n"},
      {"ZerosLeftOut",
       3,
       {"0", "+0", "0,0e7", "0", "0", "1e-400", "1", std::nullopt, std::nullopt, std::nullopt, "2",
        "0,0"},
       "0x = 0\nz = 0\n2z = 0,0\n"},
      {"NegativeZeroKept", 2, {"-0", "0", "-0", "0", "\u22120,0", "0"}, "-0x = -0\n-0,0y = 0\n"},
      {"TextsAsTypedWithBlanksTrimmed",
       2,
       {" 1,50 ", "\t1e3", "\u00A02.5\u00A0", "1,0", " -1e0 ", "007"},
       "1,50x + 1e3y = 2.5\nx - y = 007\n"},
      {"NoNumbersShownAsTheyStand",
       2,
       {"abc", "", "1 000", " ", "1e400", ""},
       "abc\u00B7x + ?\u00B7y = 1 000\n?\u00B7x + 1e400\u00B7y = ?\n"},
      {"SignsOfNoNumbersBecomeOperators",
       3,
       {"-abc", "+1e400", "\u2212", "1", "- 1", "+-1", "\u2212x", "1", "1", "1", "1", "-inf"},
       "-abc\u00B7x + 1e400\u00B7y + \u2212\u00B7z = 1\n- 1\u00B7x + +-1\u00B7y - x\u00B7z = 1\n"
       "x + y + z = -inf\n"},
      {"NoNumbersThatWouldReadAsNumbersMarked",
       2,
       {"- 1", "1", "- 3", "2y + 3", std::nullopt, "1"},
       "- 1?\u00B7x + y = - 3?\n2y + 3?\u00B7x = 1\n"},
      {"LineBreaksOfAWordKeepTheLine",
       2,
       {"a\nb", "1", "2\r\n", "1", "1", "1"},
       "a b\u00B7x + y = 2  \nx + y = 1\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SystemText(CoefficientStore::FromTexts(c.n, c.entries)), c.text);
  }
}

TEST(AnswerTextTest, WritesWhatTheWindowShows) {
  SolveOutcome three;
  three.verdict = Verdict::kUnique;
  three.x = 8.0f / 7.0f;
  three.y = -2.5f;
  // A zero value still gets its line, z = 0; the outcome with two unknowns never sets z and gets
  // no such line.
  three.z = 0.0f;
  SolveOutcome two;
  two.verdict = Verdict::kUnique;
  two.x = 1e-5f;
  two.y = 134217728.0f;
  SolveOutcome infinite;
  infinite.verdict = Verdict::kInfinite;
  SolveOutcome none;
  none.verdict = Verdict::kInconsistent;
  // This value must not reach the text: without a single solution the verdict's sentence stands
  // alone.
  none.Dz = 1.0f;
  const struct {
    const char* name;
    SolveOutcome outcome;
    const char* text;
  } kCases[] = {
      {"ThreeUnknowns", three, "x = 1,1428572\ny = -2,5\nz = 0\n"},
      {"TwoUnknowns", two, "x = 1e-05\ny = 134217728\n"},
      {"InfinitelyMany", infinite, "Системата има безброй решения!\n"},
      {"NoSolution", none, "Системата няма решение!\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(AnswerText(c.outcome), c.text);
  }
}

// A copied system with a word in it, pasted back, is refused by that word, where it stands.
TEST(SystemTextTest, PastedBackRefusesWhatIsNoNumber) {
  using enum RefusalKind;
  const struct {
    const char* name;
    EntryTexts entries;
    RefusalKind kind;
    // Line and column come first, both counted from 1 and in characters, not bytes: in "x + abc·y
    // = 1" the word is at column 5, and after a bullet of three bytes 715 is at column 2.
    TextPlace place;
    // A sign written as an operator is joined to what follows it: "x - 1e400·y" is refused at
    // column 5, where the digits start, yet found is "-1e400".
    const char* found;
  } kCases[] = {
      {"Word", {"1", "abc", "1", "1", "1", "1"}, kNotANumber, {1, 5, 0}, "abc"},
      {"CancelledPrompt", {"1", "1", "1", "", "1", "1"}, kNotANumber, {2, 1, 0}, "?"},
      {"TwoSeparators", {"1,2,3", "1", "1", "1", "1", "1"}, kNotANumber, {1, 1, 0}, "1,2,3"},
      {"BeyondTheRange", {"1", "1", "1", "1", "-1e400", "1"}, kNumberTooLarge, {2, 5, 0}, "-1e400"},
      {"WordWithASign", {"1", "\u2212abc", "1", "1", "1", "1"}, kNotANumber, {1, 5, 0}, "-abc"},
      {"CancelledConstant", {"1", "1", "", "1", "1", "1"}, kForeignUnknown, {1, 9, 0}, "?"},
      {"SignApartFromItsNumber", {"- 1", "1", "1", "1", "1", "1"}, kNotANumber, {1, 3, 0}, "-1?"},
      {"ConstantWithASignApart",
       {"1", "1", "1", "1", "1", "- 3"},
       kForeignUnknown,
       {2, 12, 0},
       "?"},
      {"TermsForACoefficient", {"1", "1", "1", "2y + 3", "0", "1"}, kNotANumber, {2, 6, 0}, "3?"},
      {"WordForAConstant", {"1", "1", "1", "1", "1", "inf"}, kForeignUnknown, {2, 9, 0}, "inf"},
      {"LineBreakOfAnotherKind", {"1", "\v2", "1", "1", "1", "1"}, kNotANumber, {1, 6, 0}, "2?"},
      // A bullet before a line is left out where a whole text is read: the line alone would not
      // read, but the text would, as 715x + y = 1.
      {"BulletBeforeANumber",
       {"\u2023715", "1", "1", "1", "1", "1"},
       kNotANumber,
       {1, 2, 0},
       "715?"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::string text = SystemText(CoefficientStore::FromTexts(2, c.entries));
    const PastedSystem system = ReadSystem(text, 2);
    // Must stop the case here, because the lines below dereference the refusal, which an accepted
    // system does not have.
    ASSERT_FALSE(system.Accepted()) << text;
    EXPECT_EQ(system.refusal->kind, c.kind) << text << system.refusal_text;
    EXPECT_EQ(system.refusal->place, c.place) << text << system.refusal_text;
    EXPECT_EQ(system.refusal->found, c.found) << text;
  }
}

}  // namespace
}  // namespace solver
