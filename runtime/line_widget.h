#pragma once

#include <QPoint>
#include <QWidget>

namespace solver::runtime {

// A straight segment between two points of its container, drawn in the text colour.
class LineWidget : public QWidget {
  Q_OBJECT

 public:
  LineWidget(QWidget* container, QPoint from, QPoint to);
  // Moves the segment to new ends, as a window drawn at another scale does.
  void SetEnds(QPoint from, QPoint to);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPoint from_;
  QPoint to_;
};

}  // namespace solver::runtime
