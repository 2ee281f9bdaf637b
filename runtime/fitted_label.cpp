#include "runtime/fitted_label.h"

#include <QFontMetrics>
#include <QPainter>

namespace solver::runtime {

FittedLabel::FittedLabel(QWidget* parent) : QLabel(parent) {
  // Captions are typed by the user: never read them as markup.
  setTextFormat(Qt::PlainText);
}

void FittedLabel::SetCaption(const QString& caption) {
  setText(caption);
  RefreshHints();
}

bool FittedLabel::IsReduced() const {
  return QFontMetrics(font()).horizontalAdvance(text()) > contentsRect().width();
}

int FittedLabel::FittedPixelSize() const {
  QFont fitted = font();
  int size = fitted.pixelSize();
  const int width = contentsRect().width();
  while (size > kMinimumPixelSize) {
    fitted.setPixelSize(size);
    if (QFontMetrics(fitted).horizontalAdvance(text()) <= width) break;
    --size;
  }
  return size;
}

void FittedLabel::paintEvent(QPaintEvent*) {
  if (hints_pending_) UpdateFullTextHints();
  if (text().isEmpty()) return;
  QPainter painter(this);
  QFont fitted = font();
  fitted.setPixelSize(FittedPixelSize());
  painter.setFont(fitted);
  painter.setPen(palette().color(foregroundRole()));
  const QFontMetrics metrics(fitted);
  // A reduced caption keeps the baseline of its label's own size, in line with its neighbours.
  const int baseline_shift = QFontMetrics(font()).ascent() - metrics.ascent();
  const QRect area = contentsRect().adjusted(0, baseline_shift, 0, 0);
  const QString shown = metrics.horizontalAdvance(text()) <= area.width()
                            ? text()
                            : metrics.elidedText(text(), Qt::ElideRight, area.width());
  painter.drawText(area, static_cast<int>(alignment()) | Qt::TextSingleLine, shown);
}

void FittedLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  RefreshHints();
}

void FittedLabel::RefreshHints() {
  hints_pending_ = !isVisible();
  if (!hints_pending_) UpdateFullTextHints();
}

void FittedLabel::UpdateFullTextHints() {
  hints_pending_ = false;
  const QString full = IsReduced() ? text() : QString();
  setToolTip(full);
  setAccessibleDescription(full);
}

}  // namespace solver::runtime
