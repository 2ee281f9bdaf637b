#pragma once

#include <QPoint>
#include <QWidget>

#include "core/picture/look.h"
#include "core/picture/system_picture.h"

namespace solver::runtime {

// Draws a system's picture (PaintPicture) and lets the keyboard and the pointer move it: + and −
// (and the wheel) zoom, the arrows (and a drag) pan the plane or turn the box, 0 and Home bring
// back the first look. Its accessible description says in words all that it shows, and follows
// every change.
class PictureCanvas : public QWidget {
  Q_OBJECT

 public:
  explicit PictureCanvas(QWidget* parent = nullptr);

  // A new picture, seen in its first look.
  void SetPicture(picture::SystemPicture picture);
  const picture::SystemPicture& system_picture() const { return picture_; }
  const picture::Look& look() const { return look_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void SetLook(const picture::Look& look);
  void Describe();

  picture::SystemPicture picture_;
  picture::Look look_;
  QPoint drag_from_;
};

}  // namespace solver::runtime
