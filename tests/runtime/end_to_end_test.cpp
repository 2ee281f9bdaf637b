// Whole runs through the real window and the real modal dialogs, answered as a user would.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "runtime/fitted_label.h"
#include "tests/support/program_window_test.h"

namespace solver {
namespace {

const QString kPromptSeen = "вход:|ВЪВЕДИ ПОРЕДНИЯ КОЕФИЦИЕНТ";

class EndToEndTest : public testing::ProgramWindowTest {
 protected:
  void SolveExpectingMessage(const QString& message) {
    script_.seen.clear();
    script_.AcceptMessage();
    Click(layout().solve_button);
    EXPECT_EQ(script_.seen, QStringList{"РЕЗУЛТАТ:|" + message});
    EXPECT_EQ(script_.buttons.last(), "OK");
  }
};

QStringList Texts(std::initializer_list<const char*> texts) {
  QStringList list;
  for (const char* text : texts) list << (text == nullptr ? QString() : QString::fromUtf8(text));
  return list;
}

// While each prompt waits the index labels name its entry; the typed texts appear after the last.
TEST_P(EndToEndTest, EntryRunShowsWhichEntryIsAsked) {
  QStringList indexes;
  QStringList coefficient_while_prompting;
  script_.on_prompt = [&] {
    indexes << Caption(layout().row_index_label) + Caption(layout().column_index_label);
    coefficient_while_prompting << Caption(layout().coefficient_labels[0][0]);
  };
  QStringList texts;
  QStringList expected_indexes;
  for (int i = 1; i <= n(); ++i) {
    for (int j = 1; j <= n() + 1; ++j) {
      texts << QString("−%1,5").arg(i * 10 + j);
      expected_indexes << QString("%1%2").arg(i).arg(j);
    }
  }
  Enter(texts);
  EXPECT_EQ(indexes, expected_indexes);
  EXPECT_EQ(script_.seen, QStringList(QList<QString>(texts.size(), kPromptSeen)));
  EXPECT_EQ(script_.buttons.first(), "OK,Отказ");
  EXPECT_EQ(coefficient_while_prompting, QStringList(QList<QString>(texts.size(), "a11")));
  EXPECT_EQ(Caption(layout().coefficient_labels[0][0]), "−11,5");
  EXPECT_EQ(Caption(layout().coefficient_labels[n() - 1][n()]), texts.last());
  EXPECT_EQ(Caption(layout().row_index_label), "");
  EXPECT_EQ(Caption(layout().column_index_label), "");
}

TEST_P(EndToEndTest, EachVerdict) {
  if (n() == 3) {
    Enter(Texts({"1", "1", "1", "6", "2", "-1", "1", "3", "1", "2", "-1", "2"}));
    Click(layout().solve_button);
    EXPECT_EQ(Results(), (QStringList{"1", "2", "3"}));
    Enter(Texts({"1", "1", "1", "1", "1", "1", "1", "2", "0", "1", "0", "0"}));
    SolveExpectingMessage("Системата няма решение!");
    Enter(Texts({"1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"}));
  } else {
    Enter(Texts({"3", "0", "1", "0", "3", "2"}));
    Click(layout().solve_button);
    EXPECT_EQ(Results(), (QStringList{"0,33333334", "0,6666667"}));
    Enter(Texts({"0", "1", "1", "0", "-1", "1"}));
    SolveExpectingMessage("Системата няма решение!");
    Enter(Texts({"1", "2", "3", "2", "4", "6"}));
  }
  SolveExpectingMessage("Системата има безброй решения!");
  // Messages leave the last results in place.
  EXPECT_EQ(Results()[0], n() == 3 ? "1" : "0,33333334");
}

// Where the exact answer contradicts the rounded one, a second box says so, titled "ВНИМАНИЕ:",
// with the one OK button, after the result's own box.
TEST_P(EndToEndTest, WarnsAfterTheResultWhereTheExactAnswerIsAnother) {
  Enter(n() == 3
            ? Texts({"1", "1", "1", "1", "0,1", "0,2", "0,3", "0,6", "0,3", "0,4", "0,5", "1,2"})
            : Texts({"0,1", "0,2", "0,3", "0,3", "0,6", "0,9"}));
  script_.seen.clear();
  if (n() == 2) script_.AcceptMessage();
  script_.AcceptMessage();
  Click(layout().solve_button);
  ASSERT_EQ(script_.seen.size(), n() == 3 ? 1 : 2);
  if (n() == 2) {
    EXPECT_EQ(script_.seen[0], "РЕЗУЛТАТ:|Системата няма решение!");
  } else {
    EXPECT_EQ(Results(), (QStringList{"2,8823037e+15", "-5,7646074e+15", "2,8823037e+15"}));
  }
  EXPECT_TRUE(script_.seen.last().startsWith("ВНИМАНИЕ:|Точният отговор е: системата "))
      << script_.seen.last().toStdString();
  EXPECT_EQ(script_.buttons.last(), "OK");
}

// The window's note under the results: rounded results said so once the warning is closed;
// results left by an entry run faded and said to be of the previous system; a clear takes both.
TEST_P(EndToEndTest, MarksResultsThatDoNotHold) {
  const auto* note = runtime().window()->findChild<QLabel*>("Note");
  ASSERT_NE(note, nullptr);
  const auto* first =
      static_cast<runtime::FittedLabel*>(runtime().Control(layout().result_labels[0]));
  Enter(n() == 3 ? Texts({"0,1", "0,2", "0,3", "0,4", "0,4", "0,5", "0,6", "0,7", "0,7", "0,8",
                          "0,9", "1"})
                 : Texts({"1", "1", "2", "1", "1,0000000000000002", "3"}));
  script_.AcceptMessage();
  Click(layout().solve_button);
  EXPECT_TRUE(note->isVisible());
  EXPECT_EQ(note->text(), "закръглено — точният отговор: Ctrl+E");
  EXPECT_FALSE(first->IsFaded());

  const QStringList rounded = Results();
  Enter(QStringList(n() * (n() + 1), QString()));
  EXPECT_EQ(Results(), rounded);
  EXPECT_TRUE(first->IsFaded());
  EXPECT_EQ(note->text(), "отговорът е на предишната система");
  Click(layout().clear_button);
  EXPECT_FALSE(note->isVisible());
  EXPECT_FALSE(first->IsFaded());
}

// A cancelled prompt is an empty entry: the solve reports it, changes nothing, and the window
// goes on working.
TEST_P(EndToEndTest, FailureIsReportedAndTheWindowGoesOn) {
  QStringList texts = n() == 3 ? Texts({"1", "0", "0", "1", "0", "1", "0", "2", "0", "0", "1", "3"})
                               : Texts({"1", "0", "4", "0", "1", "5"});
  texts[1] = QString();  // Escape at the prompt for a12
  Enter(texts);
  EXPECT_EQ(Caption(layout().coefficient_labels[0][1]), "");
  script_.seen.clear();
  script_.AcceptMessage();
  Click(layout().solve_button);
  ASSERT_EQ(script_.seen.size(), 1);
  EXPECT_TRUE(script_.seen[0].startsWith("ГРЕШКА:|Коефициентът a12 е празен"))
      << script_.seen[0].toStdString();
  EXPECT_EQ(Results(), Empty());
  ASSERT_NE(runtime().window(), nullptr);
  EXPECT_TRUE(runtime().window()->isVisible());

  texts[1] = "0";
  Enter(texts);
  Click(layout().solve_button);
  EXPECT_EQ(Results(), n() == 3 ? (QStringList{"1", "2", "3"}) : (QStringList{"4", "5"}));
}

TEST_P(EndToEndTest, ClearThenSolveAgainThenClose) {
  if (n() == 3) {
    Enter(Texts({"1", "1", "1", "6", "2", "-1", "1", "3", "1", "2", "-1", "2"}));
  } else {
    Enter(Texts({"2", "3", "8", "1", "-1", "-1"}));
  }
  Click(layout().solve_button);
  const QStringList results = Results();
  Click(layout().clear_button);
  EXPECT_EQ(Results(), Empty());
  EXPECT_EQ(Caption(layout().coefficient_labels[0][0]), "a11");
  Click(layout().solve_button);
  EXPECT_EQ(Results(), results);

  QPointer<QWidget> window = runtime().window();
  Click(layout().close_button);
  QTest::qWait(0);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
  EXPECT_EQ(runtime().window(), nullptr);
}

// Escape cancels the prompt whatever was typed: the entry holds the empty text.
TEST_P(EndToEndTest, EscapeAfterTypingLeavesTheEntryEmpty) {
  script_.TypeThenCancel("7");
  for (int k = 1; k < n() * (n() + 1); ++k) script_.Type("1");
  Click(layout().enter_button);
  EXPECT_EQ(Caption(layout().coefficient_labels[0][0]), "");
  script_.seen.clear();
  script_.AcceptMessage();
  Click(layout().solve_button);
  ASSERT_EQ(script_.seen.size(), 1);
  EXPECT_TRUE(script_.seen[0].startsWith("ГРЕШКА:|Коефициентът a11 е празен"))
      << script_.seen[0].toStdString();
}

// A typed text that looks like markup is quoted as typed: the report is plain text.
TEST_P(EndToEndTest, FailureReportShowsTypedMarkupLiterally) {
  QStringList texts(n() * (n() + 1), "1");
  texts[0] = "<b>1</b>";
  Enter(texts);
  script_.AcceptMessage();
  Click(layout().solve_button);
  ASSERT_EQ(script_.read.size(), 1);
  EXPECT_TRUE(script_.read[0].contains("„\u2068<b>1</b>\u2069“")) << script_.read[0].toStdString();
}

// A click that an assistive tool delivers while a prompt waits is dropped: operations never run
// inside one another, so no message box comes between the prompts.
TEST_P(EndToEndTest, ClickWhileAPromptWaitsIsDropped) {
  bool clicked = false;
  script_.on_prompt = [&] {
    if (clicked) return;
    clicked = true;
    auto* solve = static_cast<QPushButton*>(runtime().Control(layout().solve_button));
    QTimer::singleShot(0, solve, &QPushButton::click);
  };
  const QStringList texts(n() * (n() + 1), "1");
  Enter(texts);
  EXPECT_TRUE(clicked);
  EXPECT_EQ(script_.seen, QStringList(QList<QString>(texts.size(), kPromptSeen)));
}

INSTANTIATE_TEST_SUITE_P(Programs, EndToEndTest, ::testing::ValuesIn(ProgramForms()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace solver
