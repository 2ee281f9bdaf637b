#include "runtime/colours.h"

#include <algorithm>
#include <cmath>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace solver::runtime {
namespace {

#ifndef Q_OS_WIN
QColor PaletteColour(form::SystemColour colour, const QPalette& palette) {
  using enum form::SystemColour;
  switch (colour) {
    case kInactiveTitleBar:
      return palette.color(QPalette::Inactive, QPalette::Highlight);
    case kActiveBorder:
      return palette.color(QPalette::Active, QPalette::Window);
    case kInactiveBorder:
      return palette.color(QPalette::Inactive, QPalette::Button);
    case kGreyedText:
      return palette.color(QPalette::Disabled, QPalette::WindowText);
    case kLight3D:
      return palette.color(QPalette::Active, QPalette::Midlight);
    case kTooltipBackground:
      return palette.color(QPalette::Active, QPalette::ToolTipBase);
  }
  return palette.color(QPalette::Active, QPalette::Window);
}
#endif

double Linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(const QColor& colour) {
  return 0.2126 * Linear(colour.redF()) + 0.7152 * Linear(colour.greenF()) +
         0.0722 * Linear(colour.blueF());
}

constexpr double kReadableContrast = 4.5;

}  // namespace

QColor SystemColourOf(form::SystemColour colour, const QPalette& palette) {
#ifdef Q_OS_WIN
  Q_UNUSED(palette);
  const DWORD bgr = GetSysColor(static_cast<int>(colour));
  return QColor(GetRValue(bgr), GetGValue(bgr), GetBValue(bgr));
#else
  return PaletteColour(colour, palette);
#endif
}

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = RelativeLuminance(a);
  const double lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableTextColour(const QColor& background, const QColor& preferred) {
  if (ContrastRatio(background, preferred) >= kReadableContrast) return preferred;
  const QColor black(Qt::black);
  const QColor white(Qt::white);
  return ContrastRatio(background, black) >= ContrastRatio(background, white) ? black : white;
}

}  // namespace solver::runtime
