/*
 * Keeps the history as one row of before and after snapshots, split by done_: undo moves it back
 * and gives that step's "before", redo gives the next step's "after" and moves it on. Showing the
 * returned entries is left to the caller.
 */
#include "core/window/entry_history.h"

#include <cstddef>
#include <utility>

namespace solver {

void EntryHistory::Record(std::string change, CoefficientStore before, CoefficientStore after) {
  if (before == after) return;
  // The undone steps go before the size is checked, and each call adds one step, so dropping one
  // is enough.
  steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(done_), steps_.end());
  steps_.push_back({std::move(change), std::move(before), std::move(after)});
  if (steps_.size() > kMaxSteps) steps_.pop_front();
  done_ = steps_.size();
}

std::optional<std::string_view> EntryHistory::UndoChange() const {
  // The view points into steps_, so it must not be kept past a Record that drops the step.
  if (done_ == 0) return std::nullopt;
  return steps_[done_ - 1].change;
}

std::optional<std::string_view> EntryHistory::RedoChange() const {
  if (done_ == steps_.size()) return std::nullopt;
  return steps_[done_].change;
}

std::optional<CoefficientStore> EntryHistory::Undo() {
  if (done_ == 0) return std::nullopt;
  return steps_[--done_].before;
}

std::optional<CoefficientStore> EntryHistory::Redo() {
  if (done_ == steps_.size()) return std::nullopt;
  return steps_[done_++].after;
}

}  // namespace solver
