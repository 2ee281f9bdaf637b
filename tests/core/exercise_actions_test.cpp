// The classroom's actions of the window: a new exercise in the entries, its kind remembered, and
// a worksheet asked for, written and said where it went.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "core/classroom/exercise_generator.h"
#include "core/classroom/worksheet.h"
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

// Mixed exercises give every verdict in turn, at the level chosen; choosing a kind ends them.
TEST_F(ExerciseActionsTest, MixedExercisesAndTheLevelAreRemembered) {
  EXPECT_EQ(actions_.exercise_level(), ExerciseLevel::kMedium);
  EXPECT_FALSE(actions_.mixed_exercises());
  actions_.ChooseExerciseLevel(ExerciseLevel::kEasy);
  actions_.ChooseMixedExercises();
  EXPECT_TRUE(actions_.mixed_exercises());
  std::set<Verdict> verdicts;
  bool some_fraction = false;
  for (int round = 0; round < 60; ++round) {
    actions_.NewExercise();
    const ExactAnswer answer = ExactAnswerOf(window_.store()).value();
    verdicts.insert(answer.verdict);
    for (const Rational& value : answer.unknowns)
      some_fraction = some_fraction || !value.IsInteger();
    for (int row = 1; row <= 3; ++row) {
      for (int column = 1; column <= 3; ++column) {
        const std::string& text = window_.store().EntryAt(row, column).Text();
        EXPECT_LE(std::abs(std::stoi(text)), 5) << text;
      }
    }
  }
  EXPECT_EQ(verdicts.size(), 3u);
  EXPECT_TRUE(some_fraction);
  actions_.ChooseExerciseKind(ExerciseKind::kNone);
  EXPECT_FALSE(actions_.mixed_exercises());
  EXPECT_EQ(actions_.exercise_level(), ExerciseLevel::kEasy);
  ExpectEntriesShownOfKind(Verdict::kInconsistent);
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
                                                   "без решение", "с безброй решения", "смесени"}));
  EXPECT_EQ(first.levels, (std::vector<std::string>{"лесни", "средни", "трудни"}));
  EXPECT_EQ(first.choice.level, 1u);
  EXPECT_EQ(first.choice.counts, (std::vector<int>{6, 2, 1, 1}));
  EXPECT_EQ(first.max_versions, 4);
  EXPECT_EQ(first.methods.size(), 4u);
  EXPECT_EQ(first.layouts.size(), 2u);
  EXPECT_EQ(first.max_count, 100);
  EXPECT_EQ(first.choice.count, 10);
  EXPECT_EQ(first.choice.kind, 0u);
  EXPECT_EQ(first.choice.title, "Системи линейни уравнения — правило на Крамер");
  // A new number each time, which the file suggested holds, beside the last sheet.
  const WorksheetQuestion& second = services_.worksheet_questions[1];
  EXPECT_EQ(first.choice.number, "");
  EXPECT_EQ(first.choice.path, "работен лист " + first.new_number + ".pdf");
  EXPECT_EQ(second.choice.path, "/училище/работен лист " + second.new_number + ".pdf");
  EXPECT_NE(first.new_number, second.new_number);
  for (const std::string& number : {first.new_number, second.new_number}) {
    EXPECT_GE(std::stoi(number), 1);
    EXPECT_LE(std::stoi(number), 9999);
  }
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
  EXPECT_EQ(number, first.new_number);
  EXPECT_EQ(
      services_.messages[0].text,
      "Работният лист № " + number + " е записан в „\u2068/училище/лист с дълго име.pdf\u2069“.");
  // The box offers to open the sheet.
  ASSERT_EQ(services_.written_files.size(), 2u);
  EXPECT_EQ(services_.written_files[0].open, "Отвори");
  EXPECT_EQ(services_.written_files[0].path, choice.path);
  // The entries are the window's, not the sheet's.
  EXPECT_FALSE(window_.store().EntryAt(1, 1).IsSet());
}

