#include "core/runtime/qt_form_runtime.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QIcon>
#include <QPalette>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "core/failure_report.h"
#include "core/runtime/caption_button.h"
#include "core/runtime/dialogs.h"
#include "core/runtime/form_window.h"
#include "core/runtime/line_widget.h"
#include "core/runtime/system_colours.h"
#include "core/runtime/twips.h"

namespace solver::runtime {
namespace {

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The face the window was drawn for; where it is missing, narrow sans-serif faces with Cyrillic
// letters whose widths come close to it stand in, in this order. Substitutions are resolved only
// when text is first measured or drawn, so they cost nothing before the window is on screen.
QFont MakeFont(const FontSpec& spec) {
  static const bool substituted = [] {
    QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "Arimo", "Arial", "DejaVu Sans"});
    return true;
  }();
  Q_UNUSED(substituted);
  QFont font("MS Sans Serif");
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(PointsToPixels(spec.points));
  font.setWeight(spec.bold ? QFont::Bold : QFont::Normal);
  return font;
}

QRect PixelRect(const ControlDescription& control) {
  return QRect(TwipsToPixels(control.left), TwipsToPixels(control.top),
               TwipsToPixels(control.width), TwipsToPixels(control.height));
}

Qt::Alignment ToQt(TextAlignment alignment) {
  switch (alignment) {
    case TextAlignment::kRight:
      return Qt::AlignRight | Qt::AlignTop;
    case TextAlignment::kCentre:
      return Qt::AlignHCenter | Qt::AlignTop;
    case TextAlignment::kLeft:
      break;
  }
  return Qt::AlignLeft | Qt::AlignTop;
}

// Recolours the window when the desktop switches between a light and a dark theme.
class PaletteWatcher : public QObject {
 public:
  PaletteWatcher(QObject* parent, std::function<void()> on_change)
      : QObject(parent), on_change_(std::move(on_change)) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == QCoreApplication::instance() &&
        event->type() == QEvent::ApplicationPaletteChange) {
      on_change_();
    }
    return false;
  }

 private:
  std::function<void()> on_change_;
};

}  // namespace

QtFormRuntime::QtFormRuntime(FormDescription form, const WindowLayout& layout)
    : form_(std::move(form)) {
  Build();
  solver_window_ = std::make_unique<SolverWindow>(*this, layout);
  ConnectClick(layout.enter_button, &SolverWindow::EnterCoefficients);
  ConnectClick(layout.solve_button, &SolverWindow::SolveSystem);
  ConnectClick(layout.clear_button, &SolverWindow::ClearDisplay);
  ConnectClick(layout.close_button, &SolverWindow::CloseWindow);
}

QtFormRuntime::~QtFormRuntime() { delete window_.data(); }

void QtFormRuntime::Build() {
  auto* window = new FormWindow;
  window_ = window;
  window->setObjectName(ToQString(form_.name));
  window->setWindowTitle(ToQString(form_.caption));
  window->setFixedSize(TwipsToPixels(form_.client_width), TwipsToPixels(form_.client_height));
  window->setAutoFillBackground(true);
  window->setAttribute(Qt::WA_DeleteOnClose);
  controls_[form_.name] = window;

  std::vector<std::pair<int, QWidget*>> tab_chain;
  for (const ControlDescription& control : form_.controls) {
    QWidget* container = Control(control.container);
    if (container == nullptr) throw Failure(FailureKind::kRefusedCall, control.container);
    QWidget* widget = nullptr;
    FittedLabel* label = nullptr;
    switch (control.kind) {
      case ControlKind::kFrame: {
        auto* frame = new QFrame(container);
        frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
        frame->setAutoFillBackground(true);
        widget = frame;
        break;
      }
      case ControlKind::kButton: {
        auto* button = new CaptionButton(container);
        button->setText(ToQString(control.caption));
        tab_chain.emplace_back(control.tab_index, button);
        widget = button;
        break;
      }
      case ControlKind::kLabel: {
        label = new FittedLabel(container);
        label->setAlignment(ToQt(control.alignment));
        label->setFocusPolicy(Qt::NoFocus);
        labels_[control.name] = label;
        widget = label;
        break;
      }
      case ControlKind::kLine:
        widget = new LineWidget(container,
                                QPoint(TwipsToPixels(control.left), TwipsToPixels(control.top)),
                                QPoint(TwipsToPixels(control.width), TwipsToPixels(control.height)));
        break;
    }
    widget->setObjectName(ToQString(control.name));
    if (control.kind != ControlKind::kLine) widget->setGeometry(PixelRect(control));
    if (control.kind == ControlKind::kButton || control.kind == ControlKind::kLabel) {
      widget->setFont(MakeFont(control.font));
    }
    if (label != nullptr) label->SetCaption(ToQString(control.caption));
    controls_[control.name] = widget;
  }

  std::stable_sort(tab_chain.begin(), tab_chain.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t k = 1; k < tab_chain.size(); ++k) {
    QWidget::setTabOrder(tab_chain[k - 1].second, tab_chain[k].second);
  }
  if (!tab_chain.empty()) tab_chain.front().second->setFocus();

  ApplyColours();
  QCoreApplication::instance()->installEventFilter(
      new PaletteWatcher(window, [this] { ApplyColours(); }));
}

