#include "runtime/form_runtime.h"

#include <QAbstractButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <stdexcept>
#include <string>
#include <utility>

#include "runtime/context_menu.h"
#include "runtime/fitted_label.h"
#include "runtime/form_builder.h"
#include "runtime/form_colours.h"
#include "runtime/qt_form_services.h"
#include "runtime/twips.h"

namespace solver::runtime {

struct FormRuntime::Parts {
  explicit Parts(form::FormDescription description)
      : form(std::move(description)), built(BuildForm(form)), services(built) {}

  form::FormDescription form;
  BuiltForm built;
  QtFormServices services;
  bool operation_running = false;
  // The scale the window is drawn at: 1 as designed, less where the screen is too small.
  double scale = 1;
  // Brings the menu's captions and availability up to date with the window.
  std::function<void()> refresh_menu;
  std::function<void()> after_operation;
};

FormRuntime::FormRuntime(form::FormDescription form)
    : parts_(std::make_unique<Parts>(std::move(form))) {
  ColourForm(parts_->form, parts_->built);
  parts_->built.owned->OnThemeChange([this] { ColourForm(parts_->form, parts_->built); });
}

// The window and its callbacks must not outlive the runtime they call, unloaded or not.
FormRuntime::~FormRuntime() { delete parts_->built.owned.data(); }

QWidget* FormRuntime::window() const { return parts_->built.Window(); }

QWidget* FormRuntime::Control(std::string_view name) const { return parts_->built.Control(name); }

WindowServices& FormRuntime::services() { return parts_->services; }
AccessibilityServices& FormRuntime::accessibility() { return parts_->services; }
DesktopServices& FormRuntime::desktop() { return parts_->services; }
DocumentServices& FormRuntime::documents() { return parts_->services; }

QMenu* FormRuntime::ContextMenu() const {
  FormWindow* window = parts_->built.Window();
  return window == nullptr ? nullptr : window->ContextMenu();
}

void FormRuntime::KeepPromptsClearOf(std::vector<std::string> controls) {
  parts_->services.KeepPromptsClearOf(std::move(controls));
}

// The window asks for the keyboard as it opens, as a desktop gives it to a program just started:
// its keys (the menu, the shortcuts) then work at once, also where no window manager hands out
// the focus.
void FormRuntime::Show() {
  FormWindow* window = parts_->built.Window();
  if (window == nullptr) return;
  FitToScreen();
  window->show();
  window->activateWindow();
  // A window manager frames the window only once it is shown: with its frame known, the window
  // is fitted again where the frame takes the room it had; and again on another screen.
  QTimer::singleShot(0, window, [this] { FitToScreen(); });
  if (QWindow* handle = window->windowHandle()) {
    QObject::connect(handle, &QWindow::screenChanged, window, [this] { FitToScreen(); });
  }
}

// A window larger than the screen's free area (a high scale on a small screen) is drawn smaller
// until it fits, as a whole: its buttons stay on the screen.
void FormRuntime::FitToScreen() {
  FormWindow* window = parts_->built.Window();
  if (window == nullptr || window->screen() == nullptr) return;
  const form::FormDescription& form = parts_->form;
  const QSize designed(TwipsToPixels(form.client_width), TwipsToPixels(form.client_height));
  const QSize frame = window->frameGeometry().size() - window->geometry().size();
  const double scale = ScaleToFit(designed, frame, window->screen()->availableGeometry());
  if (scale == parts_->scale) return;
  parts_->scale = scale;
  ScaleForm(form, parts_->built, scale);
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
  parts_->refresh_menu =
      BuildContextMenu(parts_->built.owned, items,
                       [this](const std::function<void()>& operation) { Run(operation); });
}

void FormRuntime::OnDrop(std::string suffix, std::function<void(const std::string& path)> file,
                         std::function<void(const std::string& text)> text) {
  parts_->built.owned->AcceptDrops(
      QString::fromStdString(suffix),
      [this, file = std::move(file)](const QString& path) {
        Run([&] { file(path.toStdString()); });
      },
      [this, text = std::move(text)](const QString& dropped) {
        Run([&] { text(dropped.toStdString()); });
      });
}

void FormRuntime::AfterEachOperation(std::function<void()> follow) {
  parts_->after_operation = std::move(follow);
}

void FormRuntime::Post(std::function<void()> operation) {
  QTimer::singleShot(0, parts_->built.owned,
                     [this, operation = std::move(operation)] { Run(operation); });
}

// noexcept: an exception other than a Failure is a programming error, and ends the program here
// instead of crossing the event loop.
void FormRuntime::Run(const std::function<void()>& operation) noexcept {
  // A click delivered while an operation waits in a dialog (by an assistive tool, say) is dropped:
  // operations never run inside one another.
  if (parts_->operation_running) return;
  parts_->operation_running = true;
  RunHandler(parts_->services, operation);
  if (parts_->after_operation && !parts_->built.unloaded) {
    RunHandler(parts_->services, parts_->after_operation);
  }
  parts_->operation_running = false;
  // Undo names what it would take back: the last operation may have changed that.
  if (parts_->refresh_menu && !parts_->built.unloaded) parts_->refresh_menu();
}

}  // namespace solver::runtime
