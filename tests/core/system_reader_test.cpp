#include "core/text/system_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace solver {
namespace {

using Entries = std::vector<std::string>;

// The text followed by spaces up to `size` bytes.
std::string Padded(std::string text, std::size_t size) {
  text.resize(size, ' ');
  return text;
}

// The text followed by the blank up to `size` characters.
std::string PaddedWith(std::string text, const std::string& blank, std::size_t size) {
  for (std::size_t characters = text.size(); characters < size; ++characters) text += blank;
  return text;
}

std::string Repeated(const std::string& piece, std::size_t times) {
  std::string text;
  for (std::size_t k = 0; k < times; ++k) text += piece;
  return text;
}

// A number of `size` characters: "2," and zeros.
std::string LongNumber(std::size_t size) { return "2," + std::string(size - 2, '0'); }

struct AcceptedCase {
  const char* name;
  int n;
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
};

TEST(ReadSystemTest, ReadsBothFormsAsTheyWereTyped) {
  for (const auto& c : kAccepted) {
    SCOPED_TRACE(c.name);
    const PastedSystem system = ReadSystem(c.text, c.n);
    EXPECT_TRUE(system.Accepted()) << system.refusal;
    EXPECT_EQ(system.entries, c.entries);
  }
}

struct RefusedCase {
  const char* name;
  int n;
  std::string text;
  std::string refusal;
};

// clang-format off
const RefusedCase kRefused[] = {
    {"EmptyText", 3, "",
     "Поставеният текст е празен: в него няма нито числа, нито уравнения."},
    {"BlanksAndLineBreaksOnly", 2, " \t\r\n\u00A0\n",
     "Поставеният текст е празен: в него няма нито числа, нито уравнения."},
    {"OneByteBeyondTheLimit", 2, Padded("1 2 3 4 5 6", kMaxPastedCharacters + 1),
     "Поставеният текст е твърде дълъг: позволени са най-много 131072 знака."},
    {"OneTwoByteBlankBeyondTheLimit", 2,
     PaddedWith("1 2 3 4 5 6", "\u00A0", kMaxPastedCharacters + 1),
     "Поставеният текст е твърде дълъг: позволени са най-много 131072 знака."},
    // What was given is measured: bytes that are no UTF-8, as they were or as the U+FFFD (three
    // bytes) that a runtime made of them, count one each.
    {"InvalidBytesCountAsGiven", 2, Repeated("\xFF", 100'000),
     "Елемент № 1 от поставения текст не е число: „\u2068" + Repeated("\uFFFD", 40) +
         "…\u2069“."},
    {"ReplacementCharactersCountOneEach", 2, Repeated("\uFFFD", 100'000),
     "Елемент № 1 от поставения текст не е число: „\u2068" + Repeated("\uFFFD", 40) +
         "…\u2069“."},
    // No entry is longer than its prompt takes, so that it can be changed there and whatever
    // copying writes pastes back.
    {"NumberLongerThanAPromptTakes", 2, "1 2 3 4 5 " + LongNumber(kMaxEntryCharacters + 1),
     "Коефициентът a23 от поставения текст е твърде дълъг: позволени са най-много 10000 знака."},
    {"CoefficientLongerThanAPromptTakes", 3,
     "x = 1\ny = 2\nz - " + LongNumber(kMaxEntryCharacters + 1) + "y = 3",
     "Коефициентът a32 от поставения текст е твърде дълъг: позволени са най-много 10000 знака."},

    // Only an answer as copying writes it may follow a system, and only past a blank line.
    {"AnswerWithoutBlankLine", 2, "2x + 3y = 8\nx - y = -1\nx = 1\ny = 2\n",
     "Очакват се 2 уравнения, по едно на ред, а са намерени 4."},
    {"AnswerOfAnotherSystemShape", 2, "2x + 3y = 8\nx - y = -1\n\nx = 1\n",
     "Очакват се 2 уравнения, по едно на ред, а са намерени 3."},

    // The numbers form.
    {"OneNumberShort", 3, "1 2 3 4\n5 6 7 8\n9 10 11",
     "Очакват се 12 числа (по 4 за всяко от трите уравнения), а са намерени 11."},
    {"TwelveForTwoUnknowns", 2, "1 2 3 4 5 6 7 8 9 10 11 12",
     "Очакват се 6 числа (по 3 за всяко от двете уравнения), а са намерени 12."},
    {"EmptyCellIsNoNumber", 2, "1\t\t3\r\n4\t5\t6",
     "Очакват се 6 числа (по 3 за всяко от двете уравнения), а са намерени 5."},
    {"OneNumber", 2, "5",
     "Очакват се 6 числа (по 3 за всяко от двете уравнения), а е намерено 1."},
    {"SeparatorsOnly", 2, ";;;",
     "Очакват се 6 числа (по 3 за всяко от двете уравнения), а са намерени 0."},
    {"WordAmongNumbers", 2, "1 2 abc 4 5 6",
     "Елемент № 3 от поставения текст не е число: „\u2068abc\u2069“."},
    {"WordBeforeTheCountIsKnown", 3, "1 2 a",
     "Елемент № 3 от поставения текст не е число: „\u2068a\u2069“."},
    {"WordBeyondTheCount", 2, "1 2 3\n4 5 6\nРешение: 7",
     "Елемент № 7 от поставения текст не е число: „\u2068Решение:\u2069“."},
    {"TwoDecimalCommas", 2, "1,2,3 4 5 6 7 8",
     "Елемент № 1 от поставения текст не е число: „\u20681,2,3\u2069“."},
    {"NotUtf8AmongNumbers", 2, "1 2 \xFF\xC3 4 5 6",
     "Елемент № 3 от поставения текст не е число: „\u2068\uFFFD\uFFFD\u2069“."},
    {"NumberBeyondTheRange", 2, "1 1 1 1 1 -1e400",
     "Елемент № 6 от поставения текст е твърде голям по абсолютна стойност: „\u2068-1e400\u2069“."},

    // The equations form: the count of lines, then each line in turn.
    {"ThreeEquationsForTwo", 2, "x + y = 1\nx - y = 2\n\nx + 2y = 3",
     "Очакват се 2 уравнения, по едно на ред, а са намерени 3."},
    {"OneEquationForThree", 3, "\nx + y + z = 1\n",
     "Очакват се 3 уравнения, по едно на ред, а е намерено 1."},
    {"LineWithoutEquals", 2, "x + y = 1\n\nx - y 2",
     "Ред 3 не е уравнение, защото в него няма знак „=“: „\u2068x - y 2\u2069“."},
    {"LinesCountedAcrossEveryLineBreak", 3, "x = 1\r\ny = 2\r\rz 3\n",
     "Ред 4 не е уравнение, защото в него няма знак „=“: „\u2068z 3\u2069“."},
    {"UnknownWithoutEqualsMakesEquations", 2, "x + y\nx - y",
     "Ред 1 не е уравнение, защото в него няма знак „=“: „\u2068x + y\u2069“."},
    {"CyrillicUnknownWithoutEqualsMakesEquations", 2, "\u0445 + \u0443\n\u0445 - \u0443",
     "Ред 1 не е уравнение, защото в него няма знак „=“: „\u2068\u0445 + \u0443\u2069“."},
    {"TwoEquals", 2, "x = y = 1\nx = 2",
     "Ред 1 не е едно уравнение, защото в него има повече от един знак „=“: „\u2068x = y = 1\u2069“."},
    {"EmptyLeftSide", 2, " = 3\nx = 1", "На ред 1 лявата страна на уравнението е празна."},
    {"EmptyRightSide", 2, "x = 1\nx + y = \t", "На ред 2 дясната страна на уравнението е празна."},
    {"TwoDecimalCommasInACoefficient", 2, "2,5,3x + y = 1\nx = 1",
     "На ред 1 коефициентът не е число: „\u20682,5,3\u2069“."},
    {"ExponentWithADecimalComma", 2, "1e5,5x + y = 1\nx = 1",
     "На ред 1 коефициентът не е число: „\u20681e5,5\u2069“."},
    {"ExponentWithoutDigits", 2, "2ex + y = 1\nx = 1",
     "На ред 1 коефициентът не е число: „\u20682e\u2069“."},
    {"WordForACoefficient", 2, "x + abc\u00B7y = 1\nx = 1",
     "На ред 1 коефициентът не е число: „\u2068abc\u2069“."},
    {"DigitsAndLettersForACoefficient", 2, "2a * x = 1\nx = 1",
     "На ред 1 коефициентът не е число: „\u20682a\u2069“."},
    {"CoefficientBeyondTheRange", 2, "1e400x + y = 1\nx = 1",
     "На ред 1 числото е твърде голямо по абсолютна стойност: „\u20681e400\u2069“."},
    {"CoefficientQuotedWithItsSign", 2, "x \u2212 1e400y = 1\nx = 1",
     "На ред 1 числото е твърде голямо по абсолютна стойност: „\u2068\u22121e400\u2069“."},
    {"WordQuotedWithItsSign", 2, "x - abc * y = 1\nx = 1",
     "На ред 1 коефициентът не е число: „\u2068-abc\u2069“."},
    {"RightSideBeyondTheRange", 2, "x = 1\ny = \u2212 1e400",
     "На ред 2 числото е твърде голямо по абсолютна стойност: „\u2068\u22121e400\u2069“."},
    {"SumOnTheRight", 2, "x + y = 3 + 4\nx = 1",
     "На ред 1 дясната страна не е едно число: „\u20683 + 4\u2069“."},
    {"UnknownOnTheRight", 2, "x = 1\nx = 3y",
     "На ред 2 дясната страна не е едно число: „\u20683y\u2069“."},
    {"WordOnTheRight", 2, "x = abc\nx = 1",
     "На ред 1 дясната страна не е едно число: „\u2068abc\u2069“."},
    {"SignAloneOnTheRight", 2, "x = -\nx = 1",
     "На ред 1 дясната страна не е едно число: „\u2068-\u2069“."},
    {"TwoDecimalCommasOnTheRight", 2, "x = 2,5,3\nx = 1",
     "На ред 1 дясната страна не е едно число: „\u20682,5,3\u2069“."},
    {"OtherLetters", 2, "2a + b = 3\nx = 1",
     "На ред 1 „\u2068a\u2069“ не е неизвестно на системата: позволени са x и y."},
    {"ZForTwoUnknowns", 2, "x = 1\nx + y + z = 1",
     "На ред 2 „\u2068z\u2069“ не е неизвестно на системата: позволени са x и y."},
    {"TwoLettersTogether", 3, "xy = 1\ny = 1\nz = 1",
     "На ред 1 „\u2068xy\u2069“ не е неизвестно на системата: позволени са x, y и z."},
    {"NotUtf8BeforeAnUnknown", 2, "2\xC3x = 1\nx = 1",
     "На ред 1 „\u2068\uFFFDx\u2069“ не е неизвестно на системата: позволени са x и y."},
    {"UnknownTwiceInCyrillic", 2, "x + y - \u0445 = 1\nx = 1",
     "На ред 1 неизвестното x стои повече от веднъж."},
    {"NumberWithoutUnknown", 2, "2x + 3 = 5\ny = 1",
     "На ред 1 членът „\u2068+ 3\u2069“ от лявата страна е без неизвестно."},
    {"SignWithoutTerm", 2, "x + = 1\ny = 1",
     "На ред 1 членът „\u2068+\u2069“ от лявата страна е без неизвестно."},
    {"TwoNumbersInATerm", 2, "2 3x = 1\ny = 1",
     "На ред 1 членът „\u20682\u2069“ от лявата страна е без неизвестно."},
    {"TimesWithoutNumber", 2, "x - \u00B7y = 1\ny = 1",
     "На ред 1 пред знака за умножение „\u00B7“ няма число."},
    {"TermsWithoutOperator", 2, "2x 3y = 1\nx = 1",
     "На ред 1 след неизвестното x се очаква „+“, „-“ или „=“, а стои „\u20683y\u2069“."},
    {"TimesAfterTheUnknown", 2, "y * 2 = 1\nx = 1",
     "На ред 1 след неизвестното y се очаква „+“, „-“ или „=“, а стои „\u2068* 2\u2069“."},
};
// clang-format on

TEST(ReadSystemTest, RefusesWithWhatWasFound) {
  for (const auto& c : kRefused) {
    SCOPED_TRACE(c.name);
    const PastedSystem system = ReadSystem(c.text, c.n);
    EXPECT_FALSE(system.Accepted());
    EXPECT_EQ(system.refusal, c.refusal);
    EXPECT_TRUE(system.entries.empty());
  }
}

}  // namespace
}  // namespace solver
