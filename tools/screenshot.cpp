// Saves a picture of a program's window, as it opens and after a solve, for the README.
// usage: screenshot trisolve|bisolve OUT.png
#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <cstdio>
#include <cstring>

#include "app/solver_program.h"
#include "bisolve/bisolve_form.h"
#include "runtime/application.h"
#include "tests/support/dialog_script.h"
#include "trisolve/trisolve_form.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: screenshot trisolve|bisolve OUT.png\n");
    return 2;
  }
  const bool three = std::strcmp(argv[1], "trisolve") == 0;
  solver::runtime::PrepareApplication();
  solver::SolverProgram program(three ? trisolve::Form() : bisolve::Form(),
                                three ? trisolve::Layout() : bisolve::Layout());
  solver::runtime::FormRuntime& runtime = program.runtime();
  runtime.Show();
  QWidget* window = runtime.window();
  if (!QTest::qWaitForWindowExposed(window)) return 1;

  DialogScript script;
  const QStringList entries =
      three ? QStringList{"1", "1", "1", "6", "2", "-1", "1", "3", "1", "2", "-1", "2,5"}
            : QStringList{"3", "0", "1", "0", "3", "2"};
  for (const QString& entry : entries) script.Type(entry);
  QTest::mouseClick(runtime.Control("Command1"), Qt::LeftButton);
  QTest::mouseClick(runtime.Control("Command2"), Qt::LeftButton);
  QTest::qWait(100);

  QPixmap picture = window->screen()->grabWindow(window->winId());
  if (picture.isNull() || picture.size() != window->size() * picture.devicePixelRatio()) {
    picture = window->grab();
  }
  return picture.save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
