// The prompts of the entry run and of a change open where they cover neither the coefficients'
// frame nor the index labels ("a 2 3 ="), inside the screen, so that what is asked for can be read
// while typing: ctest runs this at QT_SCALE_FACTOR 1 and 2.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <string>
#include <vector>

#include "runtime/fitted_label.h"
#include "tests/support/program_window_test.h"

namespace solver {
namespace {

std::string Text(const QRect& rect) {
  return std::to_string(rect.left()) + "," + std::to_string(rect.top()) + " " +
         std::to_string(rect.width()) + "x" + std::to_string(rect.height());
}

QRect GlobalRect(const QWidget* widget) {
  return {widget->mapToGlobal(QPoint(0, 0)), widget->size()};
}

class PromptPlaceTest : public testing::ProgramWindowTest {
 protected:
  // The frame of the coefficients, and each label of the index indicator: the row and column
  // labels and the labels beside them on their line ("a", "=").
  std::vector<QRect> KeptClear() const {
    std::vector<QRect> kept = {
        GlobalRect(runtime().Control(layout().coefficient_labels[0][0])->parentWidget())};
    const QWidget* row = runtime().Control(layout().row_index_label);
    for (const auto* label :
         row->parentWidget()->findChildren<runtime::FittedLabel*>(Qt::FindDirectChildrenOnly)) {
      if (label->geometry().top() == row->geometry().top()) kept.push_back(GlobalRect(label));
    }
    return kept;
  }

  // Checks the prompt on screen now: where it is, and that the index labels name the entry.
  void CheckPrompt(const QString& row, const QString& column) {
    const QWidget* prompt = QApplication::activeModalWidget();
    ASSERT_NE(prompt, nullptr);
    const QRect frame = prompt->frameGeometry();
    const QRect screen = runtime().window()->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(frame)) << Text(frame) << " outside " << Text(screen);
    for (const QRect& kept : KeptClear()) {
      EXPECT_FALSE(frame.intersects(kept)) << Text(frame) << " over " << Text(kept);
    }
    EXPECT_EQ(Caption(layout().row_index_label), row);
    EXPECT_EQ(Caption(layout().column_index_label), column);
    ++prompts_;
  }

  int prompts_ = 0;
};

// Every prompt of the entry run, and the one that changes an entry.
TEST_P(PromptPlaceTest, PromptsLeaveTheEntryAskedForInSight) {
  int row = 1;
  int column = 1;
  script_.on_prompt = [&] {
    CheckPrompt(QString::number(row), QString::number(column));
    if (++column > n() + 1) {
      column = 1;
      ++row;
    }
  };
  QStringList texts;
  for (int k = 0; k < n() * (n() + 1); ++k) texts << "1";
  Enter(texts);
  EXPECT_EQ(prompts_, n() * (n() + 1));
  EXPECT_EQ(script_.seen.first(), "вход:|ВЪВЕДИ ПОРЕДНИЯ КОЕФИЦИЕНТ");

  script_.on_prompt = [&] { CheckPrompt("2", "1"); };
  script_.Type("5");
  Click(layout().coefficient_labels[1][0]);
  EXPECT_EQ(prompts_, n() * (n() + 1) + 1);
  EXPECT_EQ(script_.seen.last(), "промяна:|ВЪВЕДИ КОЕФИЦИЕНТА a21");
}

// A window low on the screen, with no room under its index labels: the prompt opens beside it.
TEST_P(PromptPlaceTest, PromptOfAWindowLowOnTheScreenOpensBesideIt) {
  const QRect screen = runtime().window()->screen()->availableGeometry();
  QWidget* window = runtime().window();
  const QRect kept = KeptClear().back();
  window->move(screen.left(), screen.bottom() - (kept.bottom() - window->frameGeometry().top()));
  QTest::qWait(0);
  ASSERT_LT(screen.bottom() - KeptClear().back().bottom(), 60) << "the window did not move";
  script_.on_prompt = [&] { CheckPrompt("1", "2"); };
  script_.Type("5");
  Click(layout().coefficient_labels[0][1]);
  EXPECT_EQ(prompts_, 1);
}

INSTANTIATE_TEST_SUITE_P(Programs, PromptPlaceTest, ::testing::ValuesIn(ProgramForms()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace solver
