#pragma once

#include <optional>
#include <string>

#include "core/solver/coefficient_store.h"
#include "core/window/solver_window.h"
#include "runtime/form_runtime.h"
#include "runtime/menu_item.h"
#include "runtime/picture_window.h"

namespace solver {

// The window "графика" of a program: opened from the menu's item, it shows the picture of the
// entries and follows them, drawn anew after every operation that changed them; its button saves
// the picture as SVG or PNG, by the name's suffix, in a file chosen in a file dialog.
class PictureBinding {
 public:
  PictureBinding(runtime::FormRuntime& runtime, const SolverWindow& window);

  runtime::MenuItem Item();
  // After every operation: the picture anew, where it is shown and the entries changed.
  void Follow();

 private:
  void Show();
  void Save();

  runtime::FormRuntime& runtime_;
  const SolverWindow& window_;
  runtime::PictureWindow picture_;
  // The entries the picture shows; none before it was first shown.
  std::optional<CoefficientStore> drawn_;
  // The file last saved, where the next save starts.
  std::string file_;
};

}  // namespace solver