// A sheet made again from the number on its footer, of mixed kinds in the counts given, in
// versions, with the level, the layout and the method chosen.
TEST_F(ExerciseActionsTest, WorksheetFromItsNumberAndEveryChoice) {
  WorksheetChoice choice{.count = 5, .kind = 4, .title = "Контролно", .path = "/училище/лист.pdf"};
  choice.number = "7";
  choice.level = 0;
  choice.counts = {1, 2, 1, 1};
  choice.versions = 2;
  choice.layout = 1;
  choice.method = 3;
  services_.worksheet_answers = {choice};
  actions_.MakeWorksheet();
  ASSERT_EQ(services_.worksheets.size(), 1u);
  const std::vector<WorksheetContent>& versions = services_.worksheets[0].versions;
  const std::vector<WorksheetContent> expected =
      WorksheetVersions({.n = 3,
                         .count = 5,
                         .seed = 7,
                         .title = "Контролно",
                         .level = ExerciseLevel::kEasy,
                         .mixed = true,
                         .mix = KindCounts{1, 2, 1, 1},
                         .versions = 2,
                         .method = WorksheetMethod::kGauss,
                         .layout = WorksheetLayout::kCompact});
  ASSERT_EQ(versions.size(), 2u);
  for (std::size_t v = 0; v < versions.size(); ++v) {
    EXPECT_EQ(versions[v].footer_note, expected[v].footer_note);
    EXPECT_EQ(versions[v].instruction, "Решете системите по метода на Гаус.");
    EXPECT_TRUE(versions[v].compact);
    ASSERT_EQ(versions[v].key.size(), 5u);
    for (std::size_t k = 0; k < 5; ++k)
      EXPECT_EQ(versions[v].key[k].lines, expected[v].key[k].lines);
  }
  EXPECT_EQ(versions[1].footer_note, "лист № 7 · Вариант Б");
  EXPECT_EQ(services_.messages.back().text,
            "Работният лист № 7 е записан в „\u2068/училище/лист.pdf\u2069“.");
}

// An answer out of its ranges still makes a sheet: a mixed sheet's count is the sum of its counts
// (or, where they make up none, its own shares of the count), the rest kept to their ranges.
TEST_F(ExerciseActionsTest, AnAnswerOutOfItsRangesStillMakesASheet) {
  WorksheetChoice uneven{.count = 5, .kind = 4, .title = "", .path = "/училище/а.pdf"};
  uneven.counts = {1, 1, 1, 0};
  uneven.versions = 9;
  uneven.level = 7;
  uneven.layout = 5;
  uneven.method = 9;
  WorksheetChoice none{.count = 5, .kind = 4, .title = "", .path = "/училище/б.pdf"};
  none.counts = {0, 0, 0, 0};
  services_.worksheet_answers = {uneven, none};
  actions_.MakeWorksheet();
  actions_.MakeWorksheet();
  ASSERT_EQ(services_.worksheets.size(), 2u);
  const auto& first = services_.worksheets[0].versions;
  ASSERT_EQ(first.size(), 4u);
  EXPECT_EQ(first.front().systems.size(), 3u);
  EXPECT_EQ(first.front().instruction, "Решете системите по метода на Гаус.");
  EXPECT_EQ(services_.worksheets[1].sheet.systems.size(), 5u);
}

// Cancel writes nothing and says nothing; a file that cannot be written is said to be so, why
// among it.
TEST_F(ExerciseActionsTest, WorksheetCancelledOrNotWritten) {
  services_.worksheet_answers = {std::nullopt};
  actions_.MakeWorksheet();
  EXPECT_TRUE(services_.worksheets.empty());
  EXPECT_TRUE(services_.messages.empty());
  EXPECT_TRUE(services_.written_files.empty());

  services_.worksheet_answers = {
      WorksheetChoice{.count = 1, .kind = 3, .title = "", .path = "/няма/лист.pdf"}};
  services_.write_problems["/няма/лист.pdf"] = FileProblem::kMissing;
  actions_.MakeWorksheet();
  ASSERT_EQ(services_.worksheets.size(), 1u);
  EXPECT_TRUE(services_.worksheets[0].sheet.key[0].lines.back().starts_with(
      "Безброй решения, за всяко число t: "));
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
