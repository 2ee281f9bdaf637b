// Undo and redo of the entries: every kind of change goes into the history, an undo gives back
// the entries exactly as they were (texts as typed, unset entries unset) and clears the results,
// and what each undo and redo would do is named.
#include "core/window/entry_history.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/solver/coefficient_store.h"
#include "core/window/solver_window.h"
#include "core/window/window_actions.h"
#include "tests/core/fake_services.h"
#include "tests/core/test_layouts.h"

namespace solver {
namespace {

using testing::Answer;
using testing::FakeServices;
using testing::kCancel;
using testing::TwoUnknowns;

// One step of a user's session with the window.
struct Step {
  enum Kind {
    kEnter,
    kEdit,
    kPaste,
    kDrop,
    kOpen,
    kNewExercise,
    kClear,
    kSolve,
    kUndo,
    kRedo
  } kind;
  std::vector<Answer> answers = {};  // the prompts' answers of an entry run or an edit
  std::string text = {};             // what is pasted, dropped or in the opened file
  int row = 0;
  int column = 0;
};

Step Enter(std::vector<Answer> answers) { return {Step::kEnter, std::move(answers)}; }
Step Edit(int row, int column, Answer answer) {
  return {Step::kEdit, {std::move(answer)}, "", row, column};
}
Step Paste(std::string text) { return {Step::kPaste, {}, std::move(text)}; }
Step Drop(std::string text) { return {Step::kDrop, {}, std::move(text)}; }
Step Open(std::string text) { return {Step::kOpen, {}, std::move(text)}; }
const Step kNewExercise{Step::kNewExercise};
const Step kClear{Step::kClear};
const Step kSolve{Step::kSolve};
const Step kUndo{Step::kUndo};
const Step kRedo{Step::kRedo};

const std::vector<Answer> kTyped = {"2", "3", "8", "1", "-1", "-1"};
const EntryTexts kTypedEntries = {"2", "3", "8", "1", "-1", "-1"};
const EntryTexts kUnset(6);
const char* const kEntryRun = "въвеждането на коефициентите";
// The first exercise the window's actions make from the seed 11: x − 6y = 1, −8x + 3y = 37, whose
// answer is x = −5, y = −1.
const EntryTexts kFirstExercise = {"1", "-6", "1", "-8", "3", "37"};

struct HistoryCase {
  const char* name;
  std::vector<Step> steps;
  EntryTexts entries;               // after the steps
  std::optional<std::string> undo;  // what an undo would take back now
  std::optional<std::string> redo;
};

const HistoryCase kCases[] = {
    {"NothingToUndoAtFirst", {}, kUnset, std::nullopt, std::nullopt},
    {"UndoOfTheEntryRunUnsetsEveryEntry", {Enter(kTyped), kUndo}, kUnset, std::nullopt, kEntryRun},
    {"RedoOfTheEntryRun", {Enter(kTyped), kUndo, kRedo}, kTypedEntries, kEntryRun, std::nullopt},
    // A cancelled prompt leaves the empty text, which is no unset entry; its undo unsets it.
    {"CancelledPromptsOfAnEntryRun",
     {Enter({kCancel, "3", "8", "1", kCancel, "-1"})},
     {"", "3", "8", "1", "", "-1"},
     kEntryRun,
     std::nullopt},
    {"AnEntryRunOnTheSameTextsIsNoChange",
     {Enter(kTyped), Enter(kTyped), kUndo},
     kUnset,
     std::nullopt,
     kEntryRun},
    {"UndoOfAChangedCoefficient",
     {Enter(kTyped), Edit(1, 2, "7"), kUndo},
     kTypedEntries,
     kEntryRun,
     "промяната на a12"},
    {"RedoOfAChangedCoefficient",
     {Enter(kTyped), Edit(2, 3, " −7,5 "), kUndo, kRedo},
     {"2", "3", "8", "1", "-1", " −7,5 "},
     "промяната на a23",
     std::nullopt},
    {"ACancelledEditIsNoChange",
     {Enter(kTyped), Edit(1, 1, kCancel), Edit(1, 1, "2")},
     kTypedEntries,
     kEntryRun,
     std::nullopt},
    {"OkOnTheEmptyFieldOfAnUnsetEntryIsAChange",
     {Edit(1, 1, "")},
     {""},
     "промяната на a11",
     std::nullopt},
    {"UndoOfAPaste",
     {Enter(kTyped), Paste("1 2 3 4 5 6"), kUndo},
     kTypedEntries,
     kEntryRun,
     "поставянето"},
    {"ARefusedPasteIsNoChange",
     {Enter(kTyped), Paste("1 2 3")},
     kTypedEntries,
     kEntryRun,
     std::nullopt},
    {"PastingTheSameSystemAgainIsNoChange",
     {Paste("1 2 3 4 5 6"), Paste("1 2 3\n4 5 6"), kUndo},
     kUnset,
     std::nullopt,
     "поставянето"},
    {"DroppedTextIsAPaste",
     {Drop("2x + 3y = 8\nx - y = -1")},
     kTypedEntries,
     "поставянето",
     std::nullopt},
    {"UndoOfAnOpen",
     {Edit(1, 1, "5"), Open("2x + 3y = 8\nx - y = -1\n"), kUndo},
     {"5"},
     "промяната на a11",
     "отварянето на файла"},
    {"ARefusedOpenIsNoChange",
     {Edit(1, 1, "5"), Open("x + y + z = 1\n")},
     {"5"},
     "промяната на a11",
     std::nullopt},
    {"UndoOfANewExercise",
     {Enter(kTyped), kNewExercise, kUndo},
     kTypedEntries,
     kEntryRun,
     "новата задача"},
    {"RedoOfANewExercise",
     {Enter(kTyped), kNewExercise, kUndo, kRedo},
     kFirstExercise,
     "новата задача",
     std::nullopt},
    {"ClearAndSolveChangeNoEntry",
     {Enter(kTyped), kSolve, kClear, kSolve},
     kTypedEntries,
     kEntryRun,
     std::nullopt},
    {"UndoOfEveryKindInTurn",
     {Enter(kTyped), Edit(1, 1, "4"), Paste("1 2 3 4 5 6"), Open("x = 1\ny = 2\n"), kNewExercise,
      kUndo, kUndo, kUndo, kUndo},
     kTypedEntries,
     kEntryRun,
     "промяната на a11"},
    {"RedoOfEveryKindInTurn",
     {Enter(kTyped), Edit(1, 1, "4"), Paste("1 2 3 4 5 6"), Open("x = 1\ny = 2\n"), kUndo, kUndo,
      kUndo, kUndo, kRedo, kRedo, kRedo},
     {"1", "2", "3", "4", "5", "6"},
     "поставянето",
     "отварянето на файла"},
    {"UndoWithNothingLeftDoesNothing",
     {Enter(kTyped), kUndo, kUndo},
     kUnset,
     std::nullopt,
     kEntryRun},
    {"RedoWithNothingLeftDoesNothing",
     {Enter(kTyped), kRedo},
     kTypedEntries,
     kEntryRun,
     std::nullopt},
    // A change made after an undo forgets what was undone: it can no longer be redone.
    {"ANewChangeAfterAnUndoForgetsTheRedo",
     {Enter(kTyped), Edit(1, 2, "7"), kUndo, Paste("1 2 3 4 5 6"), kRedo},
     {"1", "2", "3", "4", "5", "6"},
     "поставянето",
     std::nullopt},
    {"TheChangeUndoneBeforeANewOneIsGone",
     {Enter(kTyped), Edit(1, 2, "7"), kUndo, Paste("1 2 3 4 5 6"), kUndo, kUndo},
     kUnset,
     std::nullopt,
     kEntryRun},
};

void PrintTo(const HistoryCase& c, std::ostream* out) { *out << c.name; }

class EntryHistoryTest : public ::testing::TestWithParam<HistoryCase> {
 protected:
  void Run(const Step& step) {
    RunHandler(services_, [&] {
      switch (step.kind) {
        case Step::kEnter:
          services_.answers.assign(step.answers.begin(), step.answers.end());
          window_.EnterCoefficients();
          break;
        case Step::kEdit:
          services_.answers.assign(step.answers.begin(), step.answers.end());
          actions_.EditCoefficient(step.row, step.column);
          break;
        case Step::kPaste:
          services_.clipboard = step.text;
          actions_.PasteSystem();
          break;
        case Step::kDrop:
          actions_.PasteText(step.text);
          break;
        case Step::kOpen:
          services_.files["/home/ученик/система.txt"] = step.text;
          services_.chosen_files = {"/home/ученик/система.txt"};
          actions_.OpenSystem();
          break;
        case Step::kNewExercise:
          actions_.NewExercise();
          break;
        case Step::kClear:
          window_.ClearDisplay();
          break;
        case Step::kSolve:
          window_.SolveSystem();
          break;
        case Step::kUndo:
          actions_.Undo();
          break;
        case Step::kRedo:
          actions_.Redo();
          break;
      }
    });
  }

