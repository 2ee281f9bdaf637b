#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/solver/failure.h"
#include "core/text/text_limits.h"

namespace solver {

// What the window needs of its own from the form runtime: the captions of its labels, its modal
// prompts and message box, its unloading, and the report of a failure. Labels are named as the
// window description names them ("Label14"). Texts are UTF-8.
class WindowServices {
 public:
  virtual ~WindowServices() = default;

  // Captions set before a prompt opens are seen while it waits.
  virtual void SetCaption(std::string_view label, std::string_view text) = 0;
  // Modal to the window, the field empty; the typed text, or the empty text when cancelled. A
  // prompt's field takes kMaxEntryCharacters (core/text/text_limits.h): what would go beyond
  // is not taken, and the prompt says so; nothing is cut without a word. `spoken_role` is what
  // the field asks for, said by a screen reader beside the prompt ("a12, коефициентът пред y в
  // първото уравнение"), where the eye reads it from the window's index labels; nothing shows it.
  virtual std::string PromptForText(std::string_view prompt, std::string_view title,
                                    std::string_view spoken_role) = 0;
  // Modal to the window, the field holding `current`, selected, and taking what a prompt's field
  // takes; the typed text, or none when cancelled.
  virtual std::optional<std::string> PromptToEdit(std::string_view prompt, std::string_view title,
                                                  std::string_view current) = 0;
  // Whether a label's caption is drawn faded, as a text that no longer holds for what the window
  // shows beside it; each label opens plain. The caption itself stays as it is.
  virtual void SetFaded(std::string_view label, bool faded) = 0;
  // The window's note on how far its results hold: one line in room of its own, which no control
  // of the window description takes, so that nothing moves when it shows; the empty text hides
  // it, as the window opens. A screen reader finds it among the window's texts.
  virtual void ShowNote(std::string_view text) = 0;
  // Modal, one OK button and no icon; returns once dismissed.
  virtual void ShowMessage(std::string_view text, std::string_view title) = 0;
  // Unloads the program's only window; the program ends once the running handler returns.
  virtual void UnloadWindow() = 0;
  // Shows a failure that no handler caught. The window stays and goes on working.
  virtual void ReportFailure(const Failure& failure) = 0;
};

// How the runtime runs a click handler, and what becomes of what leaves one:
// - a Failure (an entry that is no number, a value out of range, a call a control refused) is
//   what a user can cause: it is caught here, the one place that catches it, and shown by
//   ReportFailure; the window stays and goes on working;
// - any other exception is a programming error (a window table that names a control the window
//   does not have, a broken invariant): it is not caught, and the runtime ends the program with
//   std::terminate rather than let it cross the event loop.
// So nothing thrown ever reaches the event loop.
void RunHandler(WindowServices& services, const std::function<void()>& handler);

}  // namespace solver
