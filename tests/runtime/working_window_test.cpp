// The working's window through the real window: the method chosen from the list at its top with
// the keyboard, kept for the next time it opens; a step at a time, each step said to a screen
// reader; "покажи всичко".
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "runtime/announcer.h"
#include "tests/support/program_window_test.h"

namespace solver {
namespace {

class WorkingWindowTest : public testing::ProgramWindowTest {
 protected:
  void EnterAndSolve() {
    Enter(n() == 3 ? QStringList{"1", "1", "1", "6", "2", "-1", "1", "3", "1", "2", "-1", "2,5"}
                   : QStringList{"2", "3", "8", "1", "-1", "-1"});
    Click(layout().solve_button);
  }
};

TEST_P(WorkingWindowTest, ChoosesTheMethodAndStepsThroughIt) {
  EnterAndSolve();
  QStringList texts;
  QStringList said;
  int opened_on = -1;
  script_.on_text = [&](QPlainTextEdit* view) {
    QWidget* dialog = view->window();
    auto* list = dialog->findChild<QComboBox*>("methods");
    auto* next = dialog->findChild<QPushButton*>("next");
    auto* all = dialog->findChild<QPushButton*>("all");
    auto* announcer = dialog->findChild<runtime::Announcer*>();
    ASSERT_TRUE(list && next && all && announcer);
    opened_on = list->currentIndex();
    EXPECT_EQ(list->count(), 4);
    texts << view->toPlainText();
    // The list is reached with the keyboard, and its arrows choose.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    texts << view->toPlainText();
    said << announcer->accessibleName();
    QTest::mouseClick(next, Qt::LeftButton);
    texts << view->toPlainText();
    said << announcer->accessibleName();
    QTest::mouseClick(all, Qt::LeftButton);
    texts << view->toPlainText();
    said << announcer->accessibleName();
  };
  script_.CloseText();
  Keys(Qt::Key_D, Qt::ControlModifier);
  ASSERT_EQ(texts.size(), 4);
  EXPECT_EQ(opened_on, 0);
  EXPECT_TRUE(texts[0].startsWith("Ход на решението по правилото на Крамер\n"));
  EXPECT_TRUE(texts[1].startsWith("Ход на решението чрез заместване\n"));
  EXPECT_TRUE(texts[3].startsWith(texts[2])) << texts[2].toStdString();
  EXPECT_LT(texts[2].size(), texts[3].size());
  EXPECT_TRUE(texts[2].endsWith("  x = " + QString(n() == 3 ? "6 - y - z" : "y - 1") + "\n"))
      << texts[2].toStdString();
  EXPECT_EQ(said[0], "Ход на решението чрез заместване, показан изцяло.");
  EXPECT_TRUE(said[1].startsWith("Стъпка 1 от ")) << said[1].toStdString();
  EXPECT_EQ(said[2], "Показан е целият ход на решението.");

  // Opened again, on the method last chosen.
  script_.CloseText();
  Keys(Qt::Key_D, Qt::ControlModifier);
  EXPECT_EQ(opened_on, 1);
}

INSTANTIATE_TEST_SUITE_P(Programs, WorkingWindowTest, ::testing::ValuesIn(ProgramForms()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace solver