void QtFormRuntime::ApplyColours() {
  const QPalette desktop = QApplication::palette();
  auto paint = [&](QWidget* widget, int colour_index) {
    QPalette palette = widget->palette();
    const QColor background = SystemColour(colour_index, desktop);
    const QColor preferred = desktop.color(colour_index == 24 ? QPalette::ToolTipText
                                                              : QPalette::WindowText);
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, ReadableTextColour(background, preferred));
    widget->setPalette(palette);
  };
  paint(window_, form_.back_colour);
  for (const ControlDescription& control : form_.controls) {
    if (control.kind == ControlKind::kFrame) paint(Control(control.name), control.back_colour);
  }
  // Labels and lines are transparent and take the text colour chosen for their container.
  for (const ControlDescription& control : form_.controls) {
    if (control.kind != ControlKind::kLabel && control.kind != ControlKind::kLine) continue;
    QWidget* widget = Control(control.name);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText,
                     Control(control.container)->palette().color(QPalette::WindowText));
    widget->setPalette(palette);
  }
}

void QtFormRuntime::ConnectClick(const std::string& name, void (SolverWindow::*operation)()) {
  auto* button = qobject_cast<QPushButton*>(Control(name));
  if (button == nullptr) throw Failure(FailureKind::kRefusedCall, name);
  QObject::connect(button, &QPushButton::clicked, button, [this, operation] {
    // A click delivered while an operation waits in a dialog (by an assistive tool, say) is
    // dropped: operations never run inside one another.
    if (handler_running_) return;
    handler_running_ = true;
    RunHandler(*this, [this, operation] { (solver_window_.get()->*operation)(); });
    handler_running_ = false;
  });
}

void QtFormRuntime::Show() {
  if (window_ != nullptr) window_->show();
}

QWidget* QtFormRuntime::Control(const std::string& name) const {
  const auto found = controls_.find(name);
  return found == controls_.end() || window_ == nullptr ? nullptr : found->second;
}

void QtFormRuntime::SetCaption(std::string_view label, std::string_view text) {
  const auto found = labels_.find(label);
  if (found == labels_.end() || window_ == nullptr) {
    throw Failure(FailureKind::kRefusedCall, std::string(label));
  }
  found->second->SetCaption(ToQString(text));
}

std::string QtFormRuntime::PromptForText(std::string_view prompt, std::string_view title) {
  return PromptDialog(window_, ToQString(prompt), ToQString(title)).toStdString();
}

void QtFormRuntime::ShowMessage(std::string_view text, std::string_view title) {
  MessageDialog(window_, QMessageBox::NoIcon, ToQString(title), ToQString(text));
}

void QtFormRuntime::UnloadWindow() {
  // Closing deletes the window once control is back in the event loop; with no window left the
  // application quits, as it does when the window is closed through its frame.
  if (window_ != nullptr) window_->close();
  window_ = nullptr;
}

void QtFormRuntime::ReportFailure(const Failure& failure) {
  MessageDialog(window_, QMessageBox::Warning, ToQString(kFailureReportTitle),
                QString::fromStdString(FailureReportText(failure)));
}

QIcon ProgramIcon() {
  QIcon icon;
  // With its size given, each picture is read only when it is drawn.
  for (int size : {16, 32, 48}) {
    icon.addFile(QString(":/solver/icons/window-icon-%1.png").arg(size), QSize(size, size));
  }
  return icon;
}

int StartProgram(int argc, char** argv, const FormDescription& form, const WindowLayout& layout) {
  QApplication application(argc, argv);
  QtFormRuntime runtime(form, layout);
  runtime.Show();
  // The icon is read once the event loop runs: the window need not wait for it to appear.
  QTimer::singleShot(0, [] { QApplication::setWindowIcon(ProgramIcon()); });
  return QApplication::exec();
}

}  // namespace solver::runtime
