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

// A dark counterpart keeps at most this saturation (HSL): saturated colours glare on a dark window.
constexpr float kDarkSaturation = 0.45F;

// As it is drawn, in 8 bits a channel, so that the contrast is that of the pixels.
QColor AsDrawn(const QColor& colour) { return QColor(colour.rgb()); }

bool ReadsOn(const QColor& background, const QColor& text) {
  return RelativeLuminance(background) <= RelativeLuminance(text) &&
         ContrastRatio(background, text) >= kReadableContrast;
}

// The lightest colour of the hue, at most as saturated as kDarkSaturation, on which the text reads
// (black where none does: then ReadableTextColour writes white on it).
QColor DarkCounterpart(const QColor& colour, const QColor& text) {
  if (ReadsOn(colour, text)) return colour;
  float hue = 0;
  float saturation = 0;
  float lightness = 0;
  colour.toHsl().getHslF(&hue, &saturation, &lightness);
  saturation = std::min(saturation, kDarkSaturation);
  const auto at = [&](float l) { return AsDrawn(QColor::fromHslF(hue, saturation, l)); };
  float dark = 0;
  float light = lightness;
  for (int step = 0; step < 24; ++step) {
    const float middle = (dark + light) / 2;
    if (ReadsOn(at(middle), text)) {
      dark = middle;
    } else {
      light = middle;
    }
  }
  return at(dark);
}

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

bool IsDarkPalette(const QPalette& palette) {
  return RelativeLuminance(palette.color(QPalette::Active, QPalette::Window)) <
         RelativeLuminance(palette.color(QPalette::Active, QPalette::WindowText));
}

QColor BackgroundOf(form::SystemColour colour, const QPalette& palette) {
  const QColor desktop = SystemColourOf(colour, palette);
  if (!IsDarkPalette(palette)) return desktop;
  return DarkCounterpart(desktop, palette.color(QPalette::Active, QPalette::WindowText));
}

QColor ReadableTextColour(const QColor& background, const QColor& preferred) {
  if (ContrastRatio(background, preferred) >= kReadableContrast) return preferred;
  const QColor black(Qt::black);
  const QColor white(Qt::white);
  return ContrastRatio(background, black) >= ContrastRatio(background, white) ? black : white;
}

}  // namespace solver::runtime
