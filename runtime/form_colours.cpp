#include "runtime/form_colours.h"

#include <QApplication>
#include <QPalette>

#include "runtime/colours.h"

namespace solver::runtime {
namespace {

using form::ControlDescription;
using form::ControlKind;
using form::SystemColour;

void PaintBackground(QWidget* widget, SystemColour colour, const QPalette& desktop) {
  QPalette palette = widget->palette();
  const QColor background = BackgroundOf(colour, desktop);
  // Text on the tooltip background is drawn as a tooltip's text is, where it reads on it: a dark
  // theme may have left the tooltip light, with dark text, which its dark counterpart cannot take.
  QColor preferred = desktop.color(QPalette::WindowText);
  if (colour == SystemColour::kTooltipBackground &&
      (!IsDarkPalette(desktop) ||
       ContrastRatio(background, desktop.color(QPalette::ToolTipText)) >= kReadableContrast)) {
    preferred = desktop.color(QPalette::ToolTipText);
  }
  palette.setColor(QPalette::Window, background);
  palette.setColor(QPalette::WindowText, ReadableTextColour(background, preferred));
  widget->setPalette(palette);
}

}  // namespace

void ColourForm(const form::FormDescription& form, const BuiltForm& built) {
  if (built.Window() == nullptr) return;
  const QPalette desktop = QApplication::palette();
  PaintBackground(built.Window(), form.back_colour, desktop);
  for (const ControlDescription& control : form.controls) {
    if (control.kind == ControlKind::kFrame && control.back_colour) {
      PaintBackground(built.Control(control.name), *control.back_colour, desktop);
    }
  }
  for (const ControlDescription& control : form.controls) {
    if (control.kind != ControlKind::kLabel && control.kind != ControlKind::kLine) continue;
    QWidget* widget = built.Control(control.name);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText,
                     built.Control(control.container)->palette().color(QPalette::WindowText));
    widget->setPalette(palette);
  }
}

}  // namespace solver::runtime
