#include "runtime/form_runtime.h"

#include <QAbstractButton>
#include <stdexcept>
#include <string>
#include <utility>

#include "runtime/form_colours.h"

namespace solver::runtime {

FormRuntime::FormRuntime(form::FormDescription form)
    : form_(std::move(form)), built_(BuildForm(form_)), services_(built_) {
  ColourForm(form_, built_);
  built_.window->OnThemeChange([this] { ColourForm(form_, built_); });
}

FormRuntime::~FormRuntime() { delete built_.window.data(); }

void FormRuntime::Show() {
  if (built_.window != nullptr) built_.window->show();
}

void FormRuntime::OnClick(std::string_view name, std::function<void()> operation) {
  auto* button = qobject_cast<QAbstractButton*>(Control(name));
  if (button == nullptr) throw std::logic_error("the window has no button " + std::string(name));
  QObject::connect(button, &QAbstractButton::clicked, button,
                   [this, operation = std::move(operation)] { Run(operation); });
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
}

}  // namespace solver::runtime
