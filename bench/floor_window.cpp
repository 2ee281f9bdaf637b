// A plain Qt window with the same number and kinds of controls as a program's window, at fixed
// positions, and nothing else. usage: floor_window trisolve|bisolve
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <cstring>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const bool three = argc > 1 && std::strcmp(argv[1], "trisolve") == 0;
  const int labels = three ? 32 : 19;
  QWidget window;
  window.setWindowTitle("floor");
  window.setFixedSize(three ? 451 : 322, three ? 583 : 426);
  for (int k = 0; k < 3; ++k) {
    auto* frame = new QFrame(&window);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame->setGeometry(8, 8 + k * 150, 300, 140);
  }
  for (int k = 0; k < 4; ++k) {
    auto* button = new QPushButton(QString("button %1").arg(k + 1), &window);
    button->setGeometry(16, 470 + k * 26, 200, 24);
  }
  for (int k = 0; k < labels; ++k) {
    auto* label = new QLabel(QString("L%1").arg(k + 1), &window);
    label->setGeometry(200 + (k % 2) * 58, 8 + (k / 2) * 30, 55, 25);
  }
  for (int k = 0; k < 2; ++k) {
    auto* line = new QFrame(&window);
    line->setFrameShape(QFrame::VLine);
    line->setGeometry(440 - k * 10, 8, 1, 100);
  }
  window.show();
  return QApplication::exec();
}
