// The classroom's actions of the window: a new exercise in the entries, its kind remembered, and
// a worksheet asked for, written and said where it went.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/classroom/exercise_generator.h"
#include "core/solver/exact_entries.h"
#include "core/window/window_actions.h"
#include "tests/core/fake_services.h"
#include "tests/core/test_layouts.h"
#include "tests/core/window_actions_fixture.h"

namespace solver {
namespace {

using testing::FakeServices;

using testing::ThreeUnknowns;

class ExerciseActionsTest : public testing::WindowActionsFixture {
 protected:
  ExerciseActionsTest() : WindowActionsFixture(ThreeUnknowns(), 11) {}

  // Every label shows its entry's text, and the store holds a system of the kind.
  void ExpectEntriesShownOfKind(Verdict verdict) {
    for (int row = 1; row <= 3; ++row) {
      for (int column = 1; column <= 4; ++column) {
        const CoefficientEntry& entry = window_.store().EntryAt(row, column);
        EXPECT_TRUE(entry.IsSet());
        EXPECT_EQ(services_.Caption(services_.CoefficientLabel(row, column)), entry.Text());
      }
    }
    EXPECT_EQ(ExactAnswerOf(window_.store()).value().verdict, verdict);
  }
};

// A new exercise fills every entry and shows it, as a paste does; the results of the old system
// go; solving it gives whole numbers.
TEST_F(ExerciseActionsTest, NewExerciseFillsEveryEntryAndClearsTheResults) {
  Enter({"1", "1", "1", "6", "2", "-1", "1", "3", "1", "2", "-1", "2,5"});
  Solve();
  ASSERT_EQ(services_.Results(), (std::vector<std::string>{"1,1428572", "2,0714285", "2,7857144"}));
  actions_.NewExercise();
  EXPECT_EQ(actions_.exercise_kind(), ExerciseKind::kIntegers);
  ExpectEntriesShownOfKind(Verdict::kUnique);
  EXPECT_EQ(services_.Results(), (std::vector<std::string>{"", "", ""}));
  EXPECT_EQ(window_.answer(), nullptr);
  Solve();
  for (const std::string& result : services_.Results()) {
    EXPECT_FALSE(result.empty());
    EXPECT_EQ(result.find_first_not_of("-0123456789"), std::string::npos) << result;
  }
  EXPECT_TRUE(services_.messages.empty());
  EXPECT_EQ(services_.prompts.size(), 12u) << "a new exercise asks nothing";
}

// The kind chosen gives an exercise of it at once, and the next ones are of it too.
TEST_F(ExerciseActionsTest, TheKindChosenIsRemembered) {
  actions_.ChooseExerciseKind(ExerciseKind::kNone);
  ExpectEntriesShownOfKind(Verdict::kInconsistent);
  const CoefficientStore first = window_.store();
  actions_.NewExercise();
  ExpectEntriesShownOfKind(Verdict::kInconsistent);
  EXPECT_FALSE(window_.store() == first) << "a new exercise is another system";
  Solve();
  ASSERT_EQ(services_.messages.size(), 1u);
  EXPECT_EQ(services_.messages[0].text, "Системата няма решение!");
  actions_.ChooseExerciseKind(ExerciseKind::kInfinite);
  ExpectEntriesShownOfKind(Verdict::kInfinite);
  EXPECT_EQ(actions_.exercise_kind(), ExerciseKind::kInfinite);
}

// The dialog opens on its defaults, then on the last answer; each sheet is written with a seed of
// its own, which the box names with the whole path.
TEST_F(ExerciseActionsTest, WorksheetIsAskedForWrittenAndSaidWhereItWent) {
  const WorksheetChoice choice{
      .count = 3, .kind = 1, .title = "Контролно", .path = "/училище/лист с дълго име.pdf"};
  services_.worksheet_answers = {choice, choice};
  actions_.MakeWorksheet();
  actions_.MakeWorksheet();

  ASSERT_EQ(services_.worksheet_questions.size(), 2u);
  const WorksheetQuestion& first = services_.worksheet_questions[0];
  EXPECT_EQ(first.title, "работен лист:");
  EXPECT_EQ(first.kinds, (std::vector<std::string>{"с цели отговори", "с дробни отговори",
                                                   "без решение", "с безброй решения"}));
  EXPECT_EQ(first.max_count, 100);
  EXPECT_EQ(first.choice.count, 10);
  EXPECT_EQ(first.choice.kind, 0u);
  EXPECT_EQ(first.choice.title, "Системи линейни уравнения — правило на Крамер");
  EXPECT_EQ(first.choice.path, "работен лист.pdf");
  EXPECT_EQ(services_.worksheet_questions[1].choice.path, choice.path);
  EXPECT_EQ(services_.worksheet_questions[1].choice.count, 3);

  ASSERT_EQ(services_.worksheets.size(), 2u);
  const WorksheetContent& sheet = services_.worksheets[0].sheet;
  EXPECT_EQ(services_.worksheets[0].path, choice.path);
  EXPECT_EQ(sheet.title, "Контролно");
  ASSERT_EQ(sheet.systems.size(), 3u);
  ASSERT_EQ(sheet.systems[0].equations.size(), 3u);
  EXPECT_NE(sheet.footer_note, services_.worksheets[1].sheet.footer_note);
  ASSERT_EQ(services_.messages.size(), 2u);
  EXPECT_EQ(services_.messages[0].title, "РАБОТЕН ЛИСТ:");
  const std::string number = sheet.footer_note.substr(sheet.footer_note.rfind(' ') + 1);
  EXPECT_EQ(
      services_.messages[0].text,
      "Работният лист № " + number + " е записан в „\u2068/училище/лист с дълго име.pdf\u2069“.");
  // The entries are the window's, not the sheet's.
  EXPECT_FALSE(window_.store().EntryAt(1, 1).IsSet());
}

// Cancel writes nothing and says nothing; a file that cannot be written is said to be so, why
// among it.
TEST_F(ExerciseActionsTest, WorksheetCancelledOrNotWritten) {
  services_.worksheet_answers = {std::nullopt};
  actions_.MakeWorksheet();
  EXPECT_TRUE(services_.worksheets.empty());
  EXPECT_TRUE(services_.messages.empty());

  services_.worksheet_answers = {
      WorksheetChoice{.count = 1, .kind = 3, .title = "", .path = "/няма/лист.pdf"}};
  services_.write_problems["/няма/лист.pdf"] = FileProblem::kMissing;
  actions_.MakeWorksheet();
  ASSERT_EQ(services_.worksheets.size(), 1u);
  EXPECT_EQ(services_.worksheets[0].sheet.key[0].lines.back(), "Системата има безброй решения!");
  ASSERT_EQ(services_.messages.size(), 1u);
  EXPECT_EQ(services_.messages[0].text,
            "Работният лист не може да се запише в „\u2068/няма/лист.pdf\u2069“: папката му не "
            "съществува.");
}

// The same seed gives the window the same exercises: the seed decides them all.
TEST_F(ExerciseActionsTest, TheSeedDecidesTheExercises) {
  FakeServices other_services{layout_};
  SolverWindow other_window{other_services, other_services, layout_};
  WindowActions other{other_services, other_services, other_services, other_window, 11};
  actions_.NewExercise();
  other.NewExercise();
  EXPECT_EQ(window_.store(), other_window.store());
}

}  // namespace
}  // namespace solver
