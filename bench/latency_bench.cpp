// Time from a synthetic click on "реши системата", with the entries already set, to the result
// labels repainted. Run on a real X server (Xvfb). usage: latency_bench [ROUNDS]
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/solver_program.h"
#include "runtime/application.h"
#include "tests/support/dialog_script.h"
#include "trisolve/trisolve_form.h"

namespace {

class PaintWatcher : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted = true;
    return false;
  }
  bool painted = false;
};

// Clicks the button and runs the event loop until the watched label has been painted; a negative
// time when no paint came within a second.
double ClickUntilPainted(QWidget* button, PaintWatcher& watcher) {
  watcher.painted = false;
  QElapsedTimer timer;
  timer.start();
  QTest::mouseClick(button, Qt::LeftButton);
  while (!watcher.painted) {
    if (timer.elapsed() > 1000) return -1;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  QCoreApplication::processEvents();
  QApplication::sync();
  return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 200;
  solver::runtime::PrepareApplication();
  const solver::WindowLayout& layout = trisolve::Layout();
  solver::SolverProgram program(trisolve::Form(), layout);
  solver::runtime::FormRuntime& runtime = program.runtime();
  runtime.Show();
  if (!QTest::qWaitForWindowExposed(runtime.window())) return 1;

  DialogScript script;
  for (const char* text : {"1", "1", "1", "6", "2", "-1", "1", "3", "1", "2", "-1", "2,5"}) {
    script.Type(text);
  }
  QTest::mouseClick(runtime.Control(layout.enter_button), Qt::LeftButton);
  if (!script.Done()) return 1;

  PaintWatcher watcher;
  runtime.Control(layout.result_labels.back())->installEventFilter(&watcher);
  std::vector<double> times;
  // Each round solves into empty result labels, then clears them again.
  for (int k = 0; k < rounds; ++k) {
    const double solve = ClickUntilPainted(runtime.Control(layout.solve_button), watcher);
    if (solve < 0 || ClickUntilPainted(runtime.Control(layout.clear_button), watcher) < 0) {
      std::fprintf(stderr, "the result label was not repainted\n");
      return 1;
    }
    times.push_back(solve);
  }
  std::sort(times.begin(), times.end());
  const double median = times[times.size() / 2];
  std::printf(
      "click on solve to results repainted: median %.2f ms, 90th percentile %.2f ms "
      "(%d rounds)   target: median under 16 ms   %s\n",
      median, times[times.size() * 9 / 10], rounds, median < 16.0 ? "met" : "NOT MET");
  return 0;
}
