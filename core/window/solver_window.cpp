#include "core/window/solver_window.h"

#include <stdexcept>
#include <utility>

#include "core/solver/numbers.h"
#include "core/text/messages.h"

namespace solver {
namespace {

void CheckLayout(const WindowLayout& layout) {
  const auto n = static_cast<std::size_t>(layout.n);
  bool valid = layout.coefficient_labels.size() == n && layout.result_labels.size() == n;
  for (const auto& row : layout.coefficient_labels) valid = valid && row.size() == n + 1;
  if (!valid) throw std::invalid_argument("window layout does not match its n");
}

}  // namespace

SolverWindow::SolverWindow(FormServices& services, WindowLayout layout)
    : services_(services), layout_(std::move(layout)), store_(layout_.n) {
  CheckLayout(layout_);
}

void SolverWindow::EnterCoefficients() {
  const int n = layout_.n;
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n + 1; ++j) {
      services_.SetCaption(layout_.row_index_label, IntegerToText(i));
      services_.SetCaption(layout_.column_index_label, IntegerToText(j));
      store_.SetText(i, j, services_.PromptForText(messages::kPrompt, messages::kPromptTitle));
    }
  }
  // The typed texts appear together, only once the last prompt is answered.
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n + 1; ++j) {
      services_.SetCaption(layout_.coefficient_labels[i - 1][j - 1], store_.EntryAt(i, j).Text());
    }
  }
  services_.SetCaption(layout_.row_index_label, "");
  services_.SetCaption(layout_.column_index_label, "");
}

void SolverWindow::SolveSystem() {
  last_solve_.emplace(LastSolve{store_, {}});
  // Everything that can fail happens here, before anything on the screen changes.
  const SolveOutcome outcome = solver_.Solve(store_, &last_solve_->trace);
  results_shown_ = true;
  switch (outcome.verdict) {
    case Verdict::kInfinite:
      services_.ShowMessage(messages::kInfinitelyMany, messages::kResultTitle);
      return;
    case Verdict::kInconsistent:
      services_.ShowMessage(messages::kNoSolution, messages::kResultTitle);
      return;
    case Verdict::kUnique: {
      const auto unknowns = outcome.Unknowns();
      for (std::size_t k = 0; k < layout_.result_labels.size(); ++k) {
        services_.SetCaption(layout_.result_labels[k], SingleToText(unknowns[k].value()));
      }
      return;
    }
  }
}

void SolverWindow::ClearDisplay() {
  for (int i = 1; i <= layout_.n; ++i) {
    for (int j = 1; j <= layout_.n + 1; ++j) {
      services_.SetCaption(layout_.coefficient_labels[i - 1][j - 1], EntryName(i, j));
    }
  }
  services_.SetCaption(layout_.row_index_label, "");
  services_.SetCaption(layout_.column_index_label, "");
  for (const auto& label : layout_.result_labels) services_.SetCaption(label, "");
  results_shown_ = false;
}

void SolverWindow::ReplaceEntry(int row, int column, std::string text) {
  store_.SetText(row, column, std::move(text));
  services_.SetCaption(layout_.coefficient_labels[row - 1][column - 1],
                       store_.EntryAt(row, column).Text());
  for (const auto& label : layout_.result_labels) services_.SetCaption(label, "");
  results_shown_ = false;
}

const SolveOutcome* SolverWindow::answer() const {
  const bool current = results_shown_ && last_solve_ && last_solve_->store == store_;
  return current && last_solve_->trace.outcome ? &*last_solve_->trace.outcome : nullptr;
}

void SolverWindow::CloseWindow() { services_.UnloadWindow(); }

}  // namespace solver
