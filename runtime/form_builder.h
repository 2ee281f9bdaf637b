#pragma once

#include <QPointer>
#include <QWidget>
#include <map>
#include <string>
#include <string_view>

#include "form/form_description.h"
#include "runtime/fitted_label.h"
#include "runtime/form_window.h"

namespace solver::runtime {

// The widgets of a window built from its description, by the names the description gives.
struct BuiltForm {
  // The window while it lives: an unloaded window lives on until the event loop deletes it, and
  // whoever built it deletes it if it is still there.
  QPointer<FormWindow> owned;
  bool unloaded = false;
  // Every control, and the window under its own name.
  std::map<std::string, QWidget*, std::less<>> controls;
  std::map<std::string, FittedLabel*, std::less<>> labels;
  // The window's note, hidden while it says nothing; null where the description places none.
  QLabel* note = nullptr;

  // The window; null once it is unloaded.
  FormWindow* Window() const { return unloaded ? nullptr : owned.data(); }
  // A control by its name; null for an unknown name or once the window is unloaded.
  QWidget* Control(std::string_view name) const;
};

// Creates the window and its controls at their pixel geometry, with their fonts, alignment and tab
// chain. A description whose control names an unknown container is a programming error
// (std::logic_error).
BuiltForm BuildForm(const form::FormDescription& form);

// Draws the built window `scale` times its designed size, every control's place, size, font and
// free room alike, so that the layout keeps its proportions and each caption is fitted anew; 1
// is the window as designed.
void ScaleForm(const form::FormDescription& form, BuiltForm& built, double scale);

// The scale at which a window of `designed` size, with a frame that adds `frame` to it, fits in
// `available`: 1 where it fits as designed, else smaller, never larger.
double ScaleToFit(const QSize& designed, const QSize& frame, const QRect& available);

}  // namespace solver::runtime
