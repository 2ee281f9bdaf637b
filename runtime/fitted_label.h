#pragma once

#include <QLabel>

namespace solver::runtime {

// A label that never cuts a number off silently: a caption wider than the label is drawn in the
// same face at a smaller size, down to a readable minimum, and only then elided; the label then
// carries the whole caption as its tooltip and accessible description.
class FittedLabel : public QLabel {
  Q_OBJECT

 public:
  explicit FittedLabel(QWidget* parent);

  // The full-text hints need the caption measured, which loads fonts: a label not yet on screen
  // measures at its first paint, so that nothing delays the window's first appearance.
  void SetCaption(const QString& caption);
  // True when the caption does not fit at the label's own font size.
  bool IsReduced() const;
  // The pixel size the caption is drawn at.
  int FittedPixelSize() const;

  static constexpr int kMinimumPixelSize = 9;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Measures now when on screen, else at the first paint.
  void RefreshHints();
  void UpdateFullTextHints();

  bool hints_pending_ = false;
};

}  // namespace solver::runtime
