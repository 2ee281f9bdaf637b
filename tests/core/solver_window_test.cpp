#include "core/window/solver_window.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/solver/coefficient_store.h"
#include "core/text/write/failure_report.h"
#include "tests/core/fake_services.h"
#include "tests/core/test_layouts.h"

namespace solver {
namespace {

using testing::Answer;
using testing::FakeServices;
using testing::kCancel;
using testing::Shown;

Shown ResultMessage(std::string text) { return {"РЕЗУЛТАТ:", std::move(text)}; }

using testing::TestLayout;

class SolverWindowTest : public ::testing::Test {
 protected:
  void Open(int n) {
    layout_ = TestLayout(n);
    services_ = std::make_unique<FakeServices>(layout_);
    window_ = std::make_unique<SolverWindow>(*services_, *services_, layout_);
  }
  void Enter(std::vector<Answer> answers) {
    services_->answers.assign(answers.begin(), answers.end());
    const std::size_t first = services_->prompts.size();
    Click([&] { window_->EnterCoefficients(); });
    EXPECT_TRUE(services_->answers.empty());
    for (std::size_t k = first; k < services_->prompts.size(); ++k) {
      EXPECT_EQ(services_->prompts[k].text, "ВЪВЕДИ ПОРЕДНИЯ КОЕФИЦИЕНТ");
      EXPECT_EQ(services_->prompts[k].title, "вход:");
    }
  }
  // As the runtime runs a button's handler.
  void Click(const std::function<void()>& handler) { RunHandler(*services_, handler); }
  void Solve() {
    Click([&] { window_->SolveSystem(); });
  }

