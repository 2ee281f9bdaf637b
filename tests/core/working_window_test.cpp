// The working's window: the method chosen at its top, kept until the program ends; a step at a
// time or the whole working, each change said to a screen reader; the PDF of the method shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/window/window_actions.h"
#include "core/window/working_view.h"
#include "tests/core/fake_services.h"
#include "tests/core/test_layouts.h"
#include "tests/core/text_lines.h"

namespace solver {
namespace {

// A runtime whose working window is scripted: each action a choice ("3"), a step ("next"), the
// whole text ("all") or the PDF button ("pdf"); it keeps the text shown after each.
class SteppingServices : public testing::FakeServices {
 public:
  using FakeServices::FakeServices;

  void ShowTextPages(std::string_view title, const TextPages& pages,
                     const std::vector<TextButton>& buttons) override {
    choices.assign(pages.choices.begin(), pages.choices.end());
    chosen.push_back(pages.chosen);
    captions = {std::string(pages.list_label), std::string(pages.next_caption),
                std::string(pages.all_caption)};
    shown.push_back(pages.text());
    for (const std::string& action : script) {
      if (action == "next") {
        said.push_back(pages.next());
      } else if (action == "all") {
        said.push_back(pages.all());
      } else if (action == "pdf") {
        presses = {std::string(buttons.front().caption)};
        ShowText(title, pages.text(), buttons);
        continue;
      } else {
        said.push_back(pages.choose(std::stoul(action)));
      }
      shown.push_back(pages.text());
    }
    script.clear();
  }

  std::vector<std::string> script;
  std::vector<std::string> choices;
  std::vector<std::size_t> chosen;
  std::vector<std::string> captions;
  std::vector<std::string> shown;
  std::vector<std::string> said;
};

class WorkingWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    services_.answers = {"2", "3", "8", "1", "-1", "-1"};
    RunHandler(services_, [&] { window_.EnterCoefficients(); });
    RunHandler(services_, [&] { window_.SolveSystem(); });
  }

  WindowLayout layout_ = testing::TwoUnknowns();
  SteppingServices services_{layout_};
  SolverWindow window_{services_, services_, layout_};
  WindowActions actions_{services_, services_, services_, window_};
};

TEST_F(WorkingWindowTest, TheMethodChosenStaysUntilTheProgramEnds) {
  actions_.ShowWorking();
  EXPECT_EQ(services_.choices, (std::vector<std::string>{"правило на Крамер", "заместване",
                                                         "събиране", "метод на Гаус"}));
  EXPECT_EQ(services_.captions,
            (std::vector<std::string>{"&метод:", "&следваща стъпка", "покажи &всичко"}));
  EXPECT_TRUE(services_.shown[0].starts_with("Ход на решението по правилото на Крамер\n"));
  services_.script = {"3"};
  actions_.ShowWorking();
  EXPECT_TRUE(services_.shown.back().starts_with("Ход на решението по метода на Гаус\n"));
  EXPECT_EQ(services_.said.back(), "Ход на решението по метода на Гаус, показан изцяло.");
  // Opened again, the window shows the method last chosen.
  actions_.ShowWorking();
  EXPECT_EQ(services_.chosen, (std::vector<std::size_t>{0, 0, 3}));
  EXPECT_EQ(actions_.working_method(), WorkingMethod::kGauss);
  EXPECT_TRUE(services_.shown.back().starts_with("Ход на решението по метода на Гаус\n"));
}

