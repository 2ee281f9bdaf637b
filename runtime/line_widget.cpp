#include "runtime/line_widget.h"

#include <QPainter>

namespace solver::runtime {

LineWidget::LineWidget(QWidget* container, QPoint from, QPoint to) : QWidget(container) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  SetEnds(from, to);
}

void LineWidget::SetEnds(QPoint from, QPoint to) {
  from_ = from;
  to_ = to;
  setGeometry(QRect(from, to).normalized());
  update();
}

void LineWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
  painter.drawLine(from_ - pos(), to_ - pos());
}

}  // namespace solver::runtime
