// A worksheet's text: equations as a textbook sets them, in columns; the answer key's lines; the
// sheet numbered and made again the same from its seed.
#include "core/classroom/worksheet.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/classroom/exercise_generator.h"
#include "core/classroom/textbook_text.h"
#include "core/solver/numbers.h"

namespace solver {
namespace {

using Texts = std::vector<std::string>;

// A system from its entries' texts, row by row.
ExactSystem SystemOf(int n, const Texts& entries) {
  ExactSystem system(n);
  for (std::size_t k = 0; k < entries.size(); ++k) {
    system.At(static_cast<int>(k) / (n + 1) + 1, static_cast<int>(k) % (n + 1) + 1) =
        ExactValue(entries[k]).value();
  }
  return system;
}

// A term with a coefficient of zero is left out with its sign; 1 and -1 are the bare unknown; the
// first term carries its own minus; every minus is the minus sign.
TEST(TextbookTextTest, EquationsAreSetInColumnsAsATextbookWritesThem) {
  const struct {
    const char* name;
    int n;
    Texts row;
    Texts cells;
    const char* line;
  } kCases[] = {
      {"EveryTerm",
       3,
       {"2", "-1", "1", "3"},
       {"2x", "−", "y", "+", "z", "=", "3"},
       "2x − y + z = 3"},
      {"MiddleTermMissing",
       3,
       {"-1", "0", "3", "-4"},
       {"−x", "", "", "+", "3z", "=", "−4"},
       "−x + 3z = −4"},
      {"FirstTermMissing",
       3,
       {"0", "-9", "1", "69"},
       {"", "", "−9y", "+", "z", "=", "69"},
       "−9y + z = 69"},
      {"NoTermAtAll", 3, {"0", "0", "0", "5"}, {"0", "", "", "", "", "=", "5"}, "0 = 5"},
      {"AFraction",
       3,
       {"1/2", "-3/4", "-1", "0"},
       {"(1/2)x", "−", "(3/4)y", "−", "z", "=", "0"},
       "(1/2)x − (3/4)y − z = 0"},
      {"TwoUnknowns", 2, {"1", "-1", "-12"}, {"x", "−", "y", "=", "−12"}, "x − y = −12"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Texts entries = c.row;
    for (int k = 1; k < c.n; ++k) entries.insert(entries.end(), c.row.begin(), c.row.end());
    const WorksheetContent::Equation equation = TextbookEquation(SystemOf(c.n, entries), 1);
    EXPECT_EQ(equation.cells, c.cells);
    EXPECT_EQ(equation.line, c.line);
  }
  using Align = WorksheetContent::Align;
  EXPECT_EQ(TextbookColumns(2), (std::vector<Align>{Align::kRight, Align::kCenter, Align::kRight,
                                                    Align::kCenter, Align::kRight}));
}

// D and the column determinants, then the exact answer or the verdict's sentence.
TEST(TextbookTextTest, AnswerKeyGivesTheDeterminantsAndTheAnswer) {
  const struct {
    const char* name;
    int n;
    Texts entries;
    Texts lines;
  } kCases[] = {
      {"WholeNumbers",
       3,
       {"1", "1", "1", "6", "2", "-1", "1", "3", "1", "2", "-1", "2"},
       {"D = 7; Dx = 7; Dy = 14; Dz = 21", "x = 1; y = 2; z = 3"}},
      {"Fractions",
       2,
       {"2", "0", "-5", "0", "3", "1"},
       {"D = 6; Dx = −15; Dy = 2", "x = −5/2; y = 1/3"}},
      {"NoSolution",
       2,
       {"1", "2", "3", "2", "4", "5"},
       {"D = 0; Dx = 2; Dy = −1", "Системата няма решение!"}},
      {"InfinitelyMany",
       3,
       {"1", "1", "1", "1", "2", "2", "2", "2", "3", "3", "3", "3"},
       {"D = 0; Dx = 0; Dy = 0; Dz = 0", "Системата има безброй решения!"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(AnswerKeyLines(SystemOf(c.n, c.entries)), c.lines);
  }
}

// The sheet: its title, the line for a name, its systems numbered, each with its key, and the
// seed in the footer. The systems are the generator's for the seed, in order, so that the same
// seed makes the same sheet and a longer sheet begins with a shorter one.
TEST(WorksheetTest, SystemsAreNumberedAndKeyedFromTheSeed) {
  const WorksheetRequest request{
      .n = 3, .count = 12, .kind = ExerciseKind::kFractions, .seed = 7, .title = "Контролно"};
  const WorksheetContent sheet = Worksheet(request);
  EXPECT_EQ(sheet.title, "Контролно");
  EXPECT_TRUE(sheet.name_line.starts_with("Име: ")) << sheet.name_line;
  EXPECT_EQ(sheet.footer_note, "лист № 7");
  EXPECT_EQ(sheet.key_title, "Отговори");
  EXPECT_EQ(sheet.columns, TextbookColumns(3));
  ASSERT_EQ(sheet.systems.size(), 12u);
  ASSERT_EQ(sheet.key.size(), 12u);
  // The first system of sheet 7 and its key, worked out by hand: a change of the generator, of
  // the text or of the key shows here.
  std::vector<std::string> first;
  for (const auto& equation : sheet.systems.front().equations) first.push_back(equation.line);
  EXPECT_EQ(first, (Texts{"9x − 9z = −13", "8x + 5y − z = −25", "−2x − 9y = 0"}));
  EXPECT_EQ(sheet.key.front().lines,
            (Texts{"D = 477; Dx = −1908; Dy = 424; Dz = −1219", "x = −4; y = 8/9; z = −23/9"}));
  // The others follow the generator, in its order.
  ExerciseGenerator generator(7);
  for (std::size_t k = 0; k < sheet.systems.size(); ++k) {
    SCOPED_TRACE(k);
    const ExactSystem system = generator.Next(3, ExerciseKind::kFractions);
    EXPECT_EQ(sheet.systems[k].number, std::to_string(k + 1) + ".");
    EXPECT_EQ(sheet.key[k].number, sheet.systems[k].number);
    ASSERT_EQ(sheet.systems[k].equations.size(), 3u);
    for (int row = 1; row <= 3; ++row) {
      EXPECT_EQ(sheet.systems[k].equations[static_cast<std::size_t>(row - 1)].line,
                TextbookEquation(system, row).line);
    }
    EXPECT_EQ(sheet.key[k].lines, AnswerKeyLines(system));
  }

  WorksheetRequest shorter = request;
  shorter.count = 1;
  EXPECT_EQ(Worksheet(shorter).systems.front().equations.front().line,
            sheet.systems.front().equations.front().line);
  WorksheetRequest another = request;
  another.seed = 8;
  EXPECT_NE(Worksheet(another).key.front().lines, sheet.key.front().lines);
}

// A dialog and a command line keep the count to 1 ... 100; anything else is a programming error.
TEST(WorksheetTest, ACountOutOfItsRangeIsRefused) {
  for (int count : {0, -1, kMaxWorksheetSystems + 1}) {
    WorksheetRequest request;
    request.count = count;
    EXPECT_THROW(WorksheetSystems(request), std::invalid_argument) << count;
  }
  WorksheetRequest largest;
  largest.count = kMaxWorksheetSystems;
  EXPECT_EQ(WorksheetSystems(largest).size(), 100u);
}

}  // namespace
}  // namespace solver
