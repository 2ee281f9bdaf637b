// A window and its dialogs fit a screen too small for them as designed: ctest runs this at
// QT_SCALE_FACTOR 2 on a screen of 1920 by 1080 pixels, where the window as designed would be
// taller than the screen, beside one of 3840 by 2160 where it fits.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <string>

#include "core/solver/cramer_solver.h"
#include "core/solver/exact_comparison.h"
#include "core/solver/exact_entries.h"
#include "core/text/write/exact_answer_text.h"
#include "runtime/caption_button.h"
#include "runtime/dialogs.h"
#include "runtime/fitted_label.h"
#include "tests/support/program_window_test.h"

namespace solver {
namespace {

using runtime::CaptionButton;
using runtime::FittedLabel;

std::string Text(const QRect& rect) {
  return std::to_string(rect.left()) + "," + std::to_string(rect.top()) + " " +
         std::to_string(rect.width()) + "x" + std::to_string(rect.height());
}

class ScreenFitTest : public testing::ProgramWindowTest {};

// Smaller as a whole, its proportions kept, every caption still drawn whole.
TEST_P(ScreenFitTest, TheWindowIsDrawnSmallerToFit) {
  QWidget* window = runtime().window();
  QTest::qWait(20);
  const QRect available = window->screen()->availableGeometry();
  const form::FormDescription& form = GetParam().form;
  const QSize designed(form.client_width / 15, form.client_height / 15);
  // bisolve fits as designed, and keeps its size.
  if (designed.height() <= available.height()) {
    EXPECT_EQ(window->size(), designed);
    return;
  }
  EXPECT_TRUE(available.contains(window->frameGeometry()))
      << Text(window->frameGeometry()) << " on " << Text(available);
  EXPECT_NEAR(static_cast<double>(window->width()) / window->height(),
              static_cast<double>(form.client_width) / form.client_height, 0.01);
  for (const FittedLabel* label : window->findChildren<FittedLabel*>()) {
    SCOPED_TRACE(label->objectName().toStdString());
    EXPECT_EQ(label->DrawnText(), label->text());
    EXPECT_TRUE(label->parentWidget()->rect().contains(label->geometry()));
  }
  for (const CaptionButton* button : window->findChildren<CaptionButton*>()) {
    EXPECT_TRUE(button->CaptionFits()) << button->text().toStdString();
  }
}

// Moved to a screen where it fits as designed, it is drawn so; back, smaller again.
TEST_P(ScreenFitTest, TheWindowFollowsItsScreen) {
  QWidget* window = runtime().window();
  const QList<QScreen*> screens = QGuiApplication::screens();
  ASSERT_EQ(screens.size(), 2);
  const form::FormDescription& form = GetParam().form;
  const QSize designed(form.client_width / 15, form.client_height / 15);
  const QSize first = window->size();
  window->windowHandle()->setScreen(screens[1]);
  QTest::qWait(20);
  EXPECT_EQ(window->size(), designed);
  window->windowHandle()->setScreen(screens[0]);
  QTest::qWait(20);
  EXPECT_EQ(window->size(), first);
}

INSTANTIATE_TEST_SUITE_P(Programs, ScreenFitTest, ::testing::ValuesIn(ProgramForms()),
                         [](const auto& info) { return std::string(info.param.name); });

// The dialog that opens next, as it shows: its frame, and the horizontal scroll bar's range of a
// window of text. It is closed at once.
struct Seen {
  QRect frame;
  QRect available;
  int scroll_range = -1;
  int width = 0;
};
void LookAtTheNextDialog(Seen& seen) {
  const auto look = [&seen] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    seen.frame = dialog->frameGeometry();
    seen.available = dialog->screen()->availableGeometry();
    seen.width = dialog->width();
    if (auto* view = dialog->findChild<QPlainTextEdit*>()) {
      seen.scroll_range = view->horizontalScrollBar()->maximum();
    }
    dialog->reject();
  };
  QTimer::singleShot(50, look);
}

QString Lines(int count, int length) {
  QString text;
  for (int k = 0; k < count; ++k) {
    text += QString("Ред %1: ").arg(k) + QString(length, QChar(u'ж')) + "\n";
  }
  return text;
}

TEST(ScreenFitDialogTest, EveryDialogFitsTheScreen) {
  QWidget parent;
  parent.resize(200, 100);
  parent.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));

  // The longest box the window shows: the warning after a solve that only rounding solves, with
  // every cause it can name, taller than the screen at its own size.
  const CoefficientStore store = CoefficientStore::FromTexts(
      3, {"0,1", "0,2", "0,3", "0,4", "0,4", "0,5", "0,6", "0,7", "0,7", "0,8", "0,9", "1,1"});
  SolveTrace trace;
  const SolveOutcome outcome = CramerSolver().Solve(store, &trace);
  const ExactAnswer exact = ExactAnswerOf(store).value();
  const std::string warning =
      DisagreementWarning(store, outcome, exact, CompareWithExact(store, trace, exact));
  Seen box;
  LookAtTheNextDialog(box);
  runtime::MessageDialog(&parent, QMessageBox::NoIcon,
                         "ВНИМАНИЕ:", QString::fromStdString(warning));
  EXPECT_TRUE(box.available.contains(box.frame))
      << Text(box.frame) << " on " << Text(box.available);
  // A longer one, as a refusal that quotes long lines could be: drawn smaller to fit.
  Seen long_box;
  LookAtTheNextDialog(long_box);
  runtime::MessageDialog(&parent, QMessageBox::NoIcon, "ОТВАРЯНЕ:", Lines(20, 60));
  EXPECT_TRUE(long_box.available.contains(long_box.frame))
      << Text(long_box.frame) << " on " << Text(long_box.available);

  // A working whose lines are wider than the screen: as wide as the screen, and they scroll.
  Seen wide;
  LookAtTheNextDialog(wide);
  runtime::TextDialog(&parent, "Как е решена системата", Lines(80, 200));
  EXPECT_TRUE(wide.available.contains(wide.frame))
      << Text(wide.frame) << " on " << Text(wide.available);
  EXPECT_GT(wide.scroll_range, 0);

  // One whose longest line fits the screen: as wide as that line, nothing to scroll.
  Seen fitting;
  LookAtTheNextDialog(fitting);
  runtime::TextDialog(&parent, "Как е решена системата", Lines(10, 100));
  EXPECT_TRUE(fitting.available.contains(fitting.frame));
  EXPECT_EQ(fitting.scroll_range, 0);
}

}  // namespace
}  // namespace solver
