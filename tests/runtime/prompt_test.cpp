// A prompt's field takes kMaxEntryCharacters characters: typing or a paste that would go beyond is
// not taken, and a line under the field says so; nothing is ever cut without a word.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <functional>

#include "core/text/read/system_reader.h"
#include "runtime/dialogs.h"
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

}  // namespace
}  // namespace solver::runtime
