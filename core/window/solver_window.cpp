#include "core/window/solver_window.h"

#include <stdexcept>
#include <utility>

#include "core/solver/exact_comparison.h"
#include "core/solver/exact_entries.h"
#include "core/solver/numbers.h"
#include "core/text/messages.h"
#include "core/text/spoken/spoken.h"
#include "core/text/wording.h"
#include "core/text/write/answer_text.h"
#include "core/text/write/exact_answer_text.h"

namespace solver {
namespace {

// For n = 3 this asks for 3 rows of 4 coefficient labels and 3 result labels, so that the loops
// below can index them unchecked.
void CheckLayout(const WindowLayout& layout) {
  const auto n = static_cast<std::size_t>(layout.n);
  bool valid = layout.coefficient_labels.size() == n && layout.result_labels.size() == n;
  for (const auto& row : layout.coefficient_labels) valid = valid && row.size() == n + 1;
  if (!valid) throw std::invalid_argument("window layout does not match its n");
}

// The label that shows entry (i, j), counted from 1 as the entries are.
const std::string& CoefficientLabel(const WindowLayout& layout, int i, int j) {
  return layout
      .coefficient_labels[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)];
}

}  // namespace

SolverWindow::SolverWindow(WindowServices& services, AccessibilityServices& accessibility,
                           WindowLayout layout)
    : services_(services),
      accessibility_(accessibility),
      layout_(std::move(layout)),
      store_(layout_.n) {
  CheckLayout(layout_);
  // What each coefficient label stands for, to a listener who cannot see where it is. A result
  // label says its unknown in its description once it shows a value (AnswerLine).
  for (int i = 1; i <= layout_.n; ++i) {
    for (int j = 1; j <= layout_.n + 1; ++j) {
      accessibility_.SetSpokenRole(CoefficientLabel(layout_, i, j),
                                   spoken::EntryPlace(i, j, layout_.n));
    }
  }
}

void SolverWindow::EnterCoefficients() {
  const int n = layout_.n;
  const CoefficientStore before = store_;
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n + 1; ++j) {
      services_.SetCaption(layout_.row_index_label, IntegerToText(i));
      services_.SetCaption(layout_.column_index_label, IntegerToText(j));
      store_.SetText(i, j,
                     services_.PromptForText(messages::kPrompt, messages::kPromptTitle,
                                             spoken::EntryPlace(i, j, n)));
    }
  }
  // The typed texts appear together, only once the last prompt is answered.
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n + 1; ++j) {
      services_.SetCaption(CoefficientLabel(layout_, i, j), store_.EntryAt(i, j).Text());
    }
  }
  services_.SetCaption(layout_.row_index_label, "");
  services_.SetCaption(layout_.column_index_label, "");
  history_.Record(std::string(messages::kEntryRunChange), before, store_);
  // The results of the system before stay, as the window has always kept them, marked as such.
  MarkResults();
  const std::string entered = spoken::Entries(spoken::kEntered, store_);
  accessibility_.Announce(marked_ == ResultsMark::kPreviousSystem
                              ? Format(spoken::kBesidePreviousResults, {{"entered", entered}})
                              : entered);
}

void SolverWindow::SolveSystem() {
  // The exact answer does not depend on the rounded solve, so the working has it also where that
  // solve fails by going out of range.
  last_solve_.emplace(LastSolve{store_, {}, ExactAnswerOf(store_)});
  // Everything that can fail happens here, before anything on the screen changes.
  const SolveOutcome outcome = solver_.Solve(store_, &last_solve_->trace);
  // Every entry is a number once the solve has an outcome, so the exact answer is there.
  const ExactAnswer& exact = last_solve_->exact.value();
  const ExactComparison comparison = CompareWithExact(store_, last_solve_->trace, exact);
  results_shown_ = true;
  switch (outcome.verdict) {
    case Verdict::kInfinite:
      services_.ShowMessage(messages::kInfinitelyMany, messages::kResultTitle);
      break;
    case Verdict::kInconsistent:
      services_.ShowMessage(messages::kNoSolution, messages::kResultTitle);
      break;
    case Verdict::kUnique:
      labels_solve_ = *last_solve_;
      labels_rounded_ = comparison.Disagree();
      ShowResults();
      break;
  }
  if (comparison.Disagree()) {
    services_.ShowMessage(DisagreementWarning(store_, outcome, exact, comparison),
                          messages::kWarningTitle);
  }
  // Once a warning is closed, so that its box does not cut the sentence short.
  if (outcome.verdict == Verdict::kUnique) AnnounceResults();
}

void SolverWindow::ShowExact(bool exact) {
  exact_shown_ = exact;
  if (!labels_solve_) {
    accessibility_.Announce(spoken::ExactShown(exact));
    return;
  }
  ShowResults();
  AnnounceResults();
}

void SolverWindow::AnnounceResults() {
  const std::string results = spoken::Results(
      *labels_solve_->trace.outcome, exact_shown_ ? &labels_solve_->exact.value() : nullptr);
  accessibility_.Announce(marked_ == ResultsMark::kRounded
                              ? Format(spoken::kRoundedResults, {{"results", results}})
                              : results);
}

