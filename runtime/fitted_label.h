#pragma once

#include <QLabel>
#include <QString>

namespace solver::runtime {

// A label that never cuts a caption off silently. A caption too wide for the label is drawn
// smaller, down to three quarters of the label's own size; then the label widens into the free
// room beside it in its container (its left edge stays), and only then goes on shrinking, down to
// a readable minimum; a caption longer still is cut short with an ellipsis. Whenever a caption is
// not drawn whole at the label's own size, the label carries it whole as its tooltip (shown as
// plain text) and accessible description.
class FittedLabel : public QLabel {
  Q_OBJECT

 public:
  explicit FittedLabel(QWidget* parent);

  // Fitting measures the caption, which loads fonts: a label not yet on screen fits at its first
  // paint, so that nothing delays the window's first appearance.
  void SetCaption(const QString& caption);
  // The free room to the label's right inside its container, in pixels.
  void SetRoom(int pixels);
  // What the label says beyond its caption: its tooltip and accessible description are this text
  // whenever it is not empty (it then holds the caption too); otherwise, the whole caption where it
  // is not drawn whole.
  void SetDescription(const QString& description);
  // What the label stands for, to a screen reader: its accessible description leads with it; no
  // tooltip shows it.
  void SetSpokenRole(const QString& role);

  // In a window drawn `scale` times its designed size, the readable minimum is scaled with it.
  void SetScale(double scale);
  // A faded caption is drawn half-transparent over its background, as a text that no longer holds.
  void SetFaded(bool faded);
  bool IsFaded() const { return faded_; }

  // True when the caption is not drawn whole at the label's own size.
  bool IsReduced() const;
  // The pixel size the caption is drawn at.
  int FittedPixelSize() const;
  // The caption as drawn: whole, or cut short with an ellipsis.
  QString DrawnText() const;

  static constexpr int kMinimumPixelSize = 9;

  // A clickable label takes a left click, shows a pointing hand and says `clicked`.
  void SetClickable();

 signals:
  void clicked();

 protected:
  bool event(QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  struct Fit {
    int pixel_size = 0;
    int width = 0;
    QString shown;
  };
  Fit Measure() const;
  // Fits now when on screen, else at the first paint.
  void Refit();
  void ApplyFit();

  QString description_;
  QString spoken_role_;
  int designed_width_ = 0;
  int room_ = 0;
  Fit fit_;
  bool fit_pending_ = true;
  bool resizing_ = false;
  bool clickable_ = false;
  bool faded_ = false;
  int minimum_pixel_size_ = kMinimumPixelSize;
};

}  // namespace solver::runtime