  WindowLayout layout_ = TwoUnknowns();
  FakeServices services_{layout_};
  SolverWindow window_{services_, services_, layout_};
  WindowActions actions_{services_, services_, services_, window_, 11};
};

TEST_P(EntryHistoryTest, UndoAndRedoGiveBackTheEntries) {
  for (const Step& step : GetParam().steps) Run(step);
  EXPECT_TRUE(services_.failures.empty());
  const CoefficientStore expected = CoefficientStore::FromTexts(2, GetParam().entries);
  EXPECT_EQ(window_.store(), expected);
  const auto undo = window_.history().UndoChange();
  const auto redo = window_.history().RedoChange();
  EXPECT_EQ(undo ? std::optional<std::string>(*undo) : std::nullopt, GetParam().undo);
  EXPECT_EQ(redo ? std::optional<std::string>(*redo) : std::nullopt, GetParam().redo);
  // Where the last step was an undo or a redo, the labels show the entries as they are now (an
  // unset one by its name), and no result: they were those of other entries.
  const Step::Kind last = GetParam().steps.empty() ? Step::kClear : GetParam().steps.back().kind;
  if (last == Step::kUndo || last == Step::kRedo) {
    for (int i = 1; i <= 2; ++i) {
      for (int j = 1; j <= 3; ++j) {
        const CoefficientEntry& entry = expected.EntryAt(i, j);
        EXPECT_EQ(services_.Caption(services_.CoefficientLabel(i, j)),
                  entry.IsSet() ? entry.Text() : EntryName(i, j));
      }
    }
    EXPECT_EQ(services_.Results(), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(window_.answer(), nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(Sequences, EntryHistoryTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// An undo clears the results on screen, as any change of an entry does; a redo of the solved
// entries shows none either, until solved again.
TEST(EntryHistoryResultsTest, UndoClearsTheResultsOnScreen) {
  const WindowLayout layout = TwoUnknowns();
  FakeServices services(layout);
  SolverWindow window(services, services, layout);
  services.answers.assign(kTyped.begin(), kTyped.end());
  window.EnterCoefficients();
  window.SolveSystem();
  ASSERT_EQ(services.Results(), (std::vector<std::string>{"1", "2"}));
  window.ReplaceEntry(1, 1, "4");
  window.SolveSystem();
  ASSERT_NE(window.answer(), nullptr);
  window.Undo();
  EXPECT_EQ(services.Results(), (std::vector<std::string>{"", ""}));
  EXPECT_EQ(services.ResultDescriptions(), (std::vector<std::string>{"", ""}));
  EXPECT_EQ(window.answer(), nullptr);
  window.SolveSystem();
  EXPECT_EQ(services.Results(), (std::vector<std::string>{"1", "2"}));
  window.Redo();
  EXPECT_EQ(services.Results(), (std::vector<std::string>{"", ""}));
}

CoefficientStore Numbered(int k) { return CoefficientStore::FromTexts(2, {std::to_string(k)}); }

// The history keeps the last kMaxSteps changes (at least 100), the oldest forgotten first.
TEST(EntryHistoryBoundTest, KeepsTheLastHundredChanges) {
  static_assert(EntryHistory::kMaxSteps >= 100);
  EntryHistory history;
  const int changes = static_cast<int>(EntryHistory::kMaxSteps) + 50;
  for (int k = 1; k <= changes; ++k) {
    history.Record("промяната на a11", Numbered(k - 1), Numbered(k));
  }
  std::optional<CoefficientStore> entries;
  for (std::size_t k = 0; k < EntryHistory::kMaxSteps; ++k) {
    entries = history.Undo();
    ASSERT_TRUE(entries.has_value()) << k;
  }
  EXPECT_EQ(*entries, Numbered(changes - static_cast<int>(EntryHistory::kMaxSteps)));
  EXPECT_FALSE(history.UndoChange().has_value());
  EXPECT_FALSE(history.Undo().has_value());
  for (std::size_t k = 0; k < EntryHistory::kMaxSteps; ++k) entries = history.Redo();
  EXPECT_EQ(*entries, Numbered(changes));
  EXPECT_FALSE(history.Redo().has_value());
}

}  // namespace
}  // namespace solver
