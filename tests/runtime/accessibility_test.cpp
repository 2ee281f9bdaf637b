// What a screen reader finds in the real window: the sentence said after each change, through an
// object that changes nothing else, the entry each coefficient label shows, and a menu whose items
// each have a letter of their own and keys.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSet>
#include <QTest>
#include <functional>

#include "runtime/announcer.h"
#include "tests/support/program_window_test.h"

namespace solver {
namespace {

class AccessibilityTest : public testing::ProgramWindowTest {
 protected:
  runtime::Announcer* Announcer() const {
    return runtime().window()->findChild<runtime::Announcer*>();
  }
  QString Said() const {
    QAccessibleInterface* said = QAccessible::queryAccessibleInterface(Announcer());
    return said != nullptr ? said->text(QAccessible::Name) : QString();
  }
  QStringList System() const {
    return n() == 3 ? QStringList{"1", "1", "1", "6", "2", "-1", "1", "3", "1", "2", "-1", "2,5"}
                    : QStringList{"2", "3", "8", "1", "-1", "-1"};
  }
};

// A solve's results are said as a notification that appears; the focus stays where it was, and
// the window looks as it did.
TEST_P(AccessibilityTest, ResultsAreSaidWithoutMovingTheFocus) {
  EXPECT_EQ(Announcer(), nullptr) << "nothing is made for it before the first sentence";
  Enter(System());
  // Solved from the keyboard, as a user of a screen reader solves it.
  QWidget* solve = runtime().Control(layout().solve_button);
  runtime().window()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(runtime().window()));
  solve->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), solve);
  Keys(Qt::Key_Space);
  ASSERT_NE(Announcer(), nullptr);
  QAccessibleInterface* said = QAccessible::queryAccessibleInterface(Announcer());
  ASSERT_NE(said, nullptr);
  EXPECT_EQ(said->role(), QAccessible::Notification);
  EXPECT_EQ(Said(), n() == 3 ? "x = 1,1428572, y = 2,0714285, z = 2,7857144" : "x = 1, y = 2");
  EXPECT_TRUE(Announcer()->isVisible());
  EXPECT_EQ(Announcer()->focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(QApplication::focusWidget(), solve);

  // Drawn again with the sentence hidden, the window is the same picture: it draws nothing.
  Click(layout().clear_button);
  EXPECT_EQ(Said(), "Екранът е изчистен");
  const QImage shown = runtime().window()->grab().toImage();
  Announcer()->hide();
  EXPECT_EQ(runtime().window()->grab().toImage(), shown);

  // Tab goes round the controls without ever stopping on it.
  Announcer()->show();
  solve->setFocus();
  for (int k = 0; k < 8; ++k) {
    Keys(Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), Announcer());
  }
}

// A screen reader moving over a coefficient hears which entry it is, beside what it shows.
TEST_P(AccessibilityTest, CoefficientLabelsSayWhichEntry) {
  QWidget* a12 = runtime().Control(layout().coefficient_labels[0][1]);
  EXPECT_EQ(a12->accessibleDescription(), "a12, коефициентът пред y в първото уравнение");
  QWidget* last = runtime().Control(layout().coefficient_labels[n() - 1][n()]);
  EXPECT_EQ(last->accessibleDescription(), n() == 3 ? "a34, свободният член на третото уравнение"
                                                    : "a23, свободният член на второто уравнение");
  EXPECT_EQ(a12->toolTip(), "") << "the mouse needs no such hint";
}

// Each prompt of the entry run tells a screen reader which entry it asks for; the eye reads it
// from the index labels.
TEST_P(AccessibilityTest, EachPromptSaysWhichEntry) {
  QStringList said;
  script_.on_prompt = [&] {
    const QWidget* prompt = QApplication::activeModalWidget();
    const auto* field = prompt != nullptr ? prompt->findChild<QLineEdit*>() : nullptr;
    said << (field != nullptr ? field->accessibleDescription() : QString());
  };
  Enter(System());
  ASSERT_EQ(said.size(), n() * (n() + 1));
  EXPECT_EQ(said.first(), "a11, коефициентът пред x в първото уравнение");
  EXPECT_EQ(said[1], "a12, коефициентът пред y в първото уравнение");
  EXPECT_EQ(said.last(), n() == 3 ? "a34, свободният член на третото уравнение"
                                  : "a23, свободният член на второто уравнение");
}

// Each item of each menu has its own letter, and each action its keys, shown beside it.
TEST_P(AccessibilityTest, MenuLettersDoNotClashAndEveryActionHasKeys) {
  QMenu* menu = runtime().ContextMenu();
  ASSERT_NE(menu, nullptr);
  const std::function<void(QMenu*, bool)> check = [&](QMenu* shown, bool top) {
    QSet<QChar> letters;
    for (QAction* action : shown->actions()) {
      const QString caption = action->text();
      const qsizetype mark = caption.indexOf('&');
      if (action->menu() != nullptr) check(action->menu(), false);
      // The entries a11 ... a34 are chosen by their names.
      if (caption.startsWith('a')) continue;
      ASSERT_GE(mark, 0) << caption.toStdString();
      const QChar letter = caption[mark + 1].toLower();
      EXPECT_FALSE(letters.contains(letter)) << caption.toStdString();
      letters.insert(letter);
      if (top && action->menu() == nullptr) {
        EXPECT_FALSE(action->shortcut().isEmpty()) << caption.toStdString();
        EXPECT_TRUE(action->isShortcutVisibleInContextMenu()) << caption.toStdString();
      }
    }
  };
  check(menu, true);
}

// The working's window opens with the cursor on its first line, which a screen reader reads.
TEST_P(AccessibilityTest, WorkingIsReadFromItsFirstLine) {
  Enter(System());
  Click(layout().solve_button);
  int position = -1;
  bool focused = false;
  script_.on_text = [&](QPlainTextEdit* view) {
    position = view->textCursor().position();
    // The focus it takes as it becomes the active window.
    focused = view->window()->focusWidget() == view;
  };
  script_.CloseText();
  Keys(Qt::Key_D, Qt::ControlModifier);
  EXPECT_EQ(position, 0);
  EXPECT_TRUE(focused);
}

INSTANTIATE_TEST_SUITE_P(Programs, AccessibilityTest, ::testing::ValuesIn(ProgramForms()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace solver
