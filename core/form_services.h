#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/failure.h"

namespace solver {

// What the window behaviour needs from the form runtime. Labels are named as the window
// description names them ("Label14"). Texts are UTF-8.
class FormServices {
 public:
  virtual ~FormServices() = default;

  // Captions set before a prompt opens are seen while it waits.
  virtual void SetCaption(std::string_view label, std::string_view text) = 0;
  // Modal to the window, the field empty; the typed text, or the empty text when cancelled.
  virtual std::string PromptForText(std::string_view prompt, std::string_view title) = 0;
  // Modal, one OK button and no icon; returns once dismissed.
  virtual void ShowMessage(std::string_view text, std::string_view title) = 0;
  // Unloads the program's only window; the program ends once the running handler returns.
  virtual void UnloadWindow() = 0;
  // Shows a failure that no handler caught. The window stays and goes on working.
  virtual void ReportFailure(const Failure& failure) = 0;
};

// How the runtime runs a click handler: the one place where a failure that left a handler is
// caught and handed to the failure report, so that no exception reaches the event loop.
void RunHandler(FormServices& services, const std::function<void()>& handler);

}  // namespace solver