  WindowLayout layout_;
  std::unique_ptr<FakeServices> services_;
  std::unique_ptr<SolverWindow> window_;
};

// One prompt per entry, row by row, the index labels naming it; the texts appear only at the end.
TEST_F(SolverWindowTest, EntryRunAsksEveryEntryInOrder) {
  for (int n : {3, 2}) {
    SCOPED_TRACE(n);
    Open(n);
    std::vector<Answer> texts;
    std::vector<std::string> expected_indexes;
    for (int i = 1; i <= n; ++i) {
      for (int j = 1; j <= n + 1; ++j) {
        texts.push_back(" t" + std::to_string(i * 10 + j));
        expected_indexes.push_back(std::to_string(i) + std::to_string(j));
      }
    }
    Enter(texts);
    EXPECT_EQ(services_->IndexesAtEachPrompt(), expected_indexes);
    EXPECT_EQ(services_->prompts.size(), n == 3 ? 12u : 6u);
    // Until the last prompt is answered, the coefficient labels keep their placeholders.
    for (const auto& prompt : services_->prompts) {
      EXPECT_EQ(prompt.captions.at(services_->CoefficientLabel(1, 1)), "a11");
      EXPECT_EQ(prompt.captions.at(services_->CoefficientLabel(n, n + 1)), EntryName(n, n + 1));
    }
    for (int i = 1; i <= n; ++i) {
      for (int j = 1; j <= n + 1; ++j) {
        EXPECT_EQ(services_->Caption(services_->CoefficientLabel(i, j)),
                  " t" + std::to_string(i * 10 + j));
      }
    }
    EXPECT_EQ(services_->Caption(layout_.row_index_label), "");
    EXPECT_EQ(services_->Caption(layout_.column_index_label), "");
    EXPECT_EQ(services_->Results(), std::vector<std::string>(n, ""));
    EXPECT_TRUE(services_->failures.empty());
  }
}

TEST_F(SolverWindowTest, EachVerdictShowsItsMessageOrTheUnknowns) {
  Open(3);
  Solve();  // nothing entered: every entry counts as 0
  Solve();
  EXPECT_EQ(services_->messages,
            (std::vector<Shown>{ResultMessage("Системата има безброй решения!"),
                                ResultMessage("Системата има безброй решения!")}));
  EXPECT_EQ(services_->Results(), (std::vector<std::string>{"", "", ""}));

  Enter({"1", "1", "1", "1", "1", "1", "1", "2", "0", "1", "0", "0"});
  Solve();
  EXPECT_EQ(services_->messages.back(), ResultMessage("Системата няма решение!"));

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

  Enter({"2", kCancel, "8", "1", "-1", "-1"});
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
  EXPECT_EQ(services_->Caption(layout_.row_index_label), "");

  Solve();
  EXPECT_EQ(services_->Results(), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(services_->Caption(services_->CoefficientLabel(1, 1)), "a11");
}

// Results stay through a new entry run and through a solve that ends in a message.
TEST_F(SolverWindowTest, ResultsSurviveANewEntryRun) {
  Open(2);
  Enter({"2", "3", "8", "1", "-1", "-1"});
  Solve();
  services_->prompts.clear();
  Enter({"1", "1", "1", "1", "1", "2"});
  ASSERT_EQ(services_->prompts.size(), 6u);
  for (const auto& prompt : services_->prompts) {
    EXPECT_EQ(prompt.captions.at(layout_.result_labels[0]), "1");
    EXPECT_EQ(prompt.captions.at(layout_.result_labels[1]), "2");
  }
  Solve();
  EXPECT_EQ(services_->messages, std::vector<Shown>{ResultMessage("Системата няма решение!")});
  EXPECT_EQ(services_->Results(), (std::vector<std::string>{"1", "2"}));
}

// Rounded results that the exact answer contradicts are marked for as long as they show; results
// the entry run left from the system before it are faded and marked so, their text kept, until
// a solve or a clear takes them away.
TEST_F(SolverWindowTest, MarksResultsThatDoNotHold) {
  const std::string rounded = "закръглено — точният отговор: Ctrl+E";
  const std::string previous = "отговорът е на предишната система";
  const std::set<std::string> none;
  Open(3);
  const std::set<std::string> all(layout_.result_labels.begin(), layout_.result_labels.end());
  Enter({"0,1", "0,2", "0,3", "0,4", "0,4", "0,5", "0,6", "0,7", "0,7", "0,8", "0,9", "1"});
  Solve();
  ASSERT_EQ(services_->messages.size(), 1u);
  EXPECT_EQ(services_->messages[0].title, "ВНИМАНИЕ:");
  EXPECT_EQ(services_->Results(), (std::vector<std::string>{"-4", "4", "-2"}));
  EXPECT_EQ(services_->note, rounded);
  EXPECT_EQ(services_->faded, none);
  EXPECT_EQ(services_->announced.back(),
            "x = -4, y = 4, z = -2. Закръглено: точният отговор е друг, показва се с Ctrl+E");
  // The exact values are no rounding; the decimals again are.
  window_->ShowExact(true);
  EXPECT_EQ(services_->note, "");
  window_->ShowExact(false);
  EXPECT_EQ(services_->note, rounded);
  Click([&] { window_->ClearDisplay(); });
  EXPECT_EQ(services_->note, "");

  // An entry run, every prompt cancelled: the old results stay, faded and marked, also through a
  // solve that ends in a message.
  Enter({"1", "1", "1", "6", "2", "-1", "1", "3", "1", "2", "-1", "2,5"});
  Solve();
  EXPECT_EQ(services_->note, "");
  Enter(std::vector<Answer>(12, kCancel));
  EXPECT_EQ(services_->Results(),
            (std::vector<std::string>{"1,1428572", "2,0714285", "2,7857144"}));
  EXPECT_EQ(services_->faded, all);
  EXPECT_EQ(services_->note, previous);
  EXPECT_TRUE(
      services_->announced.back().ends_with(". Отговорът на екрана е на предишната система"))
      << services_->announced.back();
  Enter(std::vector<Answer>(12, "0"));
  Solve();
  EXPECT_EQ(services_->messages.back(), ResultMessage("Системата има безброй решения!"));
  EXPECT_EQ(services_->faded, all);
  EXPECT_EQ(services_->note, previous);
  // The next solve shows results that hold.
  Enter({"1", "1", "1", "6", "2", "-1", "1", "3", "1", "2", "-1", "2,5"});
  Solve();
  EXPECT_EQ(services_->faded, none);
  EXPECT_EQ(services_->note, "");
  // The same system typed again is no other system.
  Enter({"1", "1", "1", "6", "2", "-1", "1", "3", "1", "2", "-1", "2,5"});
  EXPECT_EQ(services_->note, "");
  EXPECT_EQ(services_->announced.back(),
            "Въведена система: x + y + z = 6; 2x − y + z = 3; x + 2y − z = 2,5");
  Enter(std::vector<Answer>(12, "1"));
  EXPECT_EQ(services_->note, previous);
  Click([&] { window_->ClearDisplay(); });
  EXPECT_EQ(services_->faded, none);
  EXPECT_EQ(services_->note, "");
}

// After the usual results or message, a second box warns where the exact answer is another,
// and only then: the verdict mended by the ranks agrees with the exact one, and answers that
// differ only in the last digits get no warning.
TEST_F(SolverWindowTest, WarnsWhereTheExactAnswerIsAnother) {
  const struct {
    const char* name;
    int n;
    std::vector<Answer> entries;
    std::vector<std::string> titles;  // of the boxes shown, in order
    const char* warning_start;        // the warning's first line, if one comes
  } kCases[] = {
      {"rounding says none, exactly infinitely many",
       2,
       {"0,1", "0,2", "0,3", "0,3", "0,6", "0,9"},
       {"РЕЗУЛТАТ:", "ВНИМАНИЕ:"},
       "Точният отговор е: системата има безброй решения.\n"},
      {"rounding solves, exactly none",
       3,
       {"1", "1", "1", "1", "0,1", "0,2", "0,3", "0,6", "0,3", "0,4", "0,5", "1,2"},
       {"ВНИМАНИЕ:"},
       "Точният отговор е: системата няма решение.\n"},
      {"rounding says none, exactly one",
       2,
       {"1E-30", "0", "1", "0", "1E-30", "1"},
       {"РЕЗУЛТАТ:", "ВНИМАНИЕ:"},
       "Точният отговор е: x = 1000000000000000000000000000000, y = "
       "1000000000000000000000000000000.\n"},
      {"both solve, the answers far apart",
       2,
       {"1", "1", "2", "1", "1,0000000000000002", "3"},
       {"ВНИМАНИЕ:"},
       "Точният отговор е: x = -4999999999999998, y = 5000000000000000.\n"},
      {"the ranks mend the verdict",
       3,
       {"1", "1", "1", "1", "1", "1", "1", "2", "1", "1", "1", "3"},
       {"РЕЗУЛТАТ:"},
       nullptr},
      {"the last digits only",
       3,
       {"1", "1", "1", "6", "2", "-1", "1", "3", "1", "2", "-1", "2,5"},
       {},
       nullptr},
      {"a step away", 2, {"0,1", "0,2", "0,7", "0,3", "0,9", "1,1"}, {}, nullptr},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Open(c.n);
    Enter(c.entries);
    Solve();
    std::vector<std::string> titles;
    for (const Shown& message : services_->messages) titles.push_back(message.title);
    EXPECT_EQ(titles, c.titles);
    if (c.warning_start == nullptr) continue;
    ASSERT_FALSE(services_->messages.empty());
    const std::string& warning = services_->messages.back().text;
    EXPECT_TRUE(warning.starts_with(c.warning_start)) << warning;
    EXPECT_NE(warning.find("закръгл"), std::string::npos) << warning;
    EXPECT_TRUE(warning.ends_with("Подробностите са в „покажи изчисленията“.")) << warning;
  }
}

// The result labels switch between the decimals and the exact values, and say both in their
// descriptions; a window opens with the decimals.
TEST_F(SolverWindowTest, ResultsShowTheExactValuesOnRequest) {
  Open(3);
  EXPECT_FALSE(window_->exact_shown());
  Enter({"1", "1", "1", "6", "2", "-1", "1", "3", "1", "2", "-1", "2,5"});
  Solve();
  EXPECT_EQ(services_->Results(),
            (std::vector<std::string>{"1,1428572", "2,0714285", "2,7857144"}));
  const std::vector<std::string> both = {"x = 1,1428572 (точно 8/7)", "y = 2,0714285 (точно 29/14)",
                                         "z = 2,7857144 (точно 39/14)"};
  EXPECT_EQ(services_->ResultDescriptions(), both);
  window_->ShowExact(true);
  EXPECT_EQ(services_->Results(), (std::vector<std::string>{"8/7", "29/14", "39/14"}));
  EXPECT_EQ(services_->ResultDescriptions(), both);
  window_->ShowExact(false);
  EXPECT_EQ(services_->Results(),
            (std::vector<std::string>{"1,1428572", "2,0714285", "2,7857144"}));

  // Chosen before a solve, it holds for the next; an integer is written once.
  window_->ShowExact(true);
  Enter({"1", "1", "1", "6", "2", "-1", "1", "3", "1", "2", "-1", "2"});
  EXPECT_EQ(services_->Results(), (std::vector<std::string>{"8/7", "29/14", "39/14"}));
  Solve();
  EXPECT_EQ(services_->Results(), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(services_->ResultDescriptions(), (std::vector<std::string>{"x = 1", "y = 2", "z = 3"}));

  // Where rounding gives an answer and the exact one has none, the labels show a dash.
  Enter({"1", "1", "1", "1", "0,1", "0,2", "0,3", "0,6", "0,3", "0,4", "0,5", "1,2"});
  Solve();
  EXPECT_EQ(services_->Results(), (std::vector<std::string>{"—", "—", "—"}));
  EXPECT_EQ(services_->ResultDescriptions()[0],
            "x = 2,8823037e+15 (точно: системата няма решение)");

  Click([&] { window_->ClearDisplay(); });
  EXPECT_EQ(services_->Results(), (std::vector<std::string>{"", "", ""}));
  EXPECT_EQ(services_->ResultDescriptions(), (std::vector<std::string>{"", "", ""}));
  window_->ShowExact(false);
  EXPECT_EQ(services_->Results(), (std::vector<std::string>{"", "", ""}));
}

TEST_F(SolverWindowTest, CloseUnloadsTheWindow) {
  Open(2);
  Click([&] { window_->CloseWindow(); });
  EXPECT_EQ(services_->unloads, 1);
  EXPECT_TRUE(services_->messages.empty());
}

}  // namespace
}  // namespace solver
