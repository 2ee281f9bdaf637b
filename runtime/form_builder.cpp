#include "runtime/form_builder.h"

#include <QFrame>
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

#include "runtime/caption_button.h"
#include "runtime/fonts.h"
#include "runtime/line_widget.h"
#include "runtime/qt_text.h"
#include "runtime/twips.h"

namespace solver::runtime {
namespace {

using form::ControlDescription;
using form::ControlKind;
using form::TextAlignment;

// Each edge is scaled and rounded on its own, so that neighbours keep meeting where they met.
QRect PixelRect(const ControlDescription& control, double scale = 1) {
  const QPoint corner(TwipsToPixels(control.left, scale), TwipsToPixels(control.top, scale));
  return QRect(corner, QPoint(TwipsToPixels(control.left + control.width, scale) - 1,
                              TwipsToPixels(control.top + control.height, scale) - 1));
}

QFont ScaledFont(const form::FontSpec& spec, double scale) {
  QFont font = FormFont(spec);
  if (scale != 1) {
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * scale))));
  }
  return font;
}

// Captions are drawn from the top of their label, as the window was designed.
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

QWidget* MakeControl(const form::FormDescription& form, const ControlDescription& control,
                     QWidget* container, BuiltForm& built) {
  switch (control.kind) {
    case ControlKind::kFrame: {
      auto* frame = new QFrame(container);
      frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
      frame->setAutoFillBackground(true);
      frame->setGeometry(PixelRect(control));
      return frame;
    }
    case ControlKind::kButton: {
      auto* button = new CaptionButton(container);
      button->setText(ToQString(control.caption));
      button->setFont(FormFont(control.font));
      button->setGeometry(PixelRect(control));
      return button;
    }
    case ControlKind::kLabel: {
      auto* label = new FittedLabel(container);
      label->setAlignment(ToQt(control.alignment));
      label->setFocusPolicy(Qt::NoFocus);
      label->setFont(FormFont(control.font));
      label->setGeometry(PixelRect(control));
      label->SetRoom(TwipsToPixels(form::FreeRoomToTheRight(form, control)));
      label->SetCaption(ToQString(control.caption));
      built.labels[control.name] = label;
      return label;
    }
    case ControlKind::kLine:
      return new LineWidget(container,
                            QPoint(TwipsToPixels(control.left), TwipsToPixels(control.top)),
                            QPoint(TwipsToPixels(control.width), TwipsToPixels(control.height)));
  }
  throw std::logic_error("unknown kind of control " + control.name);
}

// A plain label, not one of the window's own: it carries no role, takes no click and is fitted by
// no one, so its text is kept short enough for its room.
QLabel* MakeNote(const ControlDescription& note, const BuiltForm& built) {
  QWidget* container = built.Control(note.container);
  if (container == nullptr) {
    throw std::logic_error(note.name + " names an unknown container " + note.container);
  }
  auto* label = new QLabel(container);
  label->setObjectName(ToQString(note.name));
  label->setAlignment(ToQt(note.alignment));
  label->setFocusPolicy(Qt::NoFocus);
  label->setFont(FormFont(note.font));
  label->setGeometry(PixelRect(note));
  label->setTextFormat(Qt::PlainText);
  label->hide();
  return label;
}

// The buttons take the focus in the order of their tab indexes, the first one at the start.
void ChainTabs(std::vector<std::pair<int, QWidget*>> chain) {
  std::stable_sort(chain.begin(), chain.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t k = 1; k < chain.size(); ++k) {
    QWidget::setTabOrder(chain[k - 1].second, chain[k].second);
  }
  if (!chain.empty()) chain.front().second->setFocus();
}

}  // namespace

QWidget* BuiltForm::Control(std::string_view name) const {
  const auto found = controls.find(name);
  return found == controls.end() || Window() == nullptr ? nullptr : found->second;
}

BuiltForm BuildForm(const form::FormDescription& form) {
  BuiltForm built;
  auto* window = new FormWindow;
  built.owned = window;
  window->setObjectName(ToQString(form.name));
  window->setWindowTitle(ToQString(form.caption));
  window->setFixedSize(TwipsToPixels(form.client_width), TwipsToPixels(form.client_height));
  window->setAutoFillBackground(true);
  window->setAttribute(Qt::WA_DeleteOnClose);
  // The equations read left to right whatever the application was told (-reverse, a locale).
  window->setLayoutDirection(Qt::LeftToRight);
  built.controls[form.name] = window;

  std::vector<std::pair<int, QWidget*>> tab_chain;
  for (const ControlDescription& control : form.controls) {
    QWidget* container = built.Control(control.container);
    if (container == nullptr) {
      delete window;
      throw std::logic_error(control.name + " names an unknown container " + control.container);
    }
    QWidget* widget = MakeControl(form, control, container, built);
    widget->setObjectName(ToQString(control.name));
    if (control.kind == ControlKind::kButton) tab_chain.emplace_back(control.tab_index, widget);
    built.controls[control.name] = widget;
  }
  ChainTabs(std::move(tab_chain));
  if (form.note) built.note = MakeNote(*form.note, built);
  return built;
}

void ScaleForm(const form::FormDescription& form, BuiltForm& built, double scale) {
  FormWindow* window = built.Window();
  if (window == nullptr) return;
  window->setFixedSize(TwipsToPixels(form.client_width, scale),
                       TwipsToPixels(form.client_height, scale));
  for (const ControlDescription& control : form.controls) {
    QWidget* widget = built.Control(control.name);
    if (widget == nullptr) continue;
    if (control.kind == ControlKind::kLine) {
      static_cast<LineWidget*>(widget)->SetEnds(
          QPoint(TwipsToPixels(control.left, scale), TwipsToPixels(control.top, scale)),
          QPoint(TwipsToPixels(control.width, scale), TwipsToPixels(control.height, scale)));
      continue;
    }
    if (control.kind != ControlKind::kFrame) widget->setFont(ScaledFont(control.font, scale));
    if (control.kind == ControlKind::kLabel) {
      auto* label = static_cast<FittedLabel*>(widget);
      label->SetScale(scale);
      label->SetRoom(TwipsToPixels(form::FreeRoomToTheRight(form, control), scale));
    }
    if (control.kind == ControlKind::kButton) static_cast<CaptionButton*>(widget)->SetScale(scale);
    widget->setGeometry(PixelRect(control, scale));
  }
  if (form.note && built.note != nullptr) {
    built.note->setFont(ScaledFont(form.note->font, scale));
    built.note->setGeometry(PixelRect(*form.note, scale));
  }
}

double ScaleToFit(const QSize& designed, const QSize& frame, const QRect& available) {
  if (designed.isEmpty() || available.isEmpty()) return 1;
  const double across = static_cast<double>(available.width() - frame.width()) / designed.width();
  const double down = static_cast<double>(available.height() - frame.height()) / designed.height();
  return std::clamp(std::min(across, down), 0.1, 1.0);
}

}  // namespace solver::runtime
