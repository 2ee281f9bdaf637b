#include "runtime/form_runtime.h"

#include <QAbstractButton>
#include <QTimer>
#include <stdexcept>
#include <string>
#include <utility>

#include "runtime/context_menu.h"
#include "runtime/fitted_label.h"
#include "runtime/form_colours.h"

namespace solver::runtime {

FormRuntime::FormRuntime(form::FormDescription form)
    : form_(std::move(form)), built_(BuildForm(form_)), services_(built_) {
  ColourForm(form_, built_);
  built_.owned->OnThemeChange([this] { ColourForm(form_, built_); });
}

// The window and its callbacks must not outlive the runtime they call, unloaded or not.
FormRuntime::~FormRuntime() { delete built_.owned.data(); }

// The window asks for the keyboard as it opens, as a desktop gives it to a program just started:
// its keys (the menu, the shortcuts) then work at once, also where no window manager hands out
// the focus.
void FormRuntime::Show() {
  FormWindow* window = built_.Window();
  if (window == nullptr) return;
  window->show();
  window->activateWindow();
}

void FormRuntime::OnClick(std::string_view name, std::function<void()> operation) {
  QWidget* control = Control(name);
  auto run = [this, operation = std::move(operation)] { Run(operation); };
  if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    QObject::connect(button, &QAbstractButton::clicked, button, run);
  } else if (auto* label = qobject_cast<FittedLabel*>(control)) {
    label->SetClickable();
    QObject::connect(label, &FittedLabel::clicked, label, run);
  } else {
    throw std::logic_error("the window has no button or label " + std::string(name));
  }
}

void FormRuntime::SetContextMenu(const std::vector<MenuItem>& items) {
  refresh_menu_ = BuildContextMenu(
      built_.owned, items, [this](const std::function<void()>& operation) { Run(operation); });
}

void FormRuntime::OnDrop(std::string suffix, std::function<void(const std::string& path)> file,
                         std::function<void(const std::string& text)> text) {
  built_.owned->AcceptDrops(
      QString::fromStdString(suffix),
      [this, file = std::move(file)](const QString& path) {
        Run([&] { file(path.toStdString()); });
      },
      [this, text = std::move(text)](const QString& dropped) {
        Run([&] { text(dropped.toStdString()); });
      });
}

void FormRuntime::Post(std::function<void()> operation) {
  QTimer::singleShot(0, built_.owned, [this, operation = std::move(operation)] { Run(operation); });
}

// noexcept: an exception other than a Failure is a programming error, and ends the program here
// instead of crossing the event loop.
void FormRuntime::Run(const std::function<void()>& operation) noexcept {
  // A click delivered while an operation waits in a dialog (by an assistive tool, say) is dropped:
  // operations never run inside one another.
  if (operation_running_) return;
  operation_running_ = true;
  RunHandler(services_, operation);
  operation_running_ = false;
  // Undo names what it would take back: the last operation may have changed that.
  if (refresh_menu_ && !built_.unloaded) refresh_menu_();
}

}  // namespace solver::runtime
