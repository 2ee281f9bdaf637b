#include "core/text/read/system_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace solver {
namespace {

using Entries = std::vector<std::string>;

// The text followed by spaces up to `size` bytes.
std::string Padded(std::string text, std::size_t size) {
  // Resizing counts bytes, which equals characters only while the text is ASCII, as it is in the
  // rows that use this. "1 2 3 4 5 6" is 11 bytes, so at a limit of 131072 it gains 131061 spaces.
  // The trailing spaces must add no cells, which leaves the length as the one thing that can get
  // the row refused. A size below the text's own length would cut the text instead of padding it.
  text.resize(size, ' ');
  return text;
}

// The text followed by the blank up to `size` characters.
std::string PaddedWith(std::string text, const std::string& blank, std::size_t size) {
  // The count starts from text.size(), so the text itself must be ASCII, while the blank may take
  // several bytes and still counts as one character. With a no-break space and a limit of 131072
  // characters the result is 11 + 2 * 131061 = 262133 bytes: a reader that measured bytes would
  // refuse it, one that measures characters accepts it. Unlike Padded, this leaves a text that is
  // already long enough as it is.
  for (std::size_t characters = text.size(); characters < size; ++characters) text += blank;
  return text;
}

// Builds long runs whose length in characters and in bytes can differ. 100'000 copies of U+FFFD
// are 300'000 bytes yet stay below the limit of 131072 characters, so that row has to fail on its
// first cell and not for its length. Runs of digits serve the sums: 1 + 0,1…1 with 10'001 ones
// needs 10'003 characters, just over the 10000 allowed for an entry. Zero copies give an empty
// string.
std::string Repeated(const std::string& piece, std::size_t times) {
  std::string text;
  for (std::size_t k = 0; k < times; ++k) text += piece;
  return text;
}

// The text in UTF-16 (`width` 2) or UTF-32 (4), each code unit in the byte order asked for.
template <typename Text>
std::string Wide(const Text& text, std::size_t width, bool big_endian) {
  std::string bytes;
  for (const auto unit : std::basic_string_view(text)) {
    for (std::size_t k = 0; k < width; ++k) {
      const std::size_t shift = 8 * (big_endian ? width - 1 - k : k);
      bytes += static_cast<char>((static_cast<std::uint32_t>(unit) >> shift) & 0xFF);
    }
  }
  return bytes;
}

// A number of `size` characters: "2," and zeros.
std::string LongNumber(std::size_t size) { return "2," + std::string(size - 2, '0'); }

// One text that has to be read, with the system it has to give. The rows are plain aggregates, so
// the order of the fields is the order of the values in the table.
struct AcceptedCase {
  const char* name;
  // Unknowns and equations alike, so a row expects n * (n + 1) entries: 6 for two unknowns, 12 for
  // three. It is passed to ReadSystem beside the text and is not worked out from it.
  int n;
  // Held as a std::string because some rows are computed, such as those padded up to the limit.
  std::string text;
  Entries entries;
};

// Each number's text is kept as it stood, so that the window shows what was pasted.
const AcceptedCase kAccepted[] = {
    // The numbers form.
    {"SpreadsheetCellsWithTabs",
     3,
     "2\t-1\t1\t3\r\n1\t1\t1\t6\r\n0,5\t2\t-1\t2,5\r\n",
     {"2", "-1", "1", "3", "1", "1", "1", "6", "0,5", "2", "-1", "2,5"}},
    {"LinePerEquation", 2, "2 3 8\n1 -1 -1", {"2", "3", "8", "1", "-1", "-1"}},
    {"SemicolonsAndDecimalPoints",
     2,
     "1.5;2;3;4.25;\u22125;6",
     {"1.5", "2", "3", "4.25", "\u22125", "6"}},
    {"CommasAreDecimalSeparators",
     2,
     "1,5 2,25 3, ,5 0,0 -1,0",
     {"1,5", "2,25", "3,", ",5", "0,0", "-1,0"}},
    {"OneLineWithEveryBlank",
     3,
     "1\u00A02 3\t4  5 \t6 7;8; 9 ;10\n11\r12",
     {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}},
    {"CarriageReturnsOnly", 2, "1 2 3\r4 5 6\r", {"1", "2", "3", "4", "5", "6"}},
    {"SignsAndExponentsAsTyped",
     2,
     "1e3 +2 -0 1,5e-3 2E+2 1e\u22121",
     {"1e3", "+2", "-0", "1,5e-3", "2E+2", "1e\u22121"}},
    {"NumbersAtTheLimit",
     2,
     Padded("1 2 3 4 5 6", kMaxPastedCharacters),
     {"1", "2", "3", "4", "5", "6"}},
    // The limit counts characters, not their bytes: a no-break space is two.
    {"NumbersAtTheLimitInTwoByteBlanks",
     2,
     PaddedWith("1 2 3 4 5 6", "\u00A0", kMaxPastedCharacters),
     {"1", "2", "3", "4", "5", "6"}},
    {"NumberAsLongAsAPromptTakes",
     2,
     "1 2 3 4 5 " + LongNumber(kMaxEntryCharacters),
     {"1", "2", "3", "4", "5", LongNumber(kMaxEntryCharacters)}},

    // The equations form.
    {"EquationsThree",
     3,
     "2x - y + z = 3\nx + 2\u00B7y \u2212 z = 2,5\n- 2,5y + 3 * z = \u22124",
     {"2", "-1", "1", "3", "1", "2", "-1", "2,5", "0", "-2,5", "3", "\u22124"}},
    {"EquationsTwoWithoutBlanks", 2, "2,5x+y=1\n3x-4.5y=0", {"2,5", "1", "1", "3", "-4.5", "0"}},
    {"CyrillicAndUpperCaseUnknowns",
     3,
     "2\u0445 + \u0443 = 1\n\u0425 - \u0423 + Z = 2\nX + Y + z = 3",
     {"2", "1", "0", "1", "1", "-1", "1", "2", "1", "1", "1", "3"}},
    {"AnyOrderAndMissingUnknowns",
     3,
     "z + 2y = 1\n3x = 2\ny - x = 0",
     {"0", "2", "1", "1", "3", "0", "0", "2", "-1", "1", "0", "0"}},
    {"BareUnknownsWithSigns", 2, "+x - y = 0\n\u2212y = 1", {"1", "-1", "0", "0", "-1", "1"}},
    {"ExponentBeforeTheUnknown",
     2,
     "1e5x + 2E-3y = 1e+2\n\u22124x \u2212 1,5e\u22122y = \u2212 3",
     {"1e5", "2E-3", "1e+2", "-4", "-1,5e\u22122", "\u22123"}},
    {"SignsOfTheRightSideKept", 2, "x = +3\ny = -0", {"1", "0", "+3", "0", "1", "-0"}},
    {"NegativeZeroCoefficient", 2, "-0x + y = 1\nx - 0y = 2", {"-0", "1", "1", "1", "-0", "2"}},
    {"BlanksBetweenEveryPart",
     2,
     "  -  2,5  *  x  +\ty  =  -  1  \n\u00A0x\u00A0=\u00A00\u00A0",
     {"-2,5", "1", "-1", "1", "0", "0"}},
    {"BlankLinesBeforeBetweenAfter",
     2,
     "\n  \r\n x + y = 1\n\t\n\u00A0\nx - y = 3\n\n",
     {"1", "1", "1", "1", "-1", "3"}},
    {"EquationsAtTheLimit",
     3,
     Padded("x = 1\ny = 2\nz = 3\n", kMaxPastedCharacters),
     {"1", "0", "0", "1", "0", "1", "0", "2", "0", "0", "1", "3"}},
    {"CoefficientAsLongAsAPromptTakes",
     2,
     LongNumber(kMaxEntryCharacters) + "x = 1\ny = 2",
     {LongNumber(kMaxEntryCharacters), "0", "1", "0", "1", "2"}},
    // What copying writes: the answer on screen after a blank line is left for the next solve.
    {"CopiedWithItsUnknowns",
     2,
     "2x + 3y = 8\nx - y = -1\n\nx = 1\ny = 2\n",
     {"2", "3", "8", "1", "-1", "-1"}},
    {"CopiedWithItsVerdict",
     2,
     "x + y = 1\nx + y = 2\n\nСистемата няма решение!\n",
     {"1", "1", "1", "1", "1", "2"}},
    {"CopiedWithExactValues",
     2,
     "3x = 1\n3y = 2\n\nx = 0,33333334 (точно 1/3)\ny = 0,6666667 (точно 2/3)\n",
     {"3", "0", "1", "0", "3", "2"}},
    {"CopiedWithTheExactVerdictBeside",
     2,
     "0,1x + 0,2y = 0,3\n0,3x + 0,6y = 0,9\n\nСистемата няма решение!\n"
     "Точно: системата има безброй решения.\n",
     {"0,1", "0,2", "0,3", "0,3", "0,6", "0,9"}},
    {"CopiedWithoutAnExactAnswer",
     2,
     "x + y = 1\nx - y = 0\n\nx = 1 (точно: системата няма решение)\ny = 2 (точно: системата "
     "няма решение)\n",
     {"1", "1", "1", "1", "-1", "0"}},

    // Cells from a spreadsheet: empty cells, digit grouping and headers.
    {"EmptyCellBetweenOthersIsZero", 2, "1\t\t3\r\n4\t5\t6", {"1", "0", "3", "4", "5", "6"}},
    {"EmptyCellsBeforeAndBetween", 2, ";2;3\n4;;6;\n", {"0", "2", "3", "4", "0", "6"}},
    {"EmptyCellsAtTheEndAreNoCells",
     2,
     "1\t2\t3\t\t\t\n4\t5\t6\t\n\t\t\t\n",
     {"1", "2", "3", "4", "5", "6"}},
    {"DigitGroupingInACell",
     2,
     "1 000\t-12\u00A0345\t2\u202F500,5\n1\t0\t1 000 000",
     {"1000", "-12345", "2500,5", "1", "0", "1000000"}},
    {"NumbersApartInACellAreThoseNumbers", 2, "1 2\t3\n4 5 6", {"1", "2", "3", "4", "5", "6"}},
    // Groups after the first have three digits, so the first has at most three.
    {"ThousandAndZerosApartAreTwoNumbers",
     2,
     "1000 000;2\n3;4;5",
     {"1000", "000", "2", "3", "4", "5"}},
    {"HeaderRowLeftOut",
     3,
     "x\ty\tz\tсв. член\n2\t-1\t1\t3\n1\t1\t1\t6\n0,5\t2\t-1\t2,5\n",
     {"2", "-1", "1", "3", "1", "1", "1", "6", "0,5", "2", "-1", "2,5"}},
    {"HeaderRowAndColumnLeftOut",
     2,
     "\tx\ty\tb\nур. 1\t2\t3\t8\nур. 2\t1\t\t-1\n",
     {"2", "3", "8", "1", "0", "-1"}},
    {"TwoHeaderRowsLeftOut",
     2,
     "Коефициенти\nx;y;св. член\n2;3;8\n1;-1;-1",
     {"2", "3", "8", "1", "-1", "-1"}},
    {"HeaderRowOfBlankSeparatedWords",
     2,
     "x y b\n2 3 8\n1 -1 -1",
     {"2", "3", "8", "1", "-1", "-1"}},
    {"NumberingColumnLeftOut", 2, "1)\t2\t3\t8\n2)\t1\t-1\t-1", {"2", "3", "8", "1", "-1", "-1"}},
    {"NumberingColumnWithPointsLeftOut",
     2,
     "1.;2;3;8\n2.;1;-1;-1",
     {"2", "3", "8", "1", "-1", "-1"}},
    {"FractionsAmongTheCells",
     2,
     "1/2\t3/4\t-1,5/2\n1 2/3 4",
     {"1/2", "3/4", "-1,5/2", "1", "2/3", "4"}},
    {"InvisibleMarksAndDashesInCells",
     2,
     "\uFEFF1\t\u200B2\t\u20133\n4\t5\u00AD\t\uFF0D6",
     {"1", "2", "-3", "4", "5", "-6"}},

    // Equations as they are written: unknowns and numbers on either side, in any order, more than
    // once; what was moved or combined is stored as its exact value.
    {"UnknownsOnBothSides", 2, "x = 2y + 1\nx + y = 4", {"1", "-2", "1", "1", "1", "4"}},
    {"NumbersOnEitherSide",
     3,
     "3 = x + y\n2x + 3y \u2212 z \u2212 5 = 0\nz = 1",
     {"1", "1", "0", "3", "2", "3", "-1", "5", "0", "0", "1", "1"}},
    {"UnknownMoreThanOnce", 2, "x + x + y = 2\ny - 3y = 1", {"2", "1", "2", "0", "-2", "1"}},
    {"UnknownAndNumberOnTheRight", 2, "x = 1\nx = 3y", {"1", "0", "1", "1", "-3", "0"}},
    {"SumOnTheRight", 2, "x + y = 3 + 4\nx = 1", {"1", "1", "7", "1", "0", "1"}},
    {"NumberOnTheLeft", 2, "2x + 3 = 5\ny = 1", {"2", "0", "2", "0", "1", "1"}},
    {"UnknownTwiceInCyrillic", 2, "x + y - \u0445 = 1\nx = 1", {"0", "1", "1", "1", "0", "1"}},
    {"CombinedDecimalsStayDecimals",
     2,
     "0,1x + 0,2x = 0,3\ny = 1,50 - 1",
     {"0,3", "0", "0,3", "0", "1", "0,5"}},
    {"CombinedFractionsAreFractions",
     2,
     "x/3 + x/6 = 1\nx/3 + y = 1",
     {"0,5", "0", "1", "1/3", "1", "1"}},
    // A sum whose fraction has more digits than a double holds is stored with its parts shifted
    // by a power of ten, as the number it is.
    {"CombinedFractionOfManyDigits",
     2,
     "x = 1\ny/3 + 0," + Repeated("1", 400) + "y = 1",
     {"1", "0", "1", "0", "1" + Repeated("3", 400) + "e-101/3e299", "1"}},
    {"MovedSubnormalFraction",
     2,
     "x + 7e-323/3 = 2\ny = 1",
     {"1", "0", "5" + Repeated("9", 322) + "3e-24/3e299", "0", "1", "1"}},
    // The round-trip fuzz target wrote this of an entry 422.0000008968583024613020/1063722019e-309:
    // its terms, summed, made a fraction of more digits than a double holds.
    {"FuzzedFormsOfAFractionOfManyDigits",
     3,
     "\uFEFF0\u3000\u22C5 y +\u3000\uFEFF0\u00B7\u2007z \u00AD= \uFE63 "
     "\u200E1\u3000\u00D7\u3000X\u00A0+\t"
     "\u200B3\n(2) +3\u202F\u22C5\u2009\u0445\u00A0\uFF0B  \u20602\u202F\u0423 = "
     "\u2012\t\u200B3\u00A0z"
     "\u00A0\u2013 \u200B1\n\u00AD0\t\u00D7z "
     "\uFF0D\t\u200D422.0000008968583024613020/1063722019e-309 = "
     "\u200Dy/1 \uFF0D\u2007\u200B2,5 *\u2007X\u00A0\uFE63\u2007\u200B2,5\u00A0\u00D7\u2007X\n",
     {"1", "0", "0", "3", "3", "2", "3", "-1", "5", "-1", "0",
      "422000000896858302461302e276/1063722019e-12"}},
    {"MovedNegativeZero", 2, "-0x + y = 1\ny = -0x", {"-0", "1", "1", "0", "1", "0"}},
    {"EveryUnknownOnTheRightReadsMirrored",
     2,
     "5 = 2x - y\n-1 = -x",
     {"2", "-1", "5", "-1", "0", "-1"}},

    // Coefficients: fractions, multiplication signs, an unknown over a number.
    {"FractionsBeforeTheUnknown",
     2,
     "1/2 x + y = 3\n2/3y - 1/4x = 1/5",
     {"1/2", "1", "3", "-1/4", "2/3", "1/5"}},
    {"UnknownOverANumber",
     2,
     "x/2 + y = 3\n3x/4 - y / 3 = 2",
     {"0,5", "1", "3", "0,75", "-1/3", "2"}},
    {"FractionsAsTheWriterWritesThem",
     2,
     "1 / 2x - 1/2y = 3 / 4\n7572324554347/0912461317493580281734466552734375e-308x = 1",
     {"1 / 2", "-1/2", "3 / 4", "7572324554347/0912461317493580281734466552734375e-308", "0", "1"}},
    {"EveryMultiplicationSign",
     3,
     "2\u00D7x + 3\u00B7y + 4*z = 1\n2\u22C5x + 3\u2219y + 4\u2217z = 2\n2 \u00D7 x = 3",
     {"2", "3", "4", "1", "2", "3", "4", "2", "2", "0", "0", "3"}},
    {"FractionSlashes",
     2,
     "1\u20442x + 3\u22154y = 1\nx = 1\uFF0F2",
     {"1/2", "3/4", "1", "1", "0", "1/2"}},

    // Characters read by what they look like.
    {"EveryDash",
     3,
     "x \u2013 y \u2014 z = \u20131\nx \u2012 y \u2010 z = \u20112\nx \u2015 y \uFE63 z = \uFF0D3 "
     "\uFE58 1",
     {"1", "-1", "-1", "-1", "1", "-1", "-1", "-2", "1", "-1", "-1", "-4"}},
    {"FullWidthPlusAndEquals",
     2,
     "x \uFF0B y \uFF1D 3\nx \uFE62 2y \uFE66 4",
     {"1", "1", "3", "1", "2", "4"}},
    {"EveryBlank",
     2,
     "2\u2009x\u2007+\u202Fy\u3000=\u20023\nx\u2003\u2002-\u205Fy\u1680=\u200A1",
     {"2", "1", "3", "1", "-1", "1"}},
    {"InvisibleMarks",
     2,
     "\uFEFFx\u200B + y\u200C = 3\u200D\n\u200Ex\u200F - \u2060y\u00AD = \u20681\u2069\u202A\u202C",
     {"1", "1", "3", "1", "-1", "1"}},
    {"InvisibleMarkInsideANumber",
     2,
     "1\u200B0x = 2\u00AD5\ny = 1",
     {"10", "0", "25", "0", "1", "1"}},
    {"CyrillicLookAlikesInEitherCase",
     2,
     "2\u0445 + \u0443 = 1\n\u0425 - \u0423 = 2",
     {"2", "1", "1", "1", "-1", "2"}},
    {"NumberingsBeforeTheEquation",
     3,
     "1) 2x + y = 3\n2. x - y = 0\n(3) z = 1",
     {"2", "1", "0", "3", "1", "-1", "0", "0", "0", "0", "1", "1"}},
    {"LetterNumberings",
     3,
     "\u0430) x - y = 0\n(\u0431) y = 2\nb) z = 1",
     {"1", "-1", "0", "0", "0", "1", "0", "2", "0", "0", "1", "1"}},
    {"NumberingAfterTheEquation",
     2,
     "x + y = 3   (1)\nx - y = 1 (2)",
     {"1", "1", "3", "1", "-1", "1"}},
    {"BraceOpeningASystem", 2, "{ x + y = 2\n  x - y = 0", {"1", "1", "2", "1", "-1", "0"}},
    {"BracePiecesAndBars",
     3,
     "\u23A7 x = 1\n\u23A8 y = 2\n\u23A9 z = 3",
     {"1", "0", "0", "1", "0", "1", "0", "2", "0", "0", "1", "3"}},
    {"BarsBeforeNumberings", 2, "| 1) x = 1\n| 2) y = 2", {"1", "0", "1", "0", "1", "2"}},
    {"PointAfterANumberIsADecimal",
     2,
     "1.x + 2.y = 3\n1.5x = 1",
     {"1.", "2.", "3", "1.5", "0", "1"}},
    // A number with a point and a blank is a numbering only where what follows does not make it a
    // term: a plus set apart, a slash or a times sign after it makes it the number it is; a minus
    // may open the numbered equation's first term.
    {"NumberWithAPointBeforeAPlus",
     2,
     "15. + x + 9y = -x - 9y\nx = 1",
     {"2", "18", "-15", "1", "0", "1"}},
    {"NumberWithAPointOverANumber",
     2,
     "5. / 7x + y = 1\nx = 1",
     {"5. / 7", "1", "1", "1", "0", "1"}},
    {"NumberWithAPointTimesAnUnknown",
     2,
     "2. \u00B7 x + y = 1\nx = 1",
     {"2.", "1", "1", "1", "0", "1"}},
    {"NumberingBeforeASignedTerm",
     2,
     "1. -x + y = 1\n2. \u2013 x = +1",
     {"-1", "1", "1", "-1", "0", "+1"}},
    {"TitleBeforeTheEquations",
     2,
     "Решете системата:\n\n2x + 3y = 8\nx - y = -1",
     {"2", "3", "8", "1", "-1", "-1"}},
    {"OtherLineBreaks", 2, "x = 1\u2028y = 2\u2029", {"1", "0", "1", "0", "1", "2"}},
};

TEST(ReadSystemTest, ReadsEveryFormAsItWasMeant) {
  for (const auto& c : kAccepted) {
    SCOPED_TRACE(c.name);
    const PastedSystem system = ReadSystem(c.text, c.n);
    EXPECT_TRUE(system.Accepted()) << system.refusal_text;
    EXPECT_EQ(system.entries, c.entries);
  }
}

// One text that has to be refused, with the reason expected for it. The reason is compared as
// data, apart from its wording, so a sentence can be reworded without touching these rows.
struct RefusedCase {
  const char* name;
  // Decides more than the expected count: z is an unknown when n is 3 and a foreign letter when n
  // is 2, so the same line can be accepted under one and refused under the other.
  int n;
  // UTF-16 rows hold null bytes, so they are built with an explicit length of 8. A string made
  // from the bare literal would end at its first null and lose the rest of the row.
  std::string text;
  // A text may have several faults, and the row fixes which one is reported. "1 2 a" for three
  // unknowns is both too short and not all numbers, and the word wins, since it is found while the
  // cells are read and before they are counted. Likewise a title among too many lines is reported
  // as a line without an equals sign, not as a surplus equation.
  RefusalKind kind;
  // Counted from 1, with 0 where a part does not apply. In equations the second number is a
  // character and the cell is 0: in "x + y/0 = 1" the y is at {1, 5, 0}, and invisible marks count
  // as characters. A refusal of a whole line is {line, 0, 0}. Among plain numbers the second
  // number is the cell's position in its line and the third its number in the text: 5/0 in the
  // second row of three is {2, 2, 5}. A header column counts in the second but not in the third.
  // An empty place goes with refusals of the text as a whole.
  TextPlace place;  // line, column (a character), cell
  // Left empty, it means that the row does not check the quote, not that nothing was quoted. The
  // quote can hold more than the place points at: in "x - abc * y = 1" the place is that of the a,
  // at character 5, while the quote is "-abc", with the sign joined to the word and the blank
  // dropped.
  std::string found = "";
};

using enum RefusalKind;

// clang-format off
const RefusedCase kRefused[] = {
    {"EmptyText", 3, "", kEmpty, {}},
    // Read as UTF-8, UTF-16 is a line of nulls: it is refused for what it is.
    {"Utf16LittleEndian", 2, std::string("\xFF\xFE" "1\0 \0" "2\0", 8), kUtf16, {}},
    {"Utf16BigEndian", 2, std::string("\xFE\xFF\0" "x\0=\0" "1", 8), kUtf16, {}},
    // Without a byte order mark, by the zero bytes of its ASCII characters, which UTF-8 has not.
    {"Utf16WithoutAMark", 2, Wide(u"x + y = 1\nx - y = 2", 2, false), kUtf16, {}},
    {"Utf16BigEndianWithoutAMark", 2, Wide(u"x = 1\ny = 2", 2, true), kUtf16, {}},
    {"Utf16OfCyrillicWithoutAMark", 2, Wide(u"2\u0445 + \u0443 = 1", 2, false), kUtf16, {}},
    {"Utf32LittleEndian", 2, Wide(U"\uFEFFx = 1\ny = 2", 4, false), kUtf32, {}},
    {"Utf32BigEndian", 2, Wide(U"\uFEFF1 2 3 4 5 6", 4, true), kUtf32, {}},
    {"Utf32WithoutAMark", 2, Wide(U"x = 1\ny = 2", 4, false), kUtf32, {}},
    {"Utf32BigEndianWithoutAMark", 2, Wide(U"1 2 3\n4 5 6", 4, true), kUtf32, {}},
    {"BlanksAndLineBreaksOnly", 2, " \t\r\n\u00A0\n\u2009\u200B", kEmpty, {}},
    {"OneByteBeyondTheLimit", 2, Padded("1 2 3 4 5 6", kMaxPastedCharacters + 1), kTooLong, {}},
    {"OneTwoByteBlankBeyondTheLimit", 2,
     PaddedWith("1 2 3 4 5 6", "\u00A0", kMaxPastedCharacters + 1), kTooLong, {}},
    // What was given is measured: bytes that are no UTF-8, as they were or as the U+FFFD (three
    // bytes) that a runtime made of them, count one each.
    {"InvalidBytesCountAsGiven", 2, Repeated("\xFF", 100'000), kNotANumber, {1, 1, 1}},
    {"ReplacementCharactersCountOneEach", 2, Repeated("\uFFFD", 100'000), kNotANumber,
     {1, 1, 1}},
    // No entry is longer than its prompt takes, so that it can be changed there and whatever
    // copying writes pastes back.
    {"NumberLongerThanAPromptTakes", 2, "1 2 3 4 5 " + LongNumber(kMaxEntryCharacters + 1),
     kEntryTooLong, {1, 6, 6}},
    {"CoefficientLongerThanAPromptTakes", 3,
     "x = 1\ny = 2\nz - " + LongNumber(kMaxEntryCharacters + 1) + "y = 3", kEntryTooLong,
     {3, 3, 0}},
    {"CombinedCoefficientLongerThanAPromptTakes", 2,
     "x = 1\ny + 0," + Repeated("1", 10'001) + "y = 1", kEntryTooLong, {2, 1, 0}},

    // Only an answer as copying writes it may follow a system, and only past a blank line.
    {"AnswerWithoutBlankLine", 2, "2x + 3y = 8\nx - y = -1\nx = 1\ny = 2\n", kEquationCount,
     {3, 0, 0}},
    {"AnswerOfAnotherSystemShape", 2, "2x + 3y = 8\nx - y = -1\n\nx = 1\n", kEquationCount,
     {4, 0, 0}},

    // The numbers form: each cell in turn, then the count.
    {"OneNumberShort", 3, "1 2 3 4\n5 6 7 8\n9 10 11", kCellCount, {3, 3, 11}},
    {"TwelveForTwoUnknowns", 2, "1 2 3 4 5 6 7 8 9 10 11 12", kCellCount, {1, 7, 7}},
    {"OneNumber", 2, "5", kCellCount, {1, 1, 1}},
    {"SeparatorsOnly", 2, ";;;", kCellCount, {}},
    {"EmptyCellsCountInTheirPlace", 2, "1\t\t3\n4\t5", kCellCount, {2, 2, 5}},
    {"WordAmongNumbers", 2, "1 2 abc 4 5 6", kNotANumber, {1, 3, 3}, "abc"},
    {"WordBeforeTheCountIsKnown", 3, "1 2 a", kNotANumber, {1, 3, 3}, "a"},
    {"WordBeyondTheCount", 2, "1 2 3\n4 5 6\nРешение: 7", kNotANumber, {3, 1, 7},
     "Решение:"},
    {"TwoDecimalCommas", 2, "1,2,3 4 5 6 7 8", kNotANumber, {1, 1, 1}, "1,2,3"},
    {"NotUtf8AmongNumbers", 2, "1 2 \xFF\xC3 4 5 6", kNotANumber, {1, 3, 3}},
    {"NumberBeyondTheRange", 2, "1 1 1 1 1 -1e400", kNumberTooLarge, {1, 6, 6}, "-1e400"},
    {"FractionOverZero", 2, "1\t2\t3\n4\t5/0\t6", kZeroDenominator, {2, 2, 5}, "5/0"},
    {"WordInACellAfterTheHeader", 2, "x\ty\tb\n1\t2\t3\n4\tпет\t6", kNotANumber,
     {3, 2, 5}, "пет"},
    {"GroupingThatIsNone", 2, "1 00\t2\t3\n4\t5\t6", kCellCount, {2, 3, 7}},
    {"CellPlacesCountTheHeaderColumn", 2, "\tx\ty\tb\nа\t1\t2\t3\nб\t4\t?\t6",
     kNotANumber, {3, 3, 5}, "?"},

    // The equations form: the count of lines, then each line in turn.
    {"LineThatIsNoEquationAmongTooMany", 2, "Задача 5.\n2x + y = 3\nx - y = 0", kNoEquals,
     {1, 0, 0}, "Задача 5."},
    {"ThreeEquationsForTwo", 2, "x + y = 1\nx - y = 2\n\nx + 2y = 3", kEquationCount, {4, 0, 0}},
    {"OneEquationForThree", 3, "\nx + y + z = 1\n", kEquationCount, {2, 0, 0}},
    {"LineWithoutEquals", 2, "x + y = 1\n\nx - y 2", kNoEquals, {3, 0, 0}, "x - y 2"},
    {"LinesCountedAcrossEveryLineBreak", 3, "x = 1\r\ny = 2\r\rz 3\n", kNoEquals, {4, 0, 0}},
    {"UnknownWithoutEqualsMakesEquations", 2, "x + y\nx - y", kNoEquals, {1, 0, 0}},
    {"CyrillicUnknownWithoutEqualsMakesEquations", 2, "\u0445 + \u0443\n\u0445 - \u0443",
     kNoEquals, {1, 0, 0}},
    {"TwoEquals", 2, "x = y = 1\nx = 2", kManyEquals, {1, 7, 0}},
    {"EmptyLeftSide", 2, " = 3\nx = 1", kEmptyLeftSide, {1, 2, 0}},
    {"EmptyRightSide", 2, "x = 1\nx + y = \t", kEmptyRightSide, {2, 7, 0}},
    {"NoUnknownInTheLine", 2, "x = 1\n3 = 3", kNoUnknown, {2, 0, 0}, "3 = 3"},
    {"TwoDecimalCommasInACoefficient", 2, "2,5,3x + y = 1\nx = 1", kNotANumber, {1, 1, 0},
     "2,5,3"},
    {"ExponentWithADecimalComma", 2, "1e5,5x + y = 1\nx = 1", kNotANumber, {1, 1, 0}, "1e5,5"},
    {"ExponentWithoutDigits", 2, "2ex + y = 1\nx = 1", kNotANumber, {1, 1, 0}, "2e"},
    {"WordForACoefficient", 2, "x + abc\u00B7y = 1\nx = 1", kNotANumber, {1, 5, 0}, "abc"},
    {"DigitsAndLettersForACoefficient", 2, "2a * x = 1\nx = 1", kNotANumber, {1, 1, 0}, "2a"},
    {"WordQuotedWithItsSign", 2, "x - abc * y = 1\nx = 1", kNotANumber, {1, 5, 0}, "-abc"},
    {"TwoDecimalCommasOnTheRight", 2, "x = 2,5,3\nx = 1", kNotANumber, {1, 5, 0}, "2,5,3"},
    {"CoefficientBeyondTheRange", 2, "1e400x + y = 1\nx = 1", kNumberTooLarge, {1, 1, 0},
     "1e400"},
    {"CoefficientQuotedWithItsSign", 2, "x \u2212 1e400y = 1\nx = 1", kNumberTooLarge,
     {1, 5, 0}, "\u22121e400"},
    {"DashQuotedAsAMinus", 2, "x \u2013 1e400y = 1\nx = 1", kNumberTooLarge, {1, 5, 0},
     "-1e400"},
    {"RightSideBeyondTheRange", 2, "x = 1\ny = \u2212 1e400", kNumberTooLarge, {2, 7, 0},
     "\u22121e400"},
    {"SumBeyondTheRange", 2, "1e308x + 1e308x = 1\ny = 1", kSumTooLarge, {1, 1, 0}, "2e308"},
    {"ConstantSumBeyondTheRange", 2, "x = 1e308 + 1e308\ny = 1", kSumTooLarge, {1, 5, 0}, "2e308"},
    {"QuotientBeyondTheRange", 2, "1e300x/1e-10 = 1\ny = 1", kSumTooLarge, {1, 1, 0}, "1e310"},
    {"ZeroDenominator", 2, "1/0x + y = 1\nx = 1", kZeroDenominator, {1, 1, 0}, "1/0"},
    {"UnknownOverZero", 2, "x + y/0 = 1\nx = 1", kZeroDenominator, {1, 5, 0}, "y/0"},
    {"UnknownOverAnUnderflow", 2, "x/1e-400 = 1\nx = 1", kZeroDenominator, {1, 1, 0}},
    {"SlashWithoutNumber", 2, "x/ + y = 1\nx = 1", kSlashWithoutNumber, {1, 2, 0}},
    {"UnknownUnderTheSlash", 2, "2/x = 1\nx = 1", kSlashWithoutNumber, {1, 2, 0}},
    {"SlashOpeningATerm", 2, "x + /2y = 1\nx = 1", kSlashWithoutNumber, {1, 5, 0}},
    {"WordOnTheRight", 2, "x = abc\nx = 1", kForeignUnknown, {1, 5, 0}, "abc"},
    {"OtherLetters", 2, "2a + b = 3\nx = 1", kForeignUnknown, {1, 2, 0}, "a"},
    {"ZForTwoUnknowns", 2, "x = 1\nx + y + z = 1", kForeignUnknown, {2, 9, 0}, "z"},
    {"TwoLettersTogether", 3, "xy = 1\ny = 1\nz = 1", kForeignUnknown, {1, 1, 0}, "xy"},
    {"NotUtf8BeforeAnUnknown", 2, "2\xC3x = 1\nx = 1", kForeignUnknown, {1, 2, 0}, "\xC3x"},
    {"WordAfterAnInvisibleMark", 2, "\u200Bx + \u200Ba = 1\nx = 1", kForeignUnknown,
     {1, 7, 0}, "a"},
    {"SignAloneOnTheRight", 2, "x = -\nx = 1", kSignWithoutTerm, {1, 5, 0}, "-"},
    {"SignWithoutTerm", 2, "x + = 1\ny = 1", kSignWithoutTerm, {1, 3, 0}, "+"},
    {"TwoSigns", 2, "x + -y = 1\ny = 1", kSignWithoutTerm, {1, 3, 0}, "+"},
    {"TimesWithoutNumber", 2, "x - \u00B7y = 1\ny = 1", kTimesWithoutNumber, {1, 5, 0},
     "\u00B7"},
    {"TimesWithoutUnknown", 2, "2 * = 1\ny = 1", kTimesWithoutUnknown, {1, 3, 0}, "2 *"},
    {"TimesBetweenNumbers", 2, "2 * 3 = 1\ny = 1", kTimesWithoutUnknown, {1, 3, 0}, "2 *"},
    {"TwoNumbersInATerm", 2, "2 3x = 1\ny = 1", kMissingOperator, {1, 3, 0}, "3x"},
    {"TermsWithoutOperator", 2, "2x 3y = 1\nx = 1", kMissingOperator, {1, 4, 0}, "3y"},
    {"TimesAfterTheUnknown", 2, "y * 2 = 1\nx = 1", kMissingOperator, {1, 3, 0}, "* 2"},
    // A numbering stands apart from the equation, not right after its last number.
    {"NumberingRightAfterANumber", 2, "x + y = 3(1)\nx - y = 1(2)", kForeignUnknown, {1, 10, 0},
     "(1)"},
    {"NumberingAlone", 2, "1) = 2\nx = 1", kEmptyLeftSide, {1, 4, 0}},
    {"NumberWithAPointAndABlankIsANumbering", 2, "2. = 4\nx = 1", kEmptyLeftSide, {1, 4, 0}},
};
// clang-format on

// The kind and the place of each refusal, and what it quotes where the quote is the point.
TEST(ReadSystemTest, RefusesWithWhereAndWhat) {
  for (const auto& c : kRefused) {
    SCOPED_TRACE(c.name);
    const PastedSystem system = ReadSystem(c.text, c.n);
    ASSERT_FALSE(system.Accepted());
    EXPECT_TRUE(system.entries.empty());
    EXPECT_EQ(system.refusal->kind, c.kind) << system.refusal_text;
    EXPECT_EQ(system.refusal->place, c.place)
        << system.refusal->place.line << ":" << system.refusal->place.column << " cell "
        << system.refusal->place.cell << " " << system.refusal_text;
    if (!c.found.empty()) {
      EXPECT_EQ(system.refusal->found, c.found);
    }
    // Every refusal says that nothing changed, in one message of whole sentences.
    EXPECT_TRUE(system.refusal_text.ends_with(". Коефициентите не са променени."))
        << system.refusal_text;
  }
}

// The words: where, what was found, what was expected, how to fix it, that nothing changed; and
// the source named as the user knows it.
TEST(ReadSystemTest, SaysWhereWhatAndHowToFix) {
  const std::string kUnchanged = " Коефициентите не са променени.";
  const struct {
    const char* name;
    int n;
    std::string text;
    TextSource source;
    std::string refusal;
  } kCases[] = {
      {"CellOfAPaste", 3, "1\t2\t3\t4\n5\tabc\t7\t8", TextSource::Paste(),
       "В поставения текст, в клетка № 6 (ред 2, колона 2): „\u2068abc\u2069“ не е число. "
       "Очаква се число, например 2,5 или -3/4. Поправете клетката и поставете текста отново." +
           kUnchanged},
      {"LineOfTheInput", 3, "x + y + z = 1\n2x - a = 3\nz = 1", TextSource::StandardInput(),
       "Във входа, на ред 2, знак 6: „\u2068a\u2069“ не е нито число, нито неизвестно на "
       "системата. Неизвестните са x, y и z. Поправете члена и опитайте отново. Системата не е "
       "решена."},
      {"LineOfAFile", 2, "x + y = 1\n2x 3y = 1",
       TextSource::File("system.txt", TextSource::Reader::kWindow),
       "Във файла „\u2068system.txt\u2069“, на ред 2, знак 4: след „\u20682x\u2069“ се очаква "
       "„+“, „-“ или „=“, а стои „\u20683y\u2069“. Сложете знак между членовете и отворете "
       "файла отново." +
           kUnchanged},
      // --solve FILE has no coefficients to keep: it ends as standard input does.
      {"LineOfAFileOnTheCommandLine", 2, "x + y = 1\n2x 3y = 1",
       TextSource::File("system.txt", TextSource::Reader::kCommandLine),
       "Във файла „\u2068system.txt\u2069“, на ред 2, знак 4: след „\u20682x\u2069“ се очаква "
       "„+“, „-“ или „=“, а стои „\u20683y\u2069“. Сложете знак между членовете и опитайте "
       "отново. Системата не е решена."},
      {"Utf16File", 2, "\xFF\xFEx\0", TextSource::File("system.txt", TextSource::Reader::kWindow),
       "Файлът „\u2068system.txt\u2069“ е в кодиране UTF-16, а програмата чете текст в UTF-8. "
       "Запишете го в UTF-8 (в текстовия редактор: „Запиши като“, кодиране UTF-8) и отворете "
       "файла отново." +
           kUnchanged},
      {"Utf32File", 2, Wide(U"\uFEFFx = 1", 4, false),
       TextSource::File("system.txt", TextSource::Reader::kWindow),
       "Файлът „\u2068system.txt\u2069“ е в кодиране UTF-32, а програмата чете текст в UTF-8. "
       "Запишете го в UTF-8 (в текстовия редактор: „Запиши като“, кодиране UTF-8) и отворете "
       "файла отново." +
           kUnchanged},
      // A cell is mended whole; in a line, the number or the denominator.
      {"NumberOfALine", 2, "x = 1\n2,5,3y = 1", TextSource::Paste(),
       "В поставения текст, на ред 2, знак 1: „\u20682,5,3\u2069“ не е число. Очаква се число, "
       "например 2,5 или -3/4. Поправете числото и поставете текста отново." +
           kUnchanged},
      {"CellTooLarge", 2, "1 1 1 1 1 -1e400", TextSource::Paste(),
       "В поставения текст, в клетка № 6 (ред 1, колона 6): числото „\u2068-1e400\u2069“ е "
       "твърде голямо по абсолютна стойност. Програмата смята с числа до около 1,8e308 по "
       "абсолютна стойност. Поправете клетката и поставете текста отново." +
           kUnchanged},
      {"NumberOfALineTooLarge", 2, "x = 1\ny = 1e400", TextSource::Paste(),
       "В поставения текст, на ред 2, знак 5: числото „\u20681e400\u2069“ е твърде голямо по "
       "абсолютна стойност. Програмата смята с числа до около 1,8e308 по абсолютна стойност. "
       "Поправете числото и поставете текста отново." +
           kUnchanged},
      {"CellOverZero", 2, "1\t2\t3\n4\t5/0\t6", TextSource::Paste(),
       "В поставения текст, в клетка № 5 (ред 2, колона 2): в „\u20685/0\u2069“ се дели на "
       "нула. Очаква се знаменател, различен от нула. Поправете клетката и поставете текста "
       "отново." +
           kUnchanged},
      {"FractionOfALineOverZero", 2, "1/0x + y = 1\nx = 1", TextSource::Paste(),
       "В поставения текст, на ред 1, знак 1: в „\u20681/0\u2069“ се дели на нула. Очаква се "
       "знаменател, различен от нула. Поправете знаменателя и поставете текста отново." +
           kUnchanged},
      {"CountOfCells", 2, "1 2 3\n4 5", TextSource::Paste(),
       "Очакват се 6 числа (по 3 за всяко от двете уравнения), а в поставения текст са намерени "
       "5; последното е в клетка № 5 (ред 2, колона 2). Оставете точно 6 числа, ред по ред, със "
       "свободния член последен във всеки ред, и поставете текста отново." +
           kUnchanged},
      {"CountOfEquations", 3, "x = 1\n\ny = 2\nz = 3\nx + y = 4", TextSource::StandardInput(),
       "Очакват се 3 уравнения, по едно на ред, а във входа са намерени 4; първото излишно е на "
       "ред 5. Оставете точно 3 уравнения, всяко на свой ред, и опитайте отново. Системата не е "
       "решена."},
      {"OneEquation", 2, "x + y = 1", TextSource::Paste(),
       "Очакват се 2 уравнения, по едно на ред, а в поставения текст е намерено 1; то е на ред 1. "
       "Оставете точно 2 уравнения, всяко на свой ред, и поставете текста отново." +
           kUnchanged},
      {"NoEquals", 2, "x + y = 1\nx - y 2", TextSource::Paste(),
       "В поставения текст, на ред 2: „\u2068x - y 2\u2069“ не е уравнение, защото в него няма "
       "знак „=“. Очаква се уравнение, например 2x - y = 3. Допишете знака „=“ и поставете "
       "текста отново." +
           kUnchanged},
      {"Empty", 2, " \n", TextSource::StandardInput(),
       "Входът е празен: в него няма нито числа, нито уравнения. Очакват се 2 уравнения, по едно "
       "на ред, или 6 числа. Подайте системата и опитайте отново. Системата не е решена."},
      {"TooLong", 2, Padded("1", kMaxPastedCharacters + 1), TextSource::Paste(),
       "Поставеният текст е твърде дълъг: позволени са най-много 131072 знака. Оставете в него "
       "само системата и поставете текста отново." +
           kUnchanged},
      {"EntryTooLong", 2, "1 2 3 4 5 " + LongNumber(kMaxEntryCharacters + 1), TextSource::Paste(),
       "В поставения текст, в клетка № 6 (ред 1, колона 6): коефициентът a23 е твърде дълъг "
       "(позволени са най-много 10000 знака). Запишете го с по-малко цифри и поставете текста "
       "отново." +
           kUnchanged},
      // A quote is cut at a readable length, whatever bytes were given.
      {"InvalidBytesQuoted", 2, Repeated("\xFF", 100'000), TextSource::Paste(),
       "В поставения текст, в клетка № 1 (ред 1, колона 1): „\u2068" + Repeated("\uFFFD", 40) +
           "…\u2069“ не е число. Очаква се число, например 2,5 или -3/4. Поправете клетката и "
           "поставете текста отново." +
           kUnchanged},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReadSystem(c.text, c.n, c.source).refusal_text, c.refusal);
  }
}

// Every kind of refusal is worded for every source, in sentences that say what nothing changed.
TEST(ReadSystemTest, EveryKindIsWordedForEverySource) {
  for (const auto& c : kRefused) {
    SCOPED_TRACE(c.name);
    for (const TextSource& source :
         {TextSource::Paste(), TextSource::StandardInput(), TextSource::Arguments(),
          TextSource::File("a.txt", TextSource::Reader::kWindow),
          TextSource::File("a.txt", TextSource::Reader::kCommandLine)}) {
      const std::string text = ReadSystem(c.text, c.n, source).refusal_text;
      // Every placeholder of its pattern filled.
      EXPECT_EQ(text.find('{'), std::string::npos) << text;
      const bool pasted = source.kind == TextSource::Kind::kPaste;
      EXPECT_EQ(text.find("постав") != std::string::npos, pasted) << text;
      EXPECT_EQ(text.find("a.txt") != std::string::npos, source.kind == TextSource::Kind::kFile)
          << text;
      // Only the window has coefficients to keep.
      EXPECT_TRUE(text.ends_with(source.reader == TextSource::Reader::kCommandLine
                                     ? ". Системата не е решена."
                                     : ". Коефициентите не са променени."))
          << text;
      EXPECT_EQ(
          text.find("отворете файла") != std::string::npos,
          source.kind == TextSource::Kind::kFile && source.reader == TextSource::Reader::kWindow)
          << text;
    }
  }
}

// What makes a line no linear equation is said in whole sentences: where, what stood there and
// why, what to do, and that nothing changed.
TEST(SystemReaderTest, WhatIsNoLinearEquationIsSaidWhy) {
  const struct {
    const char* name;
    int n;
    const char* text;
    const char* refusal;
  } kCases[] = {
      {"ProductOfUnknowns", 2, "x(y + 1) = 3\nx = 1",
       "В поставения текст, на ред 1, знак 1: в „\u2068x(y + 1)\u2069“ неизвестни се умножават "
       "помежду си, а системата трябва да е линейна: всеки член е число или число по едно "
       "неизвестно. Поправете члена и поставете текста отново. Коефициентите не са променени."},
      {"UnknownUnderABracketedBar", 2, "2/(x + 1) = 3\nx = 1",
       "В поставения текст, на ред 1, знак 1: в „\u20682/(x + 1)\u2069“ неизвестно стои под "
       "дробната черта, а в линейно уравнение се дели само на число. Поправете члена и поставете "
       "текста отново. Коефициентите не са променени."},
      {"Power", 2, "x^2 + y = 1\nx = 1",
       "В поставения текст, на ред 1, знак 1: „\u2068x^2\u2069“ е степен, а системата трябва да "
       "е линейна: неизвестните са само на първа степен. Поправете члена и поставете текста "
       "отново. Коефициентите не са променени."},
      {"Index", 3, "x_1 + y = 1\nx = 1\nz = 1",
       "В поставения текст, на ред 1, знак 1: „\u2068x_1\u2069“ е неизвестно с индекс, а "
       "неизвестните на системата са x, y и z, без индекси. Запишете неизвестните като x, y и z и "
       "поставете текста отново. Коефициентите не са променени."},
      {"BracketNotClosed", 2, "2(x + y = 3\nx = 1",
       "В поставения текст, на ред 1, знак 2: скобата „(“ не е затворена. Очаква се „)“ след "
       "съдържанието ѝ. Допишете затварящата скоба и поставете текста отново. Коефициентите не "
       "са променени."},
      {"BracketNotOpened", 2, "x + y) = 3\nx = 1",
       "В поставения текст, на ред 1, знак 6: скобата „)“ затваря скоба, която не е отворена. "
       "Махнете я или допишете отварящата скоба и поставете текста отново. Коефициентите не са "
       "променени."},
      {"EmptyBrackets", 2, "x + () = 3\nx = 1",
       "В поставения текст, на ред 1, знак 5: скобите „()“ са празни. Очаква се израз в тях, "
       "например (x + y). Поправете скобите и поставете текста отново. Коефициентите не са "
       "променени."},
      // A character that draws nothing is quoted by its code.
      {"PrivateUseCharacterByItsCode", 2, "2\uF8E5x + y = 3\nx = 1",
       "В поставения текст, на ред 1, знак 2: „\u2068<U+F8E5>x\u2069“ не е нито число, нито "
       "неизвестно на системата. Неизвестните са x и y. Поправете члена и поставете текста "
       "отново. Коефициентите не са променени."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReadSystem(c.text, c.n).refusal_text, c.refusal);
  }
}

}  // namespace
}  // namespace solver
