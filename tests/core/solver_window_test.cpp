#include "core/window/solver_window.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "core/solver/coefficient_store.h"
#include "core/text/failure_report.h"

namespace solver {
namespace {

// A runtime that opens no window: it scripts the prompt answers and records what is shown.
class RecordingServices : public FormServices {
 public:
  explicit RecordingServices(const WindowLayout& layout) : layout_(layout) {
    for (int i = 1; i <= layout.n; ++i) {
      for (int j = 1; j <= layout.n + 1; ++j) captions[CoefficientLabel(i, j)] = EntryName(i, j);
    }
  }

  void SetCaption(std::string_view label, std::string_view text) override {
    captions[std::string(label)] = std::string(text);
  }
  std::string PromptForText(std::string_view prompt, std::string_view title) override {
    EXPECT_EQ(prompt, "ВЪВЕДИ ПОРЕДНИЯ КОЕФИЦИЕНТ");
    EXPECT_EQ(title, "вход:");
    // What the user sees beside the prompt while it waits.
    prompts_seen.push_back(captions[layout_.row_index_label] +
                           captions[layout_.column_index_label]);
    shown_while_prompting.push_back(captions);
    if (answers.empty()) {
      ADD_FAILURE() << "unexpected prompt";
      return {};
    }
    std::string answer = answers.front();
    answers.pop_front();
    return answer;
  }
  void ShowMessage(std::string_view text, std::string_view title) override {
    EXPECT_EQ(title, "РЕЗУЛТАТ:");
    messages.emplace_back(text);
  }
  void UnloadWindow() override { ++unloads; }
  void ReportFailure(const Failure& failure) override { failures.push_back(failure); }

  const std::string& CoefficientLabel(int i, int j) const {
    return layout_.coefficient_labels[i - 1][j - 1];
  }
  std::string Caption(const std::string& label) { return captions[label]; }
  std::vector<std::string> Results() {
    std::vector<std::string> texts;
    for (const auto& label : layout_.result_labels) texts.push_back(captions[label]);
    return texts;
  }

  std::deque<std::string> answers;
  std::map<std::string, std::string> captions;
  std::vector<std::string> prompts_seen;
  std::vector<std::map<std::string, std::string>> shown_while_prompting;
  std::vector<std::string> messages;
  std::vector<Failure> failures;
  int unloads = 0;

 private:
  const WindowLayout& layout_;
};

WindowLayout TestLayout(int n) {
  WindowLayout layout{.n = n,
                      .enter_button = "Command1",
                      .solve_button = "Command2",
                      .clear_button = "Command3",
                      .close_button = "Command4",
                      .coefficient_labels = {},
                      .row_index_label = "RowIndex",
                      .column_index_label = "ColumnIndex",
                      .result_labels = {}};
  for (int i = 1; i <= n; ++i) {
    layout.coefficient_labels.emplace_back();
    for (int j = 1; j <= n + 1; ++j)
      layout.coefficient_labels.back().push_back("Coef" + EntryName(i, j));
    layout.result_labels.push_back("Result" + std::to_string(i));
  }
  return layout;
}

class SolverWindowTest : public ::testing::Test {
 protected:
  void Open(int n) {
    layout_ = TestLayout(n);
    services_ = std::make_unique<RecordingServices>(layout_);
    window_ = std::make_unique<SolverWindow>(*services_, layout_);
  }
  void Enter(std::vector<std::string> texts) {
    services_->answers.assign(texts.begin(), texts.end());
    Click([&] { window_->EnterCoefficients(); });
    EXPECT_TRUE(services_->answers.empty());
  }
  // As the runtime runs a button's handler.
  void Click(const std::function<void()>& handler) { RunHandler(*services_, handler); }
  void Solve() {
    Click([&] { window_->SolveSystem(); });
  }

