#include "runtime/caption_button.h"

#include <QFontMetrics>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>
#include <cmath>

namespace solver::runtime {
namespace {

constexpr int kCaptionFlags = Qt::AlignCenter | Qt::TextWordWrap;

}  // namespace

CaptionButton::CaptionButton(QWidget* parent) : QPushButton(parent) {
  // Enter presses the focused button, as Space does, also outside a dialog.
  setAutoDefault(true);
  setFocusPolicy(Qt::StrongFocus);
}

QRect CaptionButton::CaptionArea() const {
  QStyleOptionButton option;
  initStyleOption(&option);
  return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
}

bool CaptionButton::FitsAt(int pixel_size) const {
  QFont fitted = font();
  fitted.setPixelSize(pixel_size);
  const QRect area = CaptionArea();
  const QRect needed = QFontMetrics(fitted).boundingRect(area, kCaptionFlags, text());
  return needed.width() <= area.width() && needed.height() <= area.height();
}

int CaptionButton::FittedPixelSize() const {
  int size = font().pixelSize();
  while (size > minimum_pixel_size_ && !FitsAt(size)) --size;
  return size;
}

void CaptionButton::SetScale(double scale) {
  minimum_pixel_size_ = std::max(1, static_cast<int>(std::lround(kMinimumPixelSize * scale)));
  update();
}

bool CaptionButton::CaptionFits() const { return FitsAt(FittedPixelSize()); }

void CaptionButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  // A painter may take the application's direction rather than the window's.
  painter.setLayoutDirection(layoutDirection());
  QStyleOptionButton option;
  initStyleOption(&option);
  const QString caption = option.text;
  option.text.clear();
  painter.drawControl(QStyle::CE_PushButton, option);
  QFont fitted = font();
  fitted.setPixelSize(FittedPixelSize());
  painter.setFont(fitted);
  painter.setPen(
      palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
  painter.drawText(CaptionArea(), kCaptionFlags, caption);
}

}  // namespace solver::runtime
