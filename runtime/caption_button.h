#pragma once

#include <QPushButton>

namespace solver::runtime {

// A command button whose caption wraps onto further lines when it is wider than the button.
class CaptionButton : public QPushButton {
  Q_OBJECT

 public:
  explicit CaptionButton(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace solver::runtime
