#include "runtime/announcer.h"

namespace solver::runtime {

Announcer::Announcer(QWidget* window) : QWidget(window) {
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(0, 0, 1, 1);
  hide();
}

void Announcer::Say(const QString& sentence) {
  hide();
  setAccessibleName(sentence);
  show();
}

}  // namespace solver::runtime
