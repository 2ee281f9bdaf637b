#include "runtime/fitted_label.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStringList>
#include <QToolTip>
#include <algorithm>
#include <cmath>

namespace solver::runtime {
namespace {

// A tooltip is read as markup when it looks like markup; a caption typed by the user must show
// as typed, so it is escaped inside a paragraph that keeps its blanks.
QString PlainToolTip(const QString& text) {
  return "<p style=\"white-space:pre-wrap\">" + text.toHtmlEscaped() + "</p>";
}

// Faded text stays legible beside the background it blends with, and plainly unlike the rest.
constexpr double kFadedOpacity = 0.5;

}  // namespace

FittedLabel::FittedLabel(QWidget* parent) : QLabel(parent) {
  // Captions are typed by the user: never read them as markup.
  setTextFormat(Qt::PlainText);
}

// What leaves the label as it was fits nothing again: a change of the entries sets every label's
// caption and description, most of them as they were.
void FittedLabel::SetCaption(const QString& caption) {
  if (caption == text()) return;
  setText(caption);
  Refit();
}

void FittedLabel::SetDescription(const QString& description) {
  if (description == description_) return;
  description_ = description;
  Refit();
}

void FittedLabel::SetSpokenRole(const QString& role) {
  if (role == spoken_role_) return;
  spoken_role_ = role;
  Refit();
}

void FittedLabel::SetRoom(int pixels) {
  if (std::max(0, pixels) == room_) return;
  room_ = std::max(0, pixels);
  Refit();
}

bool FittedLabel::IsReduced() const {
  const Fit fit = fit_pending_ ? Measure() : fit_;
  return fit.pixel_size < font().pixelSize() || fit.shown != text();
}

int FittedLabel::FittedPixelSize() const { return (fit_pending_ ? Measure() : fit_).pixel_size; }

QString FittedLabel::DrawnText() const { return (fit_pending_ ? Measure() : fit_).shown; }

FittedLabel::Fit FittedLabel::Measure() const {
  const QString caption = text();
  const int own_size = font().pixelSize();
  const int designed = designed_width_ > 0 ? designed_width_ : width();
  const int margins = width() - contentsRect().width();
  const int own_width = designed - margins;
  const int widest = own_width + room_;
  QFont fitted = font();
  auto advance = [&](int size) {
    fitted.setPixelSize(size);
    return QFontMetrics(fitted).horizontalAdvance(caption);
  };
  // A caption with more characters than the widest fit has pixels is measured by as many of its
  // first characters: where they alone are too wide at the least size (a glyph takes at least a
  // pixel, but for marks of no width), so is the whole, at every size, and the cut caption is
  // theirs. Thus a caption of 10,000 digits costs no more than one of a few hundred.
  if (widest > 0 && caption.size() > widest + 1) {
    QString first = caption.left(widest + 1);
    if (first.back().isHighSurrogate()) first.chop(1);
    fitted.setPixelSize(minimum_pixel_size_);
    const QFontMetrics metrics(fitted);
    if (metrics.horizontalAdvance(first) > widest) {
      return {minimum_pixel_size_, widest + margins,
              metrics.elidedText(first, Qt::ElideRight, widest)};
    }
  }
  const int three_quarters = std::max(minimum_pixel_size_, own_size * 3 / 4);
  for (int size = own_size; size >= three_quarters; --size) {
    if (advance(size) <= own_width) return {size, designed, caption};
  }
  for (int size = three_quarters; size >= minimum_pixel_size_; --size) {
    const int needed = advance(size);
    if (needed <= widest) return {size, std::max(designed, needed + margins), caption};
  }
  fitted.setPixelSize(minimum_pixel_size_);
  return {minimum_pixel_size_, widest + margins,
          QFontMetrics(fitted).elidedText(caption, Qt::ElideRight, widest)};
}

void FittedLabel::Refit() {
  fit_pending_ = true;
  if (isVisible()) ApplyFit();
}

// The label takes the width its caption needs, never less than its own; its description, or the
// whole caption where it is not drawn whole at the label's own size, goes into the hints.
void FittedLabel::ApplyFit() {
  fit_ = Measure();
  fit_pending_ = false;
  if (fit_.width != width()) {
    resizing_ = true;
    resize(fit_.width, height());
    resizing_ = false;
  }
  const QString full = !description_.isEmpty() ? description_ : IsReduced() ? text() : QString();
  setToolTip(full);
  QStringList spoken;
  for (const QString& part : {spoken_role_, full}) {
    if (!part.isEmpty()) spoken << part;
  }
  setAccessibleDescription(spoken.join(QStringLiteral(", ")));
  update();
}

bool FittedLabel::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip && !toolTip().isEmpty()) {
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), PlainToolTip(toolTip()), this);
    return true;
  }
  return QLabel::event(event);
}

void FittedLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) Refit();
}

void FittedLabel::SetScale(double scale) {
  minimum_pixel_size_ = std::max(1, static_cast<int>(std::lround(kMinimumPixelSize * scale)));
  Refit();
}

void FittedLabel::SetFaded(bool faded) {
  if (faded == faded_) return;
  faded_ = faded;
  update();
}

void FittedLabel::paintEvent(QPaintEvent*) {
  if (fit_pending_) ApplyFit();
  if (text().isEmpty()) return;
  QPainter painter(this);
  // A painter may take the application's direction rather than the window's.
  painter.setLayoutDirection(layoutDirection());
  QFont fitted = font();
  fitted.setPixelSize(fit_.pixel_size);
  painter.setFont(fitted);
  painter.setPen(palette().color(foregroundRole()));
  if (faded_) painter.setOpacity(kFadedOpacity);
  // A reduced caption keeps the baseline of its label's own size, in line with its neighbours.
  const int baseline_shift = QFontMetrics(font()).ascent() - QFontMetrics(fitted).ascent();
  const QRect area = contentsRect().adjusted(0, baseline_shift, 0, 0);
  painter.drawText(area, static_cast<int>(alignment()) | Qt::TextSingleLine, fit_.shown);
}

// A size given from outside is the label's own; the widening of a fit is not.
void FittedLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  if (resizing_) return;
  designed_width_ = width();
  Refit();
}

void FittedLabel::SetClickable() {
  clickable_ = true;
  setCursor(Qt::PointingHandCursor);
}

// A plain label leaves the mouse to its container; a clickable one keeps the press, so that the
// release comes back to it.
void FittedLabel::mousePressEvent(QMouseEvent* event) {
  if (clickable_ && event->button() == Qt::LeftButton) {
    event->accept();
    return;
  }
  QLabel::mousePressEvent(event);
}

void FittedLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (clickable_ && event->button() == Qt::LeftButton) {
    event->accept();
    if (rect().contains(event->position().toPoint())) emit clicked();
    return;
  }
  QLabel::mouseReleaseEvent(event);
}

}  // namespace solver::runtime
