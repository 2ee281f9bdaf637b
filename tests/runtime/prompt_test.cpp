// A prompt's field takes kMaxEntryCharacters characters: typing or a paste that would go beyond is
// not taken, and a line under the field says so; nothing is ever cut without a word.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <functional>

#include "core/text/prompt_hint.h"
#include "core/text/read/system_reader.h"
#include "runtime/dialogs.h"
#include "runtime/form_builder.h"
#include "runtime/qt_form_services.h"
#include "tests/support/dialog_script.h"
#include "tests/support/qt_printers.h"

namespace solver::runtime {
namespace {

const int kLimit = static_cast<int>(kMaxEntryCharacters);
const QString kAtTheLimit(kLimit, QChar('7'));
const QString kNote = "Полето приема най-много 10000 знака: последното въведено не е прието.";

QString Emoji(int count) {
  QString text;
  for (int k = 0; k < count; ++k) text += QString::fromUtf8("😀");
  return text;
}

void Paste(QLineEdit* field, const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

struct PromptCase {
  const char* name;
  QString before;  // in the field before the edit
  std::function<void(QLineEdit*)> edit;
  QString after;  // in the field after it, and what the prompt gives
  bool refused;   // the line under the field says why
};

TEST(PromptTest, TakesUpToItsLimitAndSaysWhyItTakesNoMore) {
  const PromptCase kCases[] = {
      {"TypingAtTheLimit", kAtTheLimit, [](QLineEdit* field) { QTest::keyClick(field, '8'); },
       kAtTheLimit, true},
      {"TypingUpToTheLimit", kAtTheLimit.left(kLimit - 1),
       [](QLineEdit* field) { QTest::keyClick(field, '7'); }, kAtTheLimit, false},
      // Qt's field on its own keeps the first 32,767 and says nothing.
      {"PasteBeyondQtsOwnLimit", "", [](QLineEdit* field) { Paste(field, QString(40'000, '7')); },
       "", true},
      {"PasteBeyondTheLimitIsNotTakenAtAll", "12",
       [](QLineEdit* field) { Paste(field, kAtTheLimit); }, "12", true},
      {"PasteUpToTheLimit", "", [](QLineEdit* field) { Paste(field, kAtTheLimit); }, kAtTheLimit,
       false},
      // A character beyond the Basic Multilingual Plane is two UTF-16 units and one character.
      {"PasteOfPairsUpToTheLimit", "", [](QLineEdit* field) { Paste(field, Emoji(kLimit)); },
       Emoji(kLimit), false},
      {"PasteOfPairsBeyondTheLimit", "", [](QLineEdit* field) { Paste(field, Emoji(kLimit + 1)); },
       "", true},
  };
  for (const PromptCase& c : kCases) {
    SCOPED_TRACE(c.name);
    DialogScript script;
    QString field_after;
    QLabel* note = nullptr;
    bool note_under_the_field = false;
    script.on_prompt = [&] {
      auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
      QLineEdit* field = dialog->findChild<QLineEdit*>();
      field->insert(c.before);
      c.edit(field);
      field_after = field->text();
      note = dialog->findChild<QLabel*>(kTooLongName);
      if (note != nullptr && note->isVisible()) {
        const QWidget* buttons = dialog->findChild<QDialogButtonBox*>();
        note_under_the_field = note->geometry().top() >= field->geometry().bottom() &&
                               note->geometry().bottom() <= buttons->geometry().top();
        EXPECT_EQ(note->text(), kNote);
        EXPECT_EQ(field->accessibleDescription(), kNote);
      }
    };
    script.Type("");
    const QString given =
        PromptDialog(nullptr, "ВЪВЕДИ ПОРЕДНИЯ КОЕФИЦИЕНТ", "вход:", kMaxEntryCharacters);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(script.unexpected, QStringList());
    // Sizes first: the texts are too long to print.
    EXPECT_EQ(field_after.size(), c.after.size());
    EXPECT_TRUE(field_after == c.after);
    EXPECT_TRUE(given == c.after);
    EXPECT_EQ(note_under_the_field, c.refused);
  }
}

// The prompt that changes an entry opens on a text at the limit whole, and takes no more.
TEST(PromptTest, ChangingAnEntryAtTheLimit) {
  DialogScript script;
  bool refused = false;
  script.on_prompt = [&] {
    auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    QLineEdit* field = dialog->findChild<QLineEdit*>();
    field->end(false);
    QTest::keyClick(field, '8');
    auto* note = dialog->findChild<QLabel*>(kTooLongName);
    refused = note != nullptr && note->isVisible();
  };
  script.Type("");
  const std::optional<QString> given =
      EditDialog(nullptr, "ВЪВЕДИ КОЕФИЦИЕНТА a11", "промяна:", kAtTheLimit, kMaxEntryCharacters);
  EXPECT_TRUE(script.Done());
  ASSERT_TRUE(given.has_value());
  EXPECT_EQ(given->size(), kAtTheLimit.size());
  EXPECT_TRUE(*given == kAtTheLimit);
  EXPECT_TRUE(refused);
}

// Types each character as a key that gives it, as a keyboard layout of any script would: QtTest's
// own helpers take ASCII only.
void TypeText(QLineEdit* field, const QString& text) {
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(field, &press);
  }
}

// While a prompt of the entry run holds what is no number, a line under its field says that it
// takes one number and where a whole system goes; the prompt still takes what was typed.
TEST(PromptTest, SaysItTakesOneNumberWhileItHoldsNone) {
  const QString kRole = "a11, коефициентът пред x в първото уравнение";
  const QString kHint =
      "Това не е число. Тук се въвежда само едно число: a11, коефициентът пред x в първото "
      "уравнение. Цяла система се въвежда с „редактирай системата“ или „постави система“ от "
      "менюто на прозореца.";
  const struct {
    const char* name;
    QString typed;
    bool hinted;
  } kCases[] = {
      {"AnEquation", "2x \u2212 3y = \u22124", true},
      {"AWord", "пет", true},
      {"ANumber", "-2,5", false},
      {"AFraction", "3/4", false},
      {"Nothing", "", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    DialogScript script;
    bool shown = false;
    bool under_the_field = false;
    QString described;
    script.on_prompt = [&] {
      auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
      QLineEdit* field = dialog->findChild<QLineEdit*>();
      TypeText(field, c.typed);
      described = field->accessibleDescription();
      const auto* note = dialog->findChild<QLabel*>(kHintName);
      shown = note != nullptr && note->isVisible();
      if (shown) {
        EXPECT_EQ(note->text(), kHint);
        const QWidget* buttons = dialog->findChild<QDialogButtonBox*>();
        under_the_field = note->geometry().top() >= field->geometry().bottom() &&
                          note->geometry().bottom() <= buttons->geometry().top();
      }
    };
    script.Type("");
    BuiltForm form;
    QtFormServices services(form);
    services.HintPromptsWith(&PromptHint);
    const std::string given =
        services.PromptForText("ВЪВЕДИ ПОРЕДНИЯ КОЕФИЦИЕНТ", "вход:", kRole.toStdString());
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(QString::fromStdString(given), c.typed);
    EXPECT_EQ(shown, c.hinted);
    EXPECT_EQ(under_the_field, c.hinted);
    EXPECT_EQ(described, c.hinted ? kHint : kRole);
  }
}

// The line goes once the field holds a number again.
TEST(PromptTest, TheHintGoesWithTheMistake) {
  DialogScript script;
  bool shown_after = true;
  script.on_prompt = [&] {
    auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    QLineEdit* field = dialog->findChild<QLineEdit*>();
    QTest::keyClicks(field, "2x");
    QTest::keyClick(field, Qt::Key_Backspace);
    const auto* note = dialog->findChild<QLabel*>(kHintName);
    shown_after = note != nullptr && note->isVisible();
  };
  script.Type("");
  BuiltForm form;
  QtFormServices services(form);
  services.HintPromptsWith(&PromptHint);
  EXPECT_EQ(services.PromptForText("ВЪВЕДИ ПОРЕДНИЯ КОЕФИЦИЕНТ", "вход:", "a11"), "2");
  EXPECT_FALSE(shown_after);
}

}  // namespace
}  // namespace solver::runtime
