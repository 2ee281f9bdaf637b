// Undo and redo of twelve entries of 10,000 digits each: the time from the key to the window idle
// again, and the time a queue of such keys keeps the window busy. Each change refits the captions
// of the coefficient labels it changes; the fit of a caption far wider than its label must not
// cost in proportion to its length. usage: undo_storm_bench [ROUNDS]
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/solver_program.h"
#include "core/text/text_limits.h"
#include "runtime/application.h"
#include "tests/support/dialog_script.h"
#include "trisolve/trisolve_form.h"

namespace {

// Twelve entries as long as a prompt takes, each of its own digits.
QStringList LongEntries(char last) {
  QStringList texts;
  for (int k = 0; k < 12; ++k) {
    QString text = QString::number(k + 1) + ",";
    text += QString(static_cast<qsizetype>(solver::kMaxEntryCharacters) - text.size() - 1, '0');
    texts << text + QChar(last);
  }
  return texts;
}

void Key(QWidget* window, Qt::Key key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::ControlModifier);
  QApplication::sendEvent(window, &press);
  QApplication::sendEvent(window, &release);
}

double Milliseconds(const QElapsedTimer& timer) {
  return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 50;
  solver::runtime::PrepareApplication();
  const solver::WindowLayout& layout = trisolve::Layout();
  solver::SolverProgram program(trisolve::Form(), layout);
  solver::runtime::FormRuntime& runtime = program.runtime();
  runtime.Show();
  if (!QTest::qWaitForWindowExposed(runtime.window())) return 1;

  // Two entry runs: an undo takes the second back, a redo brings it again.
  DialogScript script;
  for (const char last : {'1', '2'}) {
    for (const QString& text : LongEntries(last)) script.Type(text);
    QTest::mouseClick(runtime.Control(layout.enter_button), Qt::LeftButton);
  }
  if (!script.Done()) {
    std::fprintf(stderr, "the entry runs did not go as scripted\n");
    return 1;
  }
  QWidget* window = runtime.window();
  std::vector<double> times;
  for (int k = 0; k < rounds; ++k) {
    for (const Qt::Key key : {Qt::Key_Z, Qt::Key_Y}) {
      QElapsedTimer timer;
      timer.start();
      Key(window, key);
      QCoreApplication::processEvents();
      times.push_back(Milliseconds(timer));
    }
  }
  std::sort(times.begin(), times.end());
  const double median = times[times.size() / 2];

  // A queue of keys, as a held-down shortcut or a stuck key gives it.
  const int queued = 2 * rounds;
  QElapsedTimer storm;
  storm.start();
  for (int k = 0; k < queued; ++k) {
    QCoreApplication::postEvent(
        window,
        new QKeyEvent(QEvent::KeyPress, k % 2 == 0 ? Qt::Key_Z : Qt::Key_Y, Qt::ControlModifier));
  }
  QCoreApplication::processEvents();
  const double drained = Milliseconds(storm);
  std::printf(
      "undo or redo of 12 entries of 10000 digits to the window idle: median %.2f ms, 90th "
      "percentile %.2f ms (%zu keys); %d queued keys done in %.0f ms   target: median under 16 "
      "ms   %s\n",
      median, times[times.size() * 9 / 10], times.size(), queued, drained,
      median < 16.0 ? "met" : "NOT MET");
  return 0;
}
