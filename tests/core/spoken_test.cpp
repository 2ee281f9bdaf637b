#include "core/text/spoken/spoken.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/window/solver_window.h"
#include "core/window/window_actions.h"
#include "tests/core/fake_services.h"
#include "tests/core/test_layouts.h"

namespace solver {
namespace {

using testing::FakeServices;

TEST(SpokenTest, EveryCoefficientLabelSaysWhichEntryItShows) {
  for (int n : {2, 3}) {
    const WindowLayout layout = testing::TestLayout(n);
    FakeServices services(layout);
    const SolverWindow window(services, services, layout);
    SCOPED_TRACE(n);
    EXPECT_EQ(services.roles.at(services.CoefficientLabel(1, 2)),
              "a12, коефициентът пред y в първото уравнение");
    EXPECT_EQ(services.roles.at(services.CoefficientLabel(n, 1)),
              n == 3 ? "a31, коефициентът пред x в третото уравнение"
                     : "a21, коефициентът пред x във второто уравнение");
    EXPECT_EQ(services.roles.at(services.CoefficientLabel(2, n + 1)),
              EntryName(2, n + 1) + ", свободният член на второто уравнение");
    EXPECT_EQ(services.roles.size(), static_cast<std::size_t>(n * (n + 1)));
  }
}

// Each prompt of the entry run says which entry it asks for, as the index labels show it.
TEST(SpokenTest, EachPromptOfTheEntryRunSaysWhichEntry) {
  const WindowLayout layout = testing::TwoUnknowns();
  FakeServices services(layout);
  SolverWindow window(services, services, layout);
  services.answers.assign({"2", "3", "8", "1", "-1", "-1"});
  RunHandler(services, [&] { window.EnterCoefficients(); });
  std::vector<std::string> roles;
  for (const testing::Prompt& prompt : services.prompts) roles.push_back(prompt.spoken_role);
  EXPECT_EQ(roles, (std::vector<std::string>{"a11, коефициентът пред x в първото уравнение",
                                             "a12, коефициентът пред y в първото уравнение",
                                             "a13, свободният член на първото уравнение",
                                             "a21, коефициентът пред x във второто уравнение",
                                             "a22, коефициентът пред y във второто уравнение",
                                             "a23, свободният член на второто уравнение"}));
}

// Each action that changes what the window shows, where no box says it, says it once; the boxes
// speak for themselves.
TEST(SpokenTest, EachChangeOnScreenIsSaidOnce) {
  const WindowLayout layout = testing::TwoUnknowns();
  FakeServices services(layout);
  SolverWindow window(services, services, layout);
  WindowActions actions(services, services, services, window, 7);
  const auto run = [&](const std::function<void()>& action) {
    services.announced.clear();
    RunHandler(services, action);
    return services.announced;
  };
  using Said = std::vector<std::string>;

  // Nothing to take back or make again: nothing changes, and nothing is said.
  EXPECT_EQ(run([&] { actions.Undo(); }), Said{});
  EXPECT_EQ(run([&] { actions.Redo(); }), Said{});
  services.answers.assign({"2", "3", "8", "1", "-1", "-1"});
  EXPECT_EQ(run([&] { window.EnterCoefficients(); }),
            Said{"Въведена система: 2x + 3y = 8; x − y = −1"});
  EXPECT_EQ(run([&] { window.SolveSystem(); }), Said{"x = 1, y = 2"});
  EXPECT_EQ(run([&] { actions.CopySystem(); }), Said{});

  services.answers.assign({"4"});
  EXPECT_EQ(run([&] { actions.EditCoefficient(1, 2); }),
            Said{"a12, коефициентът пред y в първото уравнение, е 4"});
  services.answers.assign({""});
  EXPECT_EQ(run([&] { actions.EditCoefficient(2, 3); }),
            Said{"a23, свободният член на второто уравнение, е празно"});
  services.answers.assign({testing::kCancel});
  EXPECT_EQ(run([&] { actions.EditCoefficient(2, 3); }), Said{});

  EXPECT_EQ(run([&] { actions.Undo(); }),
            Said{"Отменихте промяната на a23. Системата: 2x + 4y = 8; x − y = −1"});
  EXPECT_EQ(run([&] { actions.Redo(); }),
            Said{"Повторихте промяната на a23. Системата: 2x + 4y = 8; x − y = празно"});
  EXPECT_EQ(run([&] { actions.Undo(); }).size(), 1u);

  // The results as the labels show them, decimals or exact values.
  EXPECT_EQ(run([&] { window.SolveSystem(); }), Said{"x = 0,6666667, y = 1,6666666"});
  EXPECT_EQ(run([&] { actions.ToggleExact(); }),
            Said{"x = 0,6666667 (точно 2/3), y = 1,6666666 (точно 5/3)"});
  EXPECT_EQ(run([&] { window.ClearDisplay(); }), Said{"Екранът е изчистен"});
  EXPECT_EQ(run([&] { actions.ToggleExact(); }),
            Said{"Отговорите ще се показват като десетични дроби"});

  // Every sign a minus, also before the first term and before a letter, where a hyphen reads as
  // a dash; a text that is no number is read beside its unknown.
  services.clipboard = "-x + y = 3\nx − y = -1\n";
  EXPECT_EQ(run([&] { actions.PasteSystem(); }), Said{"Поставена система: −x + y = 3; x − y = −1"});
  services.answers.assign({"abc"});
  EXPECT_EQ(run([&] { actions.EditCoefficient(2, 1); }),
            Said{"a21, коефициентът пред x във второто уравнение, е abc"});
  EXPECT_EQ(run([&] { actions.Undo(); }).size(), 1u);
  EXPECT_EQ(run([&] { actions.Redo(); }),
            Said{"Повторихте промяната на a21. Системата: −x + y = 3; abc по x − y = −1"});
  services.clipboard = "x + y = 3\nx − y = 1\n";
  EXPECT_EQ(run([&] { actions.PasteSystem(); }), Said{"Поставена система: x + y = 3; x − y = 1"});
  services.clipboard = "x + y =";
  EXPECT_EQ(run([&] { actions.PasteSystem(); }), Said{});
  services.files["/s.txt"] = "3x = 1\ny = 2\n";
  services.chosen_files.push_back("/s.txt");
  EXPECT_EQ(run([&] { actions.OpenSystem(); }), Said{"Отворена система: 3x = 1; y = 2"});
  const Said exercise = run([&] { actions.NewExercise(); });
  ASSERT_EQ(exercise.size(), 1u);
  EXPECT_TRUE(exercise[0].starts_with("Нова задача: ")) << exercise[0];
  // A kind chosen makes an exercise of it at once.
  const Said chosen = run([&] { actions.ChooseExerciseKind(ExerciseKind::kNone); });
  ASSERT_EQ(chosen.size(), 1u);
  EXPECT_TRUE(chosen[0].starts_with("Нова задача: ")) << chosen[0];
  EXPECT_NE(chosen[0], exercise[0]);
  // With the exact answer shown, a solve says both values.
  services.answers.assign({"1", "1", "3", "1", "-1", "1"});
  run([&] { window.EnterCoefficients(); });
  run([&] { actions.ToggleExact(); });
  EXPECT_EQ(run([&] { window.SolveSystem(); }), Said{"x = 2, y = 1"});
  services.answers.assign({"2", "0", "1", "0", "3", "1"});
  run([&] { window.EnterCoefficients(); });
  EXPECT_EQ(run([&] { window.SolveSystem(); }),
            Said{"x = 0,5 (точно 1/2), y = 0,33333334 (точно 1/3)"});
  run([&] { actions.ToggleExact(); });

  // A verdict and a failure are boxes of their own, also where an entry run left the results of
  // the system before it on screen.
  services.answers.assign({"1", "1", "5", "2", "-1", "1"});
  run([&] { window.EnterCoefficients(); });
  run([&] { window.SolveSystem(); });
  services.answers.assign({"1", "1", "1", "1", "1", "2"});
  run([&] { window.EnterCoefficients(); });
  EXPECT_EQ(run([&] { window.SolveSystem(); }), Said{});
  services.answers.assign({"abc"});
  run([&] { actions.EditCoefficient(1, 1); });
  EXPECT_EQ(run([&] { window.SolveSystem(); }), Said{});
  EXPECT_FALSE(services.failures.empty());
}

// A warning box comes first, and the results are said once it is closed, so that the box does
// not cut them short.
TEST(SpokenTest, ResultsAreSaidAfterAWarning) {
  struct Services : FakeServices {
    using FakeServices::FakeServices;
    void ShowMessage(std::string_view text, std::string_view title) override {
      FakeServices::ShowMessage(text, title);
      said_before_box = announced.size();
    }
    std::size_t said_before_box = 99;
  };
  const WindowLayout layout = testing::ThreeUnknowns();
  Services services(layout);
  SolverWindow window(services, services, layout);
  services.answers.assign(
      {"1", "1", "1", "1", "0,1", "0,2", "0,3", "0,6", "0,3", "0,4", "0,5", "1,2"});
  RunHandler(services, [&] { window.EnterCoefficients(); });
  services.announced.clear();
  RunHandler(services, [&] { window.SolveSystem(); });
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].title, "ВНИМАНИЕ:");
  EXPECT_EQ(services.said_before_box, 0u);
  ASSERT_EQ(services.announced.size(), 1u);
  EXPECT_TRUE(services.announced[0].starts_with("x = 2,8823037e+15")) << services.announced[0];
}

TEST(SpokenTest, NothingEnteredIsSaidSo) {
  const WindowLayout layout = testing::TwoUnknowns();
  FakeServices services(layout);
  SolverWindow window(services, services, layout);
  services.answers.assign({"1", "2", "3", "4", "5", "6"});
  RunHandler(services, [&] { window.EnterCoefficients(); });
  services.announced.clear();
  window.Undo();
  EXPECT_EQ(services.announced, std::vector<std::string>{"Отменихте въвеждането на коефициентите. "
                                                         "Системата: няма въведени коефициенти"});
}

}  // namespace
}  // namespace solver