// A step at a time: the opening and the steps so far, the step just shown said; after the last,
// the whole working again; "покажи всичко" at any time.
TEST_F(WorkingWindowTest, StepsThroughTheWorking) {
  services_.script = {"1", "next", "next", "all", "next", "2"};
  actions_.ShowWorking();
  ASSERT_EQ(services_.shown.size(), 7u);
  const std::string& whole = services_.shown[1];
  EXPECT_EQ(services_.shown[2],
            "Ход на решението чрез заместване\n"
            "\n"
            "Системата:\n"
            "  2x + 3y = 8\n"
            "  x - y = -1\n"
            "\n"
            "Изразяваме x от второто уравнение, защото коефициентът пред x е 1:\n"
            "  x = y - 1\n");
  EXPECT_TRUE(services_.shown[3].starts_with(services_.shown[2] + "\nЗаместваме x"));
  EXPECT_TRUE(whole.starts_with(services_.shown[3]));
  EXPECT_EQ(services_.shown[4], whole);
  EXPECT_EQ(services_.said[1],
            "Стъпка 1 от 6: Изразяваме x от второто уравнение, защото коефициентът пред x е 1:");
  EXPECT_EQ(services_.said[2], "Стъпка 2 от 6: Заместваме x в първото уравнение:");
  EXPECT_EQ(services_.said[3], "Показан е целият ход на решението.");
  // Another method while stepping starts at its own first step.
  EXPECT_EQ(services_.said[5],
            "Стъпка 1 от 5: Умножаваме второто уравнение по \u22122 и го събираме с първото, за да "
            "изчезне x:");
  EXPECT_TRUE(services_.shown[6].starts_with("Ход на решението чрез събиране\n"));
  EXPECT_TRUE(services_.shown[6].ends_with(
      "за да изчезне x:\n  -2·(x - y) + (2x + 3y) = -2·(-1) + 8\n  5y = 10\n"));
}

TEST_F(WorkingWindowTest, TheLastStepShowsTheWholeWorkingAgain) {
  const auto working = [](WorkingMethod method) {
    return "Заглавие " + std::string(MethodName(method)) +
           "\n\nСистемата:\n  x = 1\n\nА\n  1\n\nБ\n";
  };
  WorkingView view(WorkingMethod::kGauss, working);
  EXPECT_EQ(view.NextStep(), "Стъпка 1 от 2: А");
  EXPECT_EQ(view.Text(), "Заглавие gauss\n\nСистемата:\n  x = 1\n\nА\n  1\n");
  EXPECT_EQ(view.Choose(WorkingMethod::kElimination), "Стъпка 1 от 2: А");
  EXPECT_EQ(view.NextStep(), "Стъпка 2 от 2: Б");
  EXPECT_EQ(view.Text(), view.WholeText());
  EXPECT_EQ(view.Choose(WorkingMethod::kCramer), "Заглавие cramer, показан изцяло.");
}

// Another method chosen at a later step starts again at its first.
TEST_F(WorkingWindowTest, AnotherMethodStartsAtItsFirstStep) {
  const auto working = [](WorkingMethod method) {
    return "Заглавие " + std::string(MethodName(method)) +
           "\n\nСистемата:\n  x = 1\n\nА\n\nБ\n\nВ\n";
  };
  WorkingView view(WorkingMethod::kGauss, working);
  view.NextStep();
  EXPECT_EQ(view.NextStep(), "Стъпка 2 от 3: Б");
  EXPECT_EQ(view.Choose(WorkingMethod::kSubstitution), "Стъпка 1 от 3: А");
  EXPECT_EQ(view.Text(), "Заглавие substitution\n\nСистемата:\n  x = 1\n\nА\n");
}

// A working that is all opening, as one before any solve is, has no step to show.
TEST_F(WorkingWindowTest, AWorkingWithoutStepsSaysSo) {
  const auto working = [](WorkingMethod) { return std::string("Заглавие\n\nСистемата:\n"); };
  WorkingView view(WorkingMethod::kGauss, working);
  EXPECT_EQ(view.NextStep(), "Ходът на решението няма стъпки.");
  EXPECT_EQ(view.Text(), "Заглавие\n\nСистемата:\n");
}

// The PDF holds the whole working of the method shown, whatever step the window is at.
TEST_F(WorkingWindowTest, ThePdfHoldsTheMethodShown) {
  services_.chosen_files = {"/tmp/работа.pdf"};
  services_.script = {"2", "next", "pdf"};
  actions_.ShowWorking();
  const testing::Shown& pdf = services_.pdfs["/tmp/работа.pdf"];
  EXPECT_EQ(pdf.title, "Как е решена системата");
  EXPECT_TRUE(pdf.text.starts_with("Ход на решението чрез събиране\n"));
  EXPECT_EQ(pdf.text, services_.shown[1]);
}

}  // namespace
}  // namespace solver