// The unknowns of the solve the result labels show, as decimals or exactly; both ways in each
// label's description.
void SolverWindow::ShowResults() {
  const auto unknowns = labels_solve_->trace.outcome->Unknowns();
  const ExactAnswer& exact = labels_solve_->exact.value();
  for (std::size_t k = 0; k < layout_.result_labels.size(); ++k) {
    const float value = unknowns[k].value();
    services_.SetCaption(layout_.result_labels[k],
                         exact_shown_ ? ExactCaption(k, exact) : SingleToText(value));
    accessibility_.SetDescription(layout_.result_labels[k], AnswerLine(k, value, &exact));
  }
  MarkResults();
}

SolverWindow::ResultsMark SolverWindow::MarkOfResults() const {
  if (!labels_solve_) return ResultsMark::kNone;
  if (labels_solve_->store != store_) return ResultsMark::kPreviousSystem;
  return labels_rounded_ && !exact_shown_ ? ResultsMark::kRounded : ResultsMark::kNone;
}

void SolverWindow::MarkResults() {
  const ResultsMark mark = MarkOfResults();
  if (mark == marked_) return;
  const bool faded = mark == ResultsMark::kPreviousSystem;
  if (faded != (marked_ == ResultsMark::kPreviousSystem)) {
    for (const auto& label : layout_.result_labels) services_.SetFaded(label, faded);
  }
  switch (mark) {
    case ResultsMark::kNone:
      services_.ShowNote("");
      break;
    case ResultsMark::kRounded:
      services_.ShowNote(messages::kRoundedNote);
      break;
    case ResultsMark::kPreviousSystem:
      services_.ShowNote(messages::kPreviousSystemNote);
      break;
  }
  marked_ = mark;
}

void SolverWindow::ClearResults() {
  for (const auto& label : layout_.result_labels) {
    services_.SetCaption(label, "");
    accessibility_.SetDescription(label, "");
  }
  labels_solve_.reset();
  results_shown_ = false;
  MarkResults();
}

void SolverWindow::ClearDisplay() {
  for (int i = 1; i <= layout_.n; ++i) {
    for (int j = 1; j <= layout_.n + 1; ++j) {
      services_.SetCaption(CoefficientLabel(layout_, i, j), EntryName(i, j));
    }
  }
  services_.SetCaption(layout_.row_index_label, "");
  services_.SetCaption(layout_.column_index_label, "");
  ClearResults();
  accessibility_.Announce(spoken::kCleared);
}

void SolverWindow::ReplaceEntry(int row, int column, std::string text) {
  const CoefficientStore before = store_;
  store_.SetText(row, column, std::move(text));
  history_.Record(Format(messages::kEditChange, {{"entry", EntryName(row, column)}}), before,
                  store_);
  // The other labels stay as they are: after "изчисти" they show the entries' names.
  services_.SetCaption(CoefficientLabel(layout_, row, column), store_.EntryAt(row, column).Text());
  ClearResults();
  accessibility_.Announce(spoken::EntryChanged(row, column, store_));
}

void SolverWindow::ReplaceEntries(const CoefficientStore& entries, std::string change,
                                  std::string_view said_as) {
  if (entries.n() != layout_.n) throw std::invalid_argument("entries of another system");
  history_.Record(std::move(change), store_, entries);
  ShowEntries(entries);
  accessibility_.Announce(spoken::Entries(said_as, store_));
}

void SolverWindow::ShowEntries(const CoefficientStore& entries) {
  store_ = entries;
  for (int i = 1; i <= layout_.n; ++i) {
    for (int j = 1; j <= layout_.n + 1; ++j) {
      const CoefficientEntry& entry = store_.EntryAt(i, j);
      services_.SetCaption(CoefficientLabel(layout_, i, j),
                           entry.IsSet() ? entry.Text() : EntryName(i, j));
    }
  }
  ClearResults();
}

void SolverWindow::Undo() {
  const std::string change(history_.UndoChange().value_or(""));
  if (std::optional<CoefficientStore> entries = history_.Undo()) {
    ShowEntries(*entries);
    accessibility_.Announce(spoken::Undone(change, store_));
  }
}

void SolverWindow::Redo() {
  const std::string change(history_.RedoChange().value_or(""));
  if (std::optional<CoefficientStore> entries = history_.Redo()) {
    ShowEntries(*entries);
    accessibility_.Announce(spoken::Redone(change, store_));
  }
}

const SolveOutcome* SolverWindow::answer() const {
  // Equal entries are not enough: after an edit and its undo the store matches the solved one
  // again, but ClearResults has set results_shown_ to false, so there is no answer until the next
  // solve.
  const bool current = results_shown_ && last_solve_ && last_solve_->store == store_;
  // The pointer leads into last_solve_, so it must not be used after another SolveSystem has
  // replaced that.
  return current && last_solve_->trace.outcome ? &*last_solve_->trace.outcome : nullptr;
}

void SolverWindow::CloseWindow() { services_.UnloadWindow(); }

}  // namespace solver
