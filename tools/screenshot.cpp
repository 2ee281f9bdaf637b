// Saves a picture of a program's window after a solve, or of the working of that solve, for the
// README and the manual. usage: screenshot trisolve|bisolve|working|rounded|previous|earlier
// OUT.png (working: trisolve's; rounded: trisolve after a solve that only rounding makes solvable,
// its warning closed; previous: trisolve after an entry run that left the results of the system
// before; earlier: the working of that window, of the system before); "dark" after the file: under
// a dark desktop palette.
#include <QApplication>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <cstdio>
#include <cstring>

#include "app/solver_program.h"
#include "bisolve/bisolve_form.h"
#include "runtime/application.h"
#include "tests/support/dark_palette.h"
#include "tests/support/dialog_script.h"
#include "trisolve/trisolve_form.h"

namespace {

// The window as the screen shows it, with its frame where there is one.
QPixmap Picture(QWidget* window) {
  QPixmap picture = window->screen()->grabWindow(window->winId());
  if (picture.isNull() || picture.size() != window->size() * picture.devicePixelRatio()) {
    picture = window->grab();
  }
  return picture;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const bool dark = argc == 4 && std::strcmp(argv[3], "dark") == 0;
  if (argc != 3 && !dark) {
    std::fprintf(stderr,
                 "usage: screenshot trisolve|bisolve|working|rounded|previous|earlier OUT.png "
                 "[dark]\n");
    return 2;
  }
  if (dark) QApplication::setPalette(solver::testing::DarkPalette());
  const bool earlier = std::strcmp(argv[1], "earlier") == 0;
  const bool working = earlier || std::strcmp(argv[1], "working") == 0;
  const bool rounded = std::strcmp(argv[1], "rounded") == 0;
  const bool previous = earlier || std::strcmp(argv[1], "previous") == 0;
  const bool three = working || rounded || previous || std::strcmp(argv[1], "trisolve") == 0;
  solver::runtime::PrepareApplication();
  const solver::WindowLayout& layout = three ? trisolve::Layout() : bisolve::Layout();
  solver::SolverProgram program(three ? trisolve::Form() : bisolve::Form(), layout);
  solver::runtime::FormRuntime& runtime = program.runtime();
  runtime.Show();
  QWidget* window = runtime.window();
  if (!QTest::qWaitForWindowExposed(window)) return 1;

  DialogScript script;
  const QStringList entries =
      rounded ? QStringList{"0,1", "0,2", "0,3", "0,4", "0,4", "0,5",
                            "0,6", "0,7", "0,7", "0,8", "0,9", "1"}
      : three ? QStringList{"1", "1", "1", "6", "2", "-1", "1", "3", "1", "2", "-1", "2,5"}
              : QStringList{"3", "0", "1", "0", "3", "2"};
  for (const QString& entry : entries) script.Type(entry);
  if (rounded) script.AcceptMessage();
  QTest::mouseClick(runtime.Control(layout.enter_button), Qt::LeftButton);
  QTest::mouseClick(runtime.Control(layout.solve_button), Qt::LeftButton);
  if (previous) {
    for (const char* entry : {"2", "1", "0", "5", "1", "3", "1", "4", "0", "1", "2", "1"}) {
      script.Type(entry);
    }
    QTest::mouseClick(runtime.Control(layout.enter_button), Qt::LeftButton);
  }
  QTest::qWait(100);
  if (!working) return Picture(window).save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;

  bool saved = false;
  script.on_text = [&](QPlainTextEdit* view) {
    QTest::qWait(100);
    saved = Picture(view->window()).save(QString::fromLocal8Bit(argv[2]));
  };
  script.CloseText();
  QTest::keyClick(window, Qt::Key_D, Qt::ControlModifier);
  return saved ? 0 : 1;
}
