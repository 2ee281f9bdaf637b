#pragma once

#include <QPushButton>

namespace solver::runtime {

// A command button whose caption wraps onto further lines when it is wider than the button, and
// is drawn smaller, down to a readable minimum, when even wrapped it would not fit.
class CaptionButton : public QPushButton {
  Q_OBJECT

 public:
  explicit CaptionButton(QWidget* parent);

  // The pixel size the caption is drawn at, and whether it fits whole at that size.
  int FittedPixelSize() const;
  bool CaptionFits() const;

  static constexpr int kMinimumPixelSize = 9;
  // In a window drawn `scale` times its designed size, the readable minimum is scaled with it.
  void SetScale(double scale);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRect CaptionArea() const;
  bool FitsAt(int pixel_size) const;

  int minimum_pixel_size_ = kMinimumPixelSize;
};

}  // namespace solver::runtime
