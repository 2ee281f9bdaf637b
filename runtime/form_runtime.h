#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/window/accessibility_services.h"
#include "core/window/desktop_services.h"
#include "core/window/document_services.h"
#include "core/window/window_services.h"
#include "form/form_description.h"
#include "runtime/menu_item.h"

class QMenu;
class QWidget;

namespace solver::runtime {

// A window built from its description, the services that a program's operations use on it, and
// the dispatch of its clicks to the operations a program binds to them. Knows no application.
class FormRuntime {
 public:
  explicit FormRuntime(form::FormDescription form);
  ~FormRuntime();
  FormRuntime(const FormRuntime&) = delete;
  FormRuntime& operator=(const FormRuntime&) = delete;

  void Show();
  // The window, or null once it is unloaded.
  QWidget* window() const;
  // A control by its name in the description; null for an unknown name.
  QWidget* Control(std::string_view name) const;
  // The services that a program's operations use on the window, by role: the window's own,
  // accessibility, the desktop's and the documents'.
  WindowServices& services();
  AccessibilityServices& accessibility();
  DesktopServices& desktop();
  DocumentServices& documents();

  // Runs the operation on each click of the button or label, inside the one failure handler
  // (RunHandler). A control the window does not have, or one that takes no click, is a
  // programming error (std::logic_error).
  void OnClick(std::string_view control, std::function<void()> operation);

  // The window's context menu; its operations run as clicks do.
  void SetContextMenu(const std::vector<MenuItem>& items);
  // That menu, made now if it has not been opened yet; null without one or once the window is
  // unloaded.
  QMenu* ContextMenu() const;

  // What a drop on the window does, run as a click is: one local file whose name ends in
  // `suffix` (".txt", any case) is given by its path; a text, where no file is dropped, as it is.
  // Anything else is not taken: the desktop shows that the window refuses it.
  void OnDrop(std::string suffix, std::function<void(const std::string& path)> file,
              std::function<void(const std::string& text)> text);

  // Runs the operation as a click runs it, once the event loop has control (after the window is
  // shown, say).
  void Post(std::function<void()> operation);

  // Runs after each operation, as part of it (what follows the entries: the picture, say).
  void AfterEachOperation(std::function<void()> follow);

  // The controls, by their names in the description, that the prompts open clear of.
  void KeepPromptsClearOf(std::vector<std::string> controls);

 private:
  void Run(const std::function<void()>& operation) noexcept;
  void FitToScreen();

  // The description, the widgets built from it and the services on them: Qt's, and so kept out
  // of this header, which the programs include.
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace solver::runtime
