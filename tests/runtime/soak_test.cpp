// A thousand rounds of enter, solve and clear in one window: the process's resident memory stays
// within a small bound once the first rounds have warmed its caches.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <fstream>
#include <string>

#include "app/solver_program.h"
#include "tests/support/dialog_script.h"
#include "trisolve/trisolve_form.h"

namespace solver {
namespace {

long ResidentKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

TEST(SoakTest, ResidentMemoryStaysFlatOverAThousandRounds) {
  constexpr int kRounds = 1000;
  constexpr int kWarmRounds = 100;
  constexpr long kBoundKiB = 2048;
  const WindowLayout& layout = trisolve::Layout();
  SolverProgram program(trisolve::Form(), layout);
  runtime::FormRuntime& runtime = program.runtime();
  runtime.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(runtime.window()));
  auto* z = static_cast<QLabel*>(runtime.Control(layout.result_labels[2]));
  const QStringList unique = {"1", "1", "1", "6", "2", "-1", "1", "3", "1", "2", "-1", "2,5"};
  const QStringList infinite = {"1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"};

  long warm = 0;
  for (int round = 1; round <= kRounds; ++round) {
    DialogScript script(0);
    // Every tenth round ends in a message box instead of results.
    const bool message = round % 10 == 0;
    for (const QString& text : message ? infinite : unique) script.Type(text);
    QTest::mouseClick(runtime.Control(layout.enter_button), Qt::LeftButton);
    if (message) script.AcceptMessage();
    QTest::mouseClick(runtime.Control(layout.solve_button), Qt::LeftButton);
    ASSERT_TRUE(script.Done() && script.unexpected.isEmpty()) << "round " << round;
    if (!message) {
      ASSERT_EQ(z->text(), "2,7857144") << "round " << round;
    }
    QTest::mouseClick(runtime.Control(layout.clear_button), Qt::LeftButton);
    ASSERT_EQ(z->text(), "");
    QCoreApplication::processEvents();
    if (round == kWarmRounds) warm = ResidentKiB();
  }
  const long last = ResidentKiB();
  std::printf("resident memory after %d rounds %ld KiB, after %d rounds %ld KiB\n", kWarmRounds,
              warm, kRounds, last);
  EXPECT_LE(last - warm, kBoundKiB);
}

}  // namespace
}  // namespace solver
