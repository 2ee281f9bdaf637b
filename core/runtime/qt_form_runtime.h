#pragma once

#include <QIcon>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/form_services.h"
#include "core/runtime/fitted_label.h"
#include "core/runtime/form_description.h"
#include "core/solver_window.h"
#include "core/window_layout.h"

namespace solver::runtime {

// The form runtime on Qt Widgets: builds the window from its description, runs the four button
// operations on their clicks and supplies the dialogs they use.
class QtFormRuntime final : public FormServices {
 public:
  QtFormRuntime(FormDescription form, const WindowLayout& layout);
  ~QtFormRuntime() override;
  QtFormRuntime(const QtFormRuntime&) = delete;
  QtFormRuntime& operator=(const QtFormRuntime&) = delete;

  void Show();
  // The window, or null once it is unloaded.
  QWidget* window() const { return window_; }
  // A control by its name in the description; null for an unknown name.
  QWidget* Control(const std::string& name) const;

  void SetCaption(std::string_view label, std::string_view text) override;
  std::string PromptForText(std::string_view prompt, std::string_view title) override;
  void ShowMessage(std::string_view text, std::string_view title) override;
  void UnloadWindow() override;
  void ReportFailure(const Failure& failure) override;

 private:
  void Build();
  void ApplyColours();
  void ConnectClick(const std::string& button, void (SolverWindow::*operation)());

  FormDescription form_;
  QPointer<QWidget> window_;
  std::map<std::string, QWidget*, std::less<>> controls_;
  std::map<std::string, FittedLabel*, std::less<>> labels_;
  std::unique_ptr<SolverWindow> solver_window_;
  bool handler_running_ = false;
};

// The picture of a small window that both programs show as their icon.
QIcon ProgramIcon();

// Creates the application and the window, shows it and runs the event loop until the window is
// unloaded; gives the program's exit code.
int StartProgram(int argc, char** argv, const FormDescription& form, const WindowLayout& layout);

}  // namespace solver::runtime
