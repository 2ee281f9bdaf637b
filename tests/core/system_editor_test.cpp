// The editor of the whole system: its grid and its box of equations in step, each field's mistake
// in the failure report's words, the box's refusal with its place, and OK as one change.
#include "core/window/system_editor.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/text/text_limits.h"
#include "tests/core/window_actions_fixture.h"

namespace solver {
namespace {

std::vector<std::string> Grid(const SystemEditor& editor) {
  std::vector<std::string> grid;
  for (int row = 1; row <= editor.n(); ++row) {
    for (int column = 1; column <= editor.n() + 1; ++column) {
      grid.push_back(editor.Cell(row, column));
    }
  }
  return grid;
}

CoefficientStore Store(int n, const EntryTexts& texts) {
  return CoefficientStore::FromTexts(n, texts);
}

// It opens on the entries in the window, an unset one an empty field, and the box on them as
// equations; with nothing set, both are empty.
TEST(SystemEditorTest, OpensOnTheEntries) {
  const SystemEditor editor(Store(2, {"2", "3", "8", std::nullopt, "-1", "-1"}));
  EXPECT_EQ(Grid(editor), (std::vector<std::string>{"2", "3", "8", "", "-1", "-1"}));
  EXPECT_EQ(editor.Equations(), "2x + 3y = 8\n-y = -1\n");
  EXPECT_TRUE(editor.CanAccept());
  EXPECT_EQ(editor.words().column_headings, (std::vector<std::string>{"x", "y", "св. член"}));

  const SystemEditor empty(CoefficientStore(3));
  EXPECT_EQ(Grid(empty), std::vector<std::string>(12));
  EXPECT_EQ(empty.Equations(), "");
  EXPECT_EQ(empty.CellName(1, 2), "a12, коефициентът пред y в първото уравнение");
  EXPECT_EQ(empty.CellName(3, 4), "a34, свободният член на третото уравнение");
}

// A field that is no number is said to be so at once, in the failure report's words; a number
// of any form the prompts take, a mixed number and an empty field are not.
TEST(SystemEditorTest, AFieldThatIsNoNumberIsSaidToBeSo) {
  const struct {
    const char* name;
    std::string text;
    std::string problem;
  } kCases[] = {
      {"Word", "abc", "Коефициентът a12 не е число: „\u2068abc\u2069“."},
      {"Equation", "2x - 3y = -4", "Коефициентът a12 не е число: „\u20682x - 3y = -4\u2069“."},
      {"ZeroDenominator", "1/0",
       "Коефициентът a12 не е число: „\u20681/0\u2069“: знаменателят на дробта е нула."},
      {"TooLarge", "1e400",
       "Коефициентът a12 е твърде голям по абсолютна стойност: „\u20681e400\u2069“."},
      {"DecimalComma", "-2,5", ""},
      {"DecimalPoint", "0.25", ""},
      {"Fraction", "3/4", ""},
      {"MixedNumber", "\u22122 1/3", ""},
      {"Empty", "", ""},
      {"LongerThanAPromptTakes", "1" + std::string(kMaxEntryCharacters, '0'),
       "Коефициентът a12 е твърде дълъг: позволени са най-много 10000 знака."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    SystemEditor editor(CoefficientStore(2));
    editor.SetCell(1, 2, c.text);
    EXPECT_EQ(editor.CellProblem(1, 2), c.problem);
    EXPECT_EQ(editor.CellProblem(1, 1), "");
    EXPECT_EQ(editor.CanAccept(), c.problem.empty());
  }
}

// A field typed in writes the box; the box read writes the grid; a box that is no system says
// why and where, and the grid keeps what it had.
TEST(SystemEditorTest, TheGridAndTheBoxFollowEachOther) {
  SystemEditor editor(Store(2, {"2", "3", "8", "1", "-1", "-1"}));
  editor.SetCell(2, 3, "4");
  EXPECT_EQ(editor.Equations(), "2x + 3y = 8\nx - y = 4\n");

  editor.SetEquations("2(x + y) = 6\nx \u2212 1 1/2y = 0");
  EXPECT_EQ(Grid(editor), (std::vector<std::string>{"2", "2", "6", "1", "-1,5", "0"}));
  EXPECT_TRUE(editor.EquationsProblem().text.empty());
  EXPECT_TRUE(editor.CanAccept());

  editor.SetEquations("x + y = 3\nx^2 - y = 1");
  EXPECT_EQ(Grid(editor), (std::vector<std::string>{"2", "2", "6", "1", "-1,5", "0"}));
  EXPECT_EQ(editor.EquationsProblem().line, 2u);
  EXPECT_EQ(editor.EquationsProblem().column, 1u);
  EXPECT_EQ(editor.EquationsProblem().text,
            "В полето с уравненията, на ред 2, знак 1: „\u2068x^2\u2069“ е степен, а системата "
            "трябва да е линейна: неизвестните са само на първа степен. Поправете члена и "
            "опитайте отново. Таблицата с коефициентите не е променена.");
  EXPECT_FALSE(editor.CanAccept());

  // A field typed in after that writes the box anew, from the grid.
  editor.SetCell(1, 1, "5");
  EXPECT_EQ(editor.Equations(), "5x + 2y = 6\nx - 1,5y = 0\n");
  EXPECT_TRUE(editor.EquationsProblem().text.empty());

  editor.SetEquations(" \n");
  EXPECT_EQ(Grid(editor), std::vector<std::string>(6));
  EXPECT_TRUE(editor.CanAccept());
}

// What OK stores: each field as typed, a mixed number as its exact value, an empty field unset.
TEST(SystemEditorTest, TheEntriesAsOkLeavesThem) {
  SystemEditor editor(CoefficientStore(2));
  editor.SetCell(1, 1, "1 1/2");
  editor.SetCell(1, 2, "-2 1/3");
  editor.SetCell(1, 3, " 2,50");
  editor.SetCell(2, 1, "3/4");
  EXPECT_EQ(editor.Entries(), Store(2, {"1,5", "-7/3", " 2,50", "3/4"}));
}

class EditSystemTest : public testing::WindowActionsFixture {};

// OK makes the editor's system the entries, one change that undo takes back, announced as a
// paste is; Cancel, and OK on the same system, change nothing.
TEST_F(EditSystemTest, OkIsOneChangeAndCancelNone) {
  Enter({"2", "3", "8", "1", "-1", "-1"});
  Solve();
  const auto typed_then_cancelled = [](SystemEditing& editing) {
    editing.SetCell(1, 1, "9");
    return false;
  };
  const auto ok_on_the_same = [](SystemEditing&) { return true; };
  const auto box_typed_then_ok = [](SystemEditing& editing) {
    editing.SetEquations("x + y = 3\nx - y = 1 1/2");
    return true;
  };
  services_.system_editor_answers = {typed_then_cancelled, ok_on_the_same, box_typed_then_ok};
  const CoefficientStore entered = window_.store();
  actions_.EditSystem();
  EXPECT_EQ(window_.store(), entered);
  actions_.EditSystem();
  EXPECT_EQ(window_.store(), entered);
  EXPECT_EQ(services_.Results()[0], "1");
  EXPECT_EQ(window_.history().UndoChange(),
            std::optional<std::string_view>("въвеждането на коефициентите"));

  actions_.EditSystem();
  EXPECT_EQ(window_.store(), Store(2, {"1", "1", "3", "1", "-1", "1,5"}));
  EXPECT_EQ(services_.EntryCaption(2, 3), "1,5");
  EXPECT_EQ(services_.Results()[0], "");
  EXPECT_EQ(services_.announced.back(), "Редактирана система: x + y = 3; x − y = 1,5");
  EXPECT_EQ(window_.history().UndoChange(),
            std::optional<std::string_view>("редактирането на системата"));
  ASSERT_EQ(services_.system_edits.size(), 3u);
  EXPECT_EQ(services_.system_edits[0].grid,
            (std::vector<std::string>{"2", "3", "8", "1", "-1", "-1"}));
  EXPECT_EQ(services_.system_edits[0].equations, "2x + 3y = 8\nx - y = -1\n");

  actions_.Undo();
  EXPECT_EQ(window_.store(), entered);
}

// OK is not taken while the editor holds what is no system: the entries stay.
TEST_F(EditSystemTest, NothingChangesWhileTheEditorHoldsAMistake) {
  Enter({"2", "3", "8", "1", "-1", "-1"});
  const auto mistake_then_ok = [](SystemEditing& editing) {
    editing.SetCell(1, 1, "abc");
    return true;
  };
  services_.system_editor_answers = {mistake_then_ok};
  const CoefficientStore entered = window_.store();
  actions_.EditSystem();
  EXPECT_EQ(window_.store(), entered);
}

}  // namespace
}  // namespace solver
