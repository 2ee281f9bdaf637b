#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <string_view>

#include "form/form_description.h"
#include "runtime/form_builder.h"
#include "runtime/menu_item.h"
#include "runtime/qt_form_services.h"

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
  QWidget* window() const { return built_.Window(); }
  // A control by its name in the description; null for an unknown name.
  QWidget* Control(std::string_view name) const { return built_.Control(name); }
  QtFormServices& services() { return services_; }

  // Runs the operation on each click of the button or label, inside the one failure handler
  // (RunHandler). A control the window does not have, or one that takes no click, is a
  // programming error (std::logic_error).
  void OnClick(std::string_view control, std::function<void()> operation);

  // The window's context menu; its operations run as clicks do.
  void SetContextMenu(const std::vector<MenuItem>& items);
  // That menu, made now if it has not been opened yet; null without one or once the window is
  // unloaded.
  QMenu* ContextMenu() const {
    FormWindow* window = built_.Window();
    return window == nullptr ? nullptr : window->ContextMenu();
  }

  // What a drop on the window does, run as a click is: one local file whose name ends in
  // `suffix` (".txt", any case) is given by its path; a text, where no file is dropped, as it is.
  // Anything else is not taken: the desktop shows that the window refuses it.
  void OnDrop(std::string suffix, std::function<void(const std::string& path)> file,
              std::function<void(const std::string& text)> text);

  // Runs the operation as a click runs it, once the event loop has control (after the window is
  // shown, say).
  void Post(std::function<void()> operation);

  // The controls, by their names in the description, that the prompts open clear of.
  void KeepPromptsClearOf(std::vector<std::string> controls) {
    services_.KeepPromptsClearOf(std::move(controls));
  }

 private:
  void Run(const std::function<void()>& operation) noexcept;

  form::FormDescription form_;
  BuiltForm built_;
  QtFormServices services_;
  bool operation_running_ = false;
  // Brings the menu's captions and availability up to date with the window.
  std::function<void()> refresh_menu_;
};

}  // namespace solver::runtime
