#include "core/window/window_actions.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace solver {
namespace {

// A runtime that opens no window: scripted answers for the prompts, a clipboard of its own, and a
// record of what is shown.
class FakeServices : public FormServices {
 public:
  void SetCaption(std::string_view label, std::string_view text) override {
    captions[std::string(label)] = std::string(text);
  }
  std::string PromptForText(std::string_view, std::string_view) override { return Next(); }
  void ShowMessage(std::string_view text, std::string_view title) override {
    messages.push_back(std::string(title) + "|" + std::string(text));
  }
  void UnloadWindow() override {}
  void ReportFailure(const Failure& failure) override { failures.push_back(failure.place()); }

  std::optional<std::string> PromptToEdit(std::string_view prompt, std::string_view title,
                                          std::string_view current) override {
    prompts.push_back(std::string(title) + "|" + std::string(prompt) + "|" + std::string(current) +
                      "|" + captions["Row"] + captions["Column"]);
    if (answers.front() == kCancel) {
      answers.pop_front();
      return std::nullopt;
    }
    return Next();
  }
  std::optional<std::string> ClipboardText() override {
    if (!clipboard_answers) return std::nullopt;
    return clipboard;
  }
  void SetClipboardText(std::string_view text) override { clipboard = text; }
  void ShowText(std::string_view title, std::string_view text) override {
    texts.push_back(std::string(title) + "|" + std::string(text));
  }

  static constexpr const char* kCancel = "\x01 cancel";
  std::deque<std::string> answers;
  std::map<std::string, std::string> captions;
  std::vector<std::string> prompts, messages, failures, texts;
  std::string clipboard;
  bool clipboard_answers = true;

 private:
  std::string Next() {
    std::string answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

WindowLayout TwoUnknowns() {
  return {.n = 2,
          .enter_button = "Command1",
          .solve_button = "Command2",
          .clear_button = "Command3",
          .close_button = "Command4",
          .coefficient_labels = {{"a11", "a12", "a13"}, {"a21", "a22", "a23"}},
          .row_index_label = "Row",
          .column_index_label = "Column",
          .result_labels = {"x", "y"}};
}

class WindowActionsTest : public ::testing::Test {
 protected:
  void Enter(std::vector<std::string> texts) {
    services_.answers.assign(texts.begin(), texts.end());
    RunHandler(services_, [&] { window_.EnterCoefficients(); });
  }
  void Solve() {
    RunHandler(services_, [&] { window_.SolveSystem(); });
  }
  std::string Copied() {
    actions_.CopySystem();
    return services_.clipboard;
  }

  WindowLayout layout_ = TwoUnknowns();
  FakeServices services_;
  SolverWindow window_{services_, layout_};
  WindowActions actions_{services_, window_};
};

// The prompt names the entry and opens on its text; OK on a new text stores it and clears the
// results, OK on the same text and Cancel keep the system and its results.
TEST_F(WindowActionsTest, ChangingOneEntry) {
  Enter({"2", "3", "8", "1", "-1", "-1"});
  Solve();
  services_.answers = {"3", FakeServices::kCancel, "7"};
  actions_.EditCoefficient(1, 2);
  actions_.EditCoefficient(1, 2);
  EXPECT_EQ(services_.captions["x"], "1");
  EXPECT_EQ(services_.prompts[0], "промяна:|ВЪВЕДИ КОЕФИЦИЕНТА a12|3|12");
  EXPECT_EQ(services_.captions["Row"] + services_.captions["Column"], "");

  actions_.EditCoefficient(2, 3);
  EXPECT_EQ(window_.store().EntryAt(2, 3).Text(), "7");
  EXPECT_EQ(services_.captions["a23"], "7");
  EXPECT_EQ(services_.captions["x"], "");
  EXPECT_EQ(services_.captions["y"], "");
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
  EXPECT_EQ(services_.failures, std::vector<std::string>{"a12"});
  EXPECT_EQ(Copied(), "2x + abc·y = 8\nx - y = -1\n");
}

// Paste fills every entry and clears the results, or says why not and changes nothing.
TEST_F(WindowActionsTest, PasteFillsEveryEntryOrChangesNothing) {
  Enter({"2", "3", "8", "1", "-1", "-1"});
  Solve();
  services_.clipboard = "1 2 3\n4 5 6 7";
  actions_.PasteSystem();
  ASSERT_EQ(services_.messages.size(), 1u);
  EXPECT_TRUE(services_.messages[0].starts_with("ПОСТАВЯНЕ:|")) << services_.messages[0];
  EXPECT_EQ(window_.store().EntryAt(1, 1).Text(), "2");
  EXPECT_EQ(services_.captions["x"], "1");

  // A clipboard whose owner does not answer is said to be so, not read as an empty text.
  services_.clipboard_answers = false;
  actions_.PasteSystem();
  ASSERT_EQ(services_.messages.size(), 2u);
  EXPECT_EQ(services_.messages[1],
            "ПОСТАВЯНЕ:|Програмата, от която е копирано, не отговори: нищо не е поставено. "
            "Копирайте отново и опитайте пак.");
  EXPECT_EQ(window_.store().EntryAt(1, 1).Text(), "2");
  EXPECT_EQ(services_.captions["x"], "1");
  services_.clipboard_answers = true;

  services_.clipboard = Copied();
  Enter({"0", "0", "0", "0", "0", "0"});
  actions_.PasteSystem();
  EXPECT_EQ(services_.captions["a11"], "2");
  EXPECT_EQ(services_.captions["a23"], "-1");
  Solve();
  EXPECT_EQ(services_.captions["x"], "1");
  EXPECT_EQ(services_.captions["y"], "2");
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
  EXPECT_NE(services_.texts[0].find("не е решавана"), std::string::npos) << services_.texts[0];
  EXPECT_TRUE(services_.texts[1].starts_with("Как е решена системата|"));
  EXPECT_NE(services_.texts[1].find("D = 3·3 - 0·0"), std::string::npos) << services_.texts[1];
}

}  // namespace
}  // namespace solver
