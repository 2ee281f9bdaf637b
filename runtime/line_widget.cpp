#include "runtime/line_widget.h"

#include <QPainter>

namespace solver::runtime {

LineWidget::LineWidget(QWidget* container, QPoint from, QPoint to)
    : QWidget(container), from_(from), to_(to) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(QRect(from, to).normalized());
}

void LineWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
  painter.drawLine(from_ - pos(), to_ - pos());
}

}  // namespace solver::runtime
