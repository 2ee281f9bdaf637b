#include "core/window/window_actions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/solver/failure.h"
#include "tests/core/fake_services.h"
#include "tests/core/window_actions_fixture.h"

namespace solver {
namespace {

using testing::kCancel;

class WindowActionsTest : public testing::WindowActionsFixture {};

// The prompt names the entry and opens on its text; OK on a new text stores it and clears the
// results, OK on the same text and Cancel keep the system and its results.
TEST_F(WindowActionsTest, ChangingOneEntry) {
  Enter({"2", "3", "8", "1", "-1", "-1"});
  Solve();
  services_.prompts.clear();  // those of the entry run
  services_.answers = {"3", kCancel, "7"};
  actions_.EditCoefficient(1, 2);
  actions_.EditCoefficient(1, 2);
  EXPECT_EQ(services_.Results()[0], "1");
  ASSERT_EQ(services_.prompts.size(), 2u);
  EXPECT_EQ(services_.prompts[0].title, "промяна:");
  EXPECT_EQ(services_.prompts[0].text, "ВЪВЕДИ КОЕФИЦИЕНТА a12");
  EXPECT_EQ(services_.prompts[0].current, "3");
  EXPECT_EQ(services_.prompts[0].indexes, "12");
  EXPECT_EQ(services_.Indexes(), "");

  actions_.EditCoefficient(2, 3);
  EXPECT_EQ(window_.store().EntryAt(2, 3).Text(), "7");
  EXPECT_EQ(services_.EntryCaption(2, 3), "7");
  EXPECT_EQ(services_.Results()[0], "");
  EXPECT_EQ(services_.Results()[1], "");
}

// OK on the empty field of an entry never set is a change: the entry holds the empty text as
// typed, no longer the 0 of an unset entry, and solving says it is no number.
TEST_F(WindowActionsTest, OkOnTheEmptyFieldOfAnUnsetEntryIsAChange) {
  services_.answers = {""};
  actions_.EditCoefficient(1, 1);
  EXPECT_EQ(services_.EntryCaption(1, 1), "");
  EXPECT_TRUE(window_.store().EntryAt(1, 1).IsSet());
  Solve();
  EXPECT_TRUE(services_.messages.empty());
  ASSERT_EQ(services_.failures.size(), 1u);
  EXPECT_EQ(services_.failures[0].kind(), FailureKind::kConversion);
  EXPECT_EQ(services_.failures[0].PlaceName(), "a11");
}

// Copy writes the answer only while it is the answer of the entries as they are.
TEST_F(WindowActionsTest, CopyWritesTheAnswerOfTheEntriesAsTheyAre) {
  EXPECT_EQ(Copied(), "0x = 0\n0x = 0\n");
  Solve();
  EXPECT_EQ(Copied(), "0x = 0\n0x = 0\n\nСистемата има безброй решения!\n");
  Enter({"2", "3", "8", "1", "-1", "-1"});
  EXPECT_EQ(Copied(), "2x + 3y = 8\nx - y = -1\n");  // the results on screen are the old ones
  Solve();
  EXPECT_EQ(Copied(), "2x + 3y = 8\nx - y = -1\n\nx = 1\ny = 2\n");
  RunHandler(services_, [&] { window_.ClearDisplay(); });
  EXPECT_EQ(Copied(), "2x + 3y = 8\nx - y = -1\n");

  Enter({"2", "abc", "8", "1", "-1", "-1"});
  Solve();
  ASSERT_EQ(services_.failures.size(), 1u);
  EXPECT_EQ(services_.failures[0].PlaceName(), "a12");
  EXPECT_EQ(Copied(), "2x + abc·y = 8\nx - y = -1\n");
}

// Beside each decimal the exact value, or the exact verdict where it is another; what is copied
// pastes back to the same system.
TEST_F(WindowActionsTest, CopyWritesTheExactAnswerBeside) {
  const struct {
    std::vector<std::string> entries;
    const char* copied;
  } kCases[] = {
      {{"3", "0", "1", "0", "3", "2"},
       "3x = 1\n3y = 2\n\nx = 0,33333334 (точно 1/3)\ny = 0,6666667 (точно 2/3)\n"},
      {{"0,1", "0,2", "0,3", "0,3", "0,6", "0,9"},
       "0,1x + 0,2y = 0,3\n0,3x + 0,6y = 0,9\n\nСистемата няма решение!\n"
       "Точно: системата има безброй решения.\n"},
      {{"1E-30", "0", "1", "0", "1E-30", "1"},
       "1E-30x = 1\n1E-30y = 1\n\nСистемата няма решение!\n"
       "Точно: x = 1000000000000000000000000000000, y = 1000000000000000000000000000000.\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.copied);
    Enter(c.entries);
    Solve();
    services_.messages.clear();
    const std::string copied = Copied();
    EXPECT_EQ(copied, c.copied);
    const CoefficientStore before = window_.store();
    Enter({"0", "0", "0", "0", "0", "0"});
    services_.clipboard = copied;
    actions_.PasteSystem();
    EXPECT_TRUE(services_.messages.empty()) << services_.messages.front().text;
    EXPECT_EQ(window_.store(), before);
  }
}

// Paste fills every entry and clears the results, or says why not and changes nothing.
TEST_F(WindowActionsTest, PasteFillsEveryEntryOrChangesNothing) {
  Enter({"2", "3", "8", "1", "-1", "-1"});
  Solve();
  services_.clipboard = "1 2 3\n4 5 6 7";
  actions_.PasteSystem();
  ASSERT_EQ(services_.messages.size(), 1u);
  EXPECT_EQ(services_.messages[0].title, "ПОСТАВЯНЕ:");
  EXPECT_EQ(window_.store().EntryAt(1, 1).Text(), "2");
  EXPECT_EQ(services_.Results()[0], "1");

  // A clipboard whose owner does not answer is said to be so, not read as an empty text.
  services_.clipboard_answers = false;
  actions_.PasteSystem();
  ASSERT_EQ(services_.messages.size(), 2u);
  EXPECT_EQ(services_.messages[1],
            (testing::Shown{"ПОСТАВЯНЕ:",
                            "Програмата, от която е копирано, не отговори: нищо не е поставено. "
                            "Копирайте отново и опитайте пак."}));
  EXPECT_EQ(window_.store().EntryAt(1, 1).Text(), "2");
  EXPECT_EQ(services_.Results()[0], "1");
  services_.clipboard_answers = true;

  services_.clipboard = Copied();
  Enter({"0", "0", "0", "0", "0", "0"});
  actions_.PasteSystem();
  EXPECT_EQ(services_.EntryCaption(1, 1), "2");
  EXPECT_EQ(services_.EntryCaption(2, 3), "-1");
  Solve();
  EXPECT_EQ(services_.Results()[0], "1");
  EXPECT_EQ(services_.Results()[1], "2");
}

// The working shows the last solve, with the entries as they were then.
TEST_F(WindowActionsTest, WorkingShowsTheLastSolve) {
  actions_.ShowWorking();
  Enter({"3", "0", "1", "0", "3", "2"});
  Solve();
  services_.answers = {"5"};
  actions_.EditCoefficient(1, 1);
  actions_.ShowWorking();
  ASSERT_EQ(services_.texts.size(), 2u);
  EXPECT_NE(services_.texts[0].text.find("не е решавана"), std::string::npos)
      << services_.texts[0].text;
  EXPECT_EQ(services_.texts[1].title, "Как е решена системата");
  EXPECT_NE(services_.texts[1].text.find("D = 3·3 - 0·0"), std::string::npos)
      << services_.texts[1].text;
}

// After any change of the entries the working is still that of the last solve, of the system it
// shows: its first line says so. Taken back to the solved system, it says nothing of the kind.
TEST_F(WindowActionsTest, WorkingAfterAChangeSaysItIsOfThePreviousSystem) {
  const std::string note =
      "Внимание: това е решението на предишната система; въведената сега още не е решена.";
  const std::string title = "Ход на решението по правилото на Крамер";
  enum class Change { kEntryRun, kEdit, kPaste, kDrop, kOpen, kNewExercise };
  const std::string other = "x + y = 3\nx - y = 1\n";
  services_.files["/home/u/s.txt"] = other;
  auto first_line = [this] {
    const std::string& text = services_.texts.back().text;
    return text.substr(0, text.find('\n'));
  };
  for (Change change : {Change::kEntryRun, Change::kEdit, Change::kPaste, Change::kDrop,
                        Change::kOpen, Change::kNewExercise}) {
    SCOPED_TRACE(static_cast<int>(change));
    Enter({"3", "0", "1", "0", "3", "2"});
    Solve();
    actions_.ShowWorking();
    EXPECT_EQ(first_line(), title);
    switch (change) {
      case Change::kEntryRun:
        Enter({"1", "1", "3", "1", "-1", "1"});
        break;
      case Change::kEdit:
        services_.answers = {"5"};
        actions_.EditCoefficient(1, 1);
        break;
      case Change::kPaste:
        services_.clipboard = other;
        actions_.PasteSystem();
        break;
      case Change::kDrop:
        actions_.PasteText(other);
        break;
      case Change::kOpen:
        actions_.OpenFile("/home/u/s.txt");
        break;
      case Change::kNewExercise:
        actions_.NewExercise();
        break;
    }
    ASSERT_NE(window_.store().EntryAt(1, 1).Text(), "3");
    actions_.ShowWorking();
    EXPECT_EQ(first_line(), note);
    EXPECT_NE(services_.texts.back().text.find("D = 3·3 - 0·0"), std::string::npos);
    actions_.Undo();
    actions_.ShowWorking();
    EXPECT_EQ(first_line(), title);
    actions_.Redo();
    actions_.ShowWorking();
    EXPECT_EQ(first_line(), note);
  }
}

// A solve that failed is shown with the entries it failed on, not with the ones typed since.
TEST_F(WindowActionsTest, WorkingOfAFailedSolveShowsTheEntriesOfThatSolve) {
  Enter({"1", "0", "abc", "0", "1", "1"});
  Solve();
  ASSERT_EQ(services_.failures.size(), 1u);
  services_.answers = {"5"};
  actions_.EditCoefficient(1, 3);
  ASSERT_EQ(window_.store().EntryAt(1, 3).Text(), "5");
  actions_.ShowWorking();
  ASSERT_EQ(services_.texts.size(), 1u);
  const std::string& working = services_.texts[0].text;
  EXPECT_NE(working.find("\u2068abc\u2069"), std::string::npos) << working;
  EXPECT_NE(working.find("Dx = „\u2068abc\u2069“"), std::string::npos) << working;
  EXPECT_EQ(working.find("\u20685\u2069"), std::string::npos) << working;
}

}  // namespace
}  // namespace solver
