#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/window/solver_window.h"
#include "core/window/window_actions.h"
#include "core/window/window_layout.h"
#include "core/window/window_services.h"
#include "tests/core/fake_services.h"
#include "tests/core/test_layouts.h"

namespace solver::testing {

// A window and its further actions on one fake runtime, in each of its roles, as a program binds
// them: what the tests of the actions share. A fixed seed makes the same exercises at every run.
class WindowActionsFixture : public ::testing::Test {
 protected:
  explicit WindowActionsFixture(WindowLayout layout = TwoUnknowns(), std::uint32_t seed = 11)
      : layout_(std::move(layout)), actions_(services_, services_, services_, window_, seed) {}

  // The entry run, answered with the texts; as the runtime runs a button's handler.
  void Enter(std::vector<std::string> texts) {
    services_.answers.assign(texts.begin(), texts.end());
    RunHandler(services_, [&] { window_.EnterCoefficients(); });
  }
  void Solve() {
    RunHandler(services_, [&] { window_.SolveSystem(); });
  }
  // The entry run and a solve in one handler.
  void EnterAndSolve(std::vector<std::string> texts) {
    services_.answers.assign(texts.begin(), texts.end());
    RunHandler(services_, [&] {
      window_.EnterCoefficients();
      window_.SolveSystem();
    });
  }
  // What Copy puts on the clipboard.
  std::string Copied() {
    actions_.CopySystem();
    return services_.clipboard;
  }

  WindowLayout layout_;
  FakeServices services_{layout_};
  SolverWindow window_{services_, services_, layout_};
  WindowActions actions_;
};

}  // namespace solver::testing
