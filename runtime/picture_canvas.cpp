/*
 * Shows a system's picture and turns keys, wheel and drags into new looks. Each input computes a
 * look from the current one and hands it to SetLook, which stores it, rewrites the accessible
 * description and asks for a repaint. Painting only reads the stored picture, look and palette. A
 * picture with neither lines nor planes shows its not_drawn text instead, both on screen and in
 * the description.
 */
#include "runtime/picture_canvas.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <optional>

#include "core/picture/picture_texts.h"
#include "runtime/picture_painter.h"
#include "runtime/qt_text.h"

namespace solver::runtime {
namespace {

std::optional<picture::LookKey> LookKeyOf(const QKeyEvent& event) {
  switch (event.key()) {
    // Plus shares a key with the equals sign on many keyboards, so zooming in works without Shift;
    // the underscore likewise stands in for minus.
    case Qt::Key_Plus:
    case Qt::Key_Equal:
      return picture::LookKey::kZoomIn;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
      return picture::LookKey::kZoomOut;
    case Qt::Key_Left:
      return picture::LookKey::kLeft;
    case Qt::Key_Right:
      return picture::LookKey::kRight;
    case Qt::Key_Up:
      return picture::LookKey::kUp;
    case Qt::Key_Down:
      return picture::LookKey::kDown;
    case Qt::Key_0:
    case Qt::Key_Home:
      return picture::LookKey::kFirst;
    default:
      return std::nullopt;
  }
}

}  // namespace

PictureCanvas::PictureCanvas(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setMinimumSize(320, 240);
  setAccessibleName(ToQString(picture::texts::kWindowTitle));
}

void PictureCanvas::SetPicture(picture::SystemPicture picture) {
  picture_ = std::move(picture);
  // The picture is stored first, because the first look and the description are both worked out
  // from it.
  SetLook(picture::FirstLook(picture_));
}

void PictureCanvas::SetLook(const picture::Look& look) {
  look_ = look;
  Describe();
  update();
}

void PictureCanvas::Describe() {
  const std::string description = picture_.lines || picture_.planes
                                      ? PictureDescription(QRectF(rect()), picture_, look_)
                                      : picture_.not_drawn;
  setAccessibleDescription(ToQString(description));
  setToolTip(QString());
}

void PictureCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const PictureColours colours = PictureColoursOn(palette().color(QPalette::Window));
  if (picture_.lines || picture_.planes) {
    PaintPicture(painter, QRectF(rect()), picture_, look_, colours);
    return;
  }
  painter.fillRect(rect(), colours.ground);
  painter.setPen(colours.ink);
  painter.drawText(rect().adjusted(20, 20, -20, -20), Qt::AlignCenter | Qt::TextWordWrap,
                   ToQString(picture_.not_drawn));
}

void PictureCanvas::keyPressEvent(QKeyEvent* event) {
  const std::optional<picture::LookKey> key = LookKeyOf(*event);
  if (!key) {
    // Keys that move nothing go to the base class, which leaves them for the parent widget to
    // handle.
    QWidget::keyPressEvent(event);
    return;
  }
  SetLook(picture::Moved(picture_, look_, *key));
}

void PictureCanvas::wheelEvent(QWheelEvent* event) {
  // One notch of a common wheel is 120: a delta of 240 zooms in twice, -120 zooms out once.
  const int steps = event->angleDelta().y() / 120;
  picture::Look look = look_;
  for (int k = 0; k < std::abs(steps); ++k) {
    look = picture::Moved(picture_, look,
                          steps > 0 ? picture::LookKey::kZoomIn : picture::LookKey::kZoomOut);
  }
  // Set once after all the steps, so the description is rebuilt a single time.
  SetLook(look);
}

void PictureCanvas::mousePressEvent(QMouseEvent* event) {
  drag_from_ = event->position().toPoint();
}

void PictureCanvas::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton)) return;
  const QPoint at = event->position().toPoint();
  const QPoint moved = at - drag_from_;
  // The start moves along with the pointer, so each event passes on only the distance since the
  // last one.
  drag_from_ = at;
  SetLook(picture::Dragged(picture_, look_, moved.x(), moved.y(), width(), height()));
}

void PictureCanvas::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The size decides which part of the plane fits, so the ranges told in words change with it.
  Describe();
}

void PictureCanvas::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // The colours are chosen while painting, so a repaint is enough to follow a new palette.
  if (event->type() == QEvent::PaletteChange) update();
}

}  // namespace solver::runtime
