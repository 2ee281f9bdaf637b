#include "runtime/caption_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace solver::runtime {

CaptionButton::CaptionButton(QWidget* parent) : QPushButton(parent) {
  // Enter presses the focused button, as Space does, also outside a dialog.
  setAutoDefault(true);
  setFocusPolicy(Qt::StrongFocus);
}

void CaptionButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  const QString caption = option.text;
  option.text.clear();
  painter.drawControl(QStyle::CE_PushButton, option);
  const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
  painter.setPen(
      palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
  painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, caption);
}

}  // namespace solver::runtime
