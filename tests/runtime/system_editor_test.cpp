// The editor of the whole system in both programs: opened by its key and by a double-click on the
// coefficients' panel, worked by keyboard alone, every field named for a screen reader, mistakes
// marked as they are typed, and OK as one change of the entries.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "runtime/dialogs.h"
#include "runtime/system_editor_dialog.h"
#include "tests/support/program_window_test.h"

namespace solver::runtime {
namespace {

class SystemEditorTest : public testing::ProgramWindowTest {
 protected:
  // The system the box is given, and what the grid then holds.
  QString Equations() const {
    return n() == 3 ? "x + y + z = 6\n2x - y = 0\ny - z = -1" : "2x + y = 5\nx - y = 1";
  }
  QStringList Grid() const {
    return n() == 3 ? QStringList{"1", "1", "1", "6", "2", "-1", "0", "0", "0", "1", "-1", "-1"}
                    : QStringList{"2", "1", "5", "1", "-1", "1"};
  }
  std::string CoefficientFrame() const {
    for (const auto& control : GetParam().form.controls) {
      if (control.name == layout().coefficient_labels[0][0]) return control.container;
    }
    return {};
  }
};

QLineEdit* Field(QDialog* dialog, const char* name) { return dialog->findChild<QLineEdit*>(name); }

// The dialog's field in hand: where its keys go once it is the active window.
QString Focused(QDialog* dialog) {
  QWidget* focus = dialog->focusWidget();
  return focus == nullptr ? QString() : focus->objectName();
}

QAbstractButton* Ok(QDialog* dialog) {
  return dialog->findChild<QDialogButtonBox*>()->buttons().front();
}

// Its key opens it on the window's entries with a11 in hand; a field that is no number is marked
// at once and said to be so, the arrow keys and Tab move between the fields, the box read fills
// the grid or marks where it is no system, and Enter is OK: one change of the entries.
TEST_P(SystemEditorTest, WorkedByKeyboardAlone) {
  const auto answer = [&](QDialog* dialog) {
    EXPECT_EQ(dialog->windowTitle(), "редактирай системата");
    EXPECT_EQ(Focused(dialog), "a11");
    QLineEdit* a12 = Field(dialog, "a12");
    ASSERT_NE(a12, nullptr);
    EXPECT_EQ(a12->accessibleName(), "a12, коефициентът пред y в първото уравнение");
    const QString last = QString("a%1%2").arg(n()).arg(n() + 1);
    EXPECT_EQ(Field(dialog, last.toUtf8().constData())->accessibleName(),
              last + (n() == 3 ? ", свободният член на третото уравнение"
                               : ", свободният член на второто уравнение"));

    QWidget* a11 = dialog->focusWidget();
    QTest::keyClicks(a11, "abc");
    auto* problem = dialog->findChild<QLabel*>(kCellProblemName);
    EXPECT_TRUE(problem->isVisible());
    EXPECT_EQ(problem->text(), "Коефициентът a11 не е число: „\u2068abc\u2069“.");
    EXPECT_EQ(a11->accessibleDescription(), problem->text());
    EXPECT_FALSE(a11->styleSheet().isEmpty());
    EXPECT_FALSE(Ok(dialog)->isEnabled());
    for (int k = 0; k < 3; ++k) QTest::keyClick(a11, Qt::Key_Backspace);
    QTest::keyClicks(a11, "1 1/2");
    EXPECT_FALSE(problem->isVisible());
    EXPECT_TRUE(a11->styleSheet().isEmpty());
    EXPECT_TRUE(Ok(dialog)->isEnabled());
    auto* box = dialog->findChild<QPlainTextEdit*>(kEquationsName);
    EXPECT_TRUE(box->toPlainText().startsWith("1,5x")) << box->toPlainText().toStdString();

    QTest::keyClick(a11, Qt::Key_Tab);
    EXPECT_EQ(Focused(dialog), "a12");
    QTest::keyClick(dialog->focusWidget(), Qt::Key_Down);
    EXPECT_EQ(Focused(dialog), "a22");
    QTest::keyClick(dialog->focusWidget(), Qt::Key_Left);
    EXPECT_EQ(Focused(dialog), "a21");
    QTest::keyClick(dialog->focusWidget(), Qt::Key_Up);
    EXPECT_EQ(Focused(dialog), "a11");

    box->setFocus();
    box->selectAll();
    box->insertPlainText("x^2 + y = 3\n" + Equations().section('\n', 1));
    auto* refusal = dialog->findChild<QLabel*>(kEquationsProblemName);
    EXPECT_TRUE(refusal->isVisible());
    EXPECT_TRUE(refusal->text().startsWith("В полето с уравненията, на ред 1, знак 1:"))
        << refusal->text().toStdString();
    EXPECT_EQ(box->extraSelections().size(), 1);
    EXPECT_FALSE(Ok(dialog)->isEnabled());
    EXPECT_EQ(Field(dialog, "a11")->text(), "1 1/2");

    box->selectAll();
    box->insertPlainText(Equations());
    EXPECT_FALSE(refusal->isVisible());
    EXPECT_TRUE(box->extraSelections().isEmpty());
    QStringList grid;
    for (int row = 1; row <= n(); ++row) {
      for (int column = 1; column <= n() + 1; ++column) {
        grid << Field(dialog, QString("a%1%2").arg(row).arg(column).toUtf8().constData())->text();
      }
    }
    EXPECT_EQ(grid, Grid());
    Field(dialog, "a11")->setFocus();
    QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
  };
  script_.Answer(answer);
  Keys(Qt::Key_T, Qt::ControlModifier);
  ExpectTheScriptFollowed();
  QStringList shown;
  for (int row = 1; row <= n(); ++row) {
    for (int column = 1; column <= n() + 1; ++column) shown << Coefficient(row, column);
  }
  EXPECT_EQ(shown, Grid());
  EXPECT_EQ(program_->solver_window().history().UndoChange(),
            std::optional<std::string_view>("редактирането на системата"));
}

// A double-click on the panel of the coefficients opens it too; Escape leaves the entries as they
// were.
TEST_P(SystemEditorTest, DoubleClickOnThePanelOpensItAndEscapeChangesNothing) {
  Enter(n() == 3 ? QStringList{"1", "1", "1", "6", "2", "-1", "1", "3", "1", "2", "-1", "2,5"}
                 : QStringList{"1", "3", "8", "1", "-1", "-1"});
  const auto answer = [&](QDialog* dialog) {
    EXPECT_EQ(Field(dialog, "a11")->text(), "1");
    QTest::keyClicks(dialog->focusWidget(), "7");
    QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape);
  };
  script_.Answer(answer);
  QTest::mouseDClick(runtime().Control(CoefficientFrame()), Qt::LeftButton, Qt::NoModifier,
                     QPoint(3, 3));
  ExpectTheScriptFollowed();
  EXPECT_EQ(Coefficient(1, 1), "1");
  EXPECT_FALSE(program_->solver_window().history().UndoChange() ==
               std::optional<std::string_view>("редактирането на системата"));
}

// The program gives its entry run's prompts their hint: an equation typed at the first is said to
// be no number, and is still taken.
TEST_P(SystemEditorTest, TheEntryRunSaysItsPromptsTakeOneNumber) {
  QStringList hints;
  script_.on_prompt = [&] {
    auto* dialog = QApplication::activeModalWidget();
    auto* field = dialog->findChild<QLineEdit*>();
    if (field->text().isEmpty() && hints.isEmpty()) QTest::keyClicks(field, "2x - 3y = 4");
    const auto* hint = dialog->findChild<QLabel*>(kHintName);
    hints << (hint != nullptr && hint->isVisible() ? hint->text() : QString());
  };
  QStringList texts{""};
  for (int k = 1; k < n() * (n() + 1); ++k) texts << "1";
  Enter(texts);
  ASSERT_FALSE(hints.isEmpty());
  EXPECT_TRUE(
      hints.front().startsWith("Това не е число. Тук се въвежда само едно число: a11, "
                               "коефициентът пред x в първото уравнение."))
      << hints.front().toStdString();
  EXPECT_EQ(hints.last(), "");
  EXPECT_EQ(Coefficient(1, 1), "2x - 3y = 4");
}

INSTANTIATE_TEST_SUITE_P(Programs, SystemEditorTest, ::testing::ValuesIn(ProgramForms()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace solver::runtime
