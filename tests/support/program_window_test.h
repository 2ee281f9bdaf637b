#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>
#include <memory>
#include <string>

#include "app/solver_program.h"
#include "tests/support/dialog_script.h"
#include "tests/support/program_forms.h"
#include "tests/support/qt_printers.h"

namespace solver::testing {

// A widget test of a program's real window, run for each program: the window shown and active,
// its modal dialogs answered from a script. A dialog the script waited for that did not come, or
// one it did not expect, fails the test.
class ProgramWindowTest : public ::testing::TestWithParam<ProgramForm> {
 protected:
  void SetUp() override {
    program_ = std::make_unique<SolverProgram>(GetParam().form, GetParam().layout);
    runtime().Show();
    runtime().window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(runtime().window()));
  }
  void TearDown() override { ExpectTheScriptFollowed(); }

  runtime::FormRuntime& runtime() const { return program_->runtime(); }
  const WindowLayout& layout() const { return GetParam().layout; }
  int n() const { return layout().n; }

  QString Caption(const std::string& label) const {
    return static_cast<QLabel*>(runtime().Control(label))->text();
  }
  QString Coefficient(int row, int column) const {
    return Caption(layout().coefficient_labels[row - 1][column - 1]);
  }
  QStringList Results() const {
    QStringList texts;
    for (const auto& label : layout().result_labels) texts << Caption(label);
    return texts;
  }
  // The results of a window that shows none.
  QStringList Empty() const { return QStringList(QList<QString>(n(), "")); }

  // A click on a control, the dialogs it opens answered from the script.
  void Click(const std::string& control) {
    QTest::mouseClick(runtime().Control(control), Qt::LeftButton);
    ExpectTheScriptFollowed();
  }
  // Answers the n (n + 1) prompts of an entry run with the texts, row by row; a null text is
  // Escape at its prompt.
  void Enter(const QStringList& texts) {
    for (const QString& text : texts) text.isNull() ? script_.Cancel() : script_.Type(text);
    Click(layout().enter_button);
  }
  // Keys go to the control that has the focus, or to the window when a dialog just took it.
  void Keys(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // A window's keys work while it is the active window, as it is again once a dialog closes.
    runtime().window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(runtime().window()));
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr ? focus : runtime().window(), static_cast<Qt::Key>(key),
                    modifiers);
  }

  void ExpectTheScriptFollowed() const {
    EXPECT_TRUE(script_.Done()) << "a dialog the script waited for did not come";
    EXPECT_TRUE(script_.unexpected.isEmpty()) << script_.unexpected.join("; ").toStdString();
  }

  std::unique_ptr<SolverProgram> program_;
  DialogScript script_;
};

}  // namespace solver::testing
