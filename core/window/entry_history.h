#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "core/solver/coefficient_store.h"

namespace solver {

// The changes of the window's entries, for undo and redo: each change the entries as they were
// before it and after it (every entry's text as typed, or unset), and what it was, as the undo
// item names it ("поставянето", "промяната на a12"). The oldest changes are forgotten beyond
// kMaxSteps. A change recorded after some were undone forgets those: they can no longer be redone.
class EntryHistory {
 public:
  static constexpr std::size_t kMaxSteps = 100;

  // The one way into the history: the entries were changed by `change`, from `before` to
  // `after`. A change that left them as they were is no change, and is not recorded.
  void Record(std::string change, CoefficientStore before, CoefficientStore after);

  // What an undo would take back, and what a redo would make again; none where there is nothing.
  std::optional<std::string_view> UndoChange() const;
  std::optional<std::string_view> RedoChange() const;

  // The entries to show after an undo (as they were before the last change not undone) or a redo
  // (as they were after the next change undone); none where there is nothing to undo or redo.
  std::optional<CoefficientStore> Undo();
  std::optional<CoefficientStore> Redo();

 private:
  struct Step {
    std::string change;
    CoefficientStore before;
    CoefficientStore after;
  };
  std::deque<Step> steps_;
  // Steps before it are done, from it on undone.
  std::size_t done_ = 0;
};

}  // namespace solver