  WindowLayout layout_;
  std::unique_ptr<RecordingServices> services_;
  std::unique_ptr<SolverWindow> window_;
};

// One prompt per entry, row by row, the index labels naming it; the texts appear only at the end.
TEST_F(SolverWindowTest, EntryRunAsksEveryEntryInOrder) {
  for (int n : {3, 2}) {
    SCOPED_TRACE(n);
    Open(n);
    std::vector<std::string> texts;
    std::vector<std::string> expected_indexes;
    for (int i = 1; i <= n; ++i) {
      for (int j = 1; j <= n + 1; ++j) {
        texts.push_back(" t" + std::to_string(i * 10 + j));
        expected_indexes.push_back(std::to_string(i) + std::to_string(j));
      }
    }
    Enter(texts);
    EXPECT_EQ(services_->prompts_seen, expected_indexes);
    EXPECT_EQ(services_->prompts_seen.size(), n == 3 ? 12u : 6u);
    // Until the last prompt is answered, the coefficient labels keep their placeholders.
    for (const auto& shown : services_->shown_while_prompting) {
      EXPECT_EQ(shown.at(services_->CoefficientLabel(1, 1)), "a11");
      EXPECT_EQ(shown.at(services_->CoefficientLabel(n, n + 1)), EntryName(n, n + 1));
    }
    for (int i = 1; i <= n; ++i) {
      for (int j = 1; j <= n + 1; ++j) {
        EXPECT_EQ(services_->Caption(services_->CoefficientLabel(i, j)),
                  " t" + std::to_string(i * 10 + j));
      }
    }
    EXPECT_EQ(services_->Caption("RowIndex"), "");
    EXPECT_EQ(services_->Caption("ColumnIndex"), "");
    EXPECT_EQ(services_->Results(), std::vector<std::string>(n, ""));
    EXPECT_TRUE(services_->failures.empty());
  }
}

TEST_F(SolverWindowTest, EachVerdictShowsItsMessageOrTheUnknowns) {
  Open(3);
  Solve();  // nothing entered: every entry counts as 0
  Solve();
  EXPECT_EQ(services_->messages, (std::vector<std::string>{"Системата има безброй решения!",
                                                           "Системата има безброй решения!"}));
  EXPECT_EQ(services_->Results(), (std::vector<std::string>{"", "", ""}));

  Enter({"1", "1", "1", "1", "1", "1", "1", "2", "0", "1", "0", "0"});
  Solve();
  EXPECT_EQ(services_->messages.back(), "Системата няма решение!");

  Enter({"1", "1", "1", "6", "2", "-1", "1", "3", "1", "2", "-1", "2"});
  Solve();
  EXPECT_EQ(services_->messages.size(), 3u);
  EXPECT_EQ(services_->Results(), (std::vector<std::string>{"1", "2", "3"}));

  Open(2);
  Enter({"3", "0", "1", "0", "3", "2"});
  Solve();
  EXPECT_TRUE(services_->messages.empty());
  EXPECT_EQ(services_->Results(), (std::vector<std::string>{"0,33333334", "0,6666667"}));
  EXPECT_TRUE(services_->failures.empty());
}

// A cancelled prompt stores the empty text; the solve fails without touching the screen and the
// window goes on working.
TEST_F(SolverWindowTest, CancelledPromptFailsTheSolveAndTheWindowGoesOn) {
  Open(2);
  Enter({"2", "3", "8", "1", "-1", "-1"});
  Solve();
  ASSERT_EQ(services_->Results(), (std::vector<std::string>{"1", "2"}));

  Enter({"2", "", "8", "1", "-1", "-1"});
  EXPECT_EQ(services_->Caption(services_->CoefficientLabel(1, 2)), "");
  const auto before = services_->captions;
  Solve();
  ASSERT_EQ(services_->failures.size(), 1u);
  EXPECT_EQ(services_->failures[0].kind(), FailureKind::kConversion);
  EXPECT_EQ(services_->failures[0].PlaceName(), "a12");
  EXPECT_EQ(FailureReportText(services_->failures[0]).find("a12") != std::string::npos, true);
  EXPECT_TRUE(services_->messages.empty());
  EXPECT_EQ(services_->captions, before);
  EXPECT_EQ(window_->store().EntryAt(1, 2).Text(), "");
  EXPECT_TRUE(window_->store().EntryAt(1, 2).IsSet());

  Enter({"3", "0", "1", "0", "3", "2"});
  Solve();
  EXPECT_EQ(services_->failures.size(), 1u);
  EXPECT_EQ(services_->Results(), (std::vector<std::string>{"0,33333334", "0,6666667"}));
}

TEST_F(SolverWindowTest, OverflowReportsAndChangesNothing) {
  Open(2);
  Enter({"1E-15", "1E15", "0", "0", "1E-15", "-1E15"});
  const auto before = services_->captions;
  Solve();
  ASSERT_EQ(services_->failures.size(), 1u);
  EXPECT_EQ(services_->failures[0].kind(), FailureKind::kOverflow);
  EXPECT_EQ(services_->failures[0].PlaceName(), "x");
  EXPECT_EQ(services_->captions, before);
  EXPECT_TRUE(services_->messages.empty());
}

// Clearing restores the opening look but keeps the store, so the same results come back.
TEST_F(SolverWindowTest, ClearThenSolveUsesTheLastEntries) {
  Open(3);
  const auto opening = services_->captions;
  Click([&] { window_->ClearDisplay(); });
  for (const auto& [label, text] : opening) EXPECT_EQ(services_->Caption(label), text) << label;

  Enter({"1", "1", "1", "6", "2", "-1", "1", "3", "1", "2", "-1", "2"});
  Solve();
  Click([&] { window_->ClearDisplay(); });
  for (const auto& [label, text] : opening) EXPECT_EQ(services_->Caption(label), text) << label;
  EXPECT_EQ(services_->Results(), (std::vector<std::string>{"", "", ""}));
  EXPECT_EQ(services_->Caption("RowIndex"), "");

  Solve();
  EXPECT_EQ(services_->Results(), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(services_->Caption(services_->CoefficientLabel(1, 1)), "a11");
}

// Results stay through a new entry run and through a solve that ends in a message.
TEST_F(SolverWindowTest, ResultsSurviveANewEntryRun) {
  Open(2);
  Enter({"2", "3", "8", "1", "-1", "-1"});
  Solve();
  services_->shown_while_prompting.clear();
  Enter({"1", "1", "1", "1", "1", "2"});
  ASSERT_EQ(services_->shown_while_prompting.size(), 6u);
  for (const auto& shown : services_->shown_while_prompting) {
    EXPECT_EQ(shown.at("Result1"), "1");
    EXPECT_EQ(shown.at("Result2"), "2");
  }
  Solve();
  EXPECT_EQ(services_->messages, std::vector<std::string>{"Системата няма решение!"});
  EXPECT_EQ(services_->Results(), (std::vector<std::string>{"1", "2"}));
}

TEST_F(SolverWindowTest, CloseUnloadsTheWindow) {
  Open(2);
  Click([&] { window_->CloseWindow(); });
  EXPECT_EQ(services_->unloads, 1);
  EXPECT_TRUE(services_->messages.empty());
}

}  // namespace
}  // namespace solver
