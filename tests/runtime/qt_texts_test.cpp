// Qt's own texts (its file dialog, the context menus of a text field and of the working, its
// standard buttons) read in Bulgarian once the runtime's start-up has run, whatever the desktop's
// language: this test runs under an English one. They come from Qt's catalogue of
// qt6-translations-l10n; without it the test is skipped, as the program then shows Qt's English.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <memory>
#include <ostream>
#include <string>

namespace {

// The items' texts without the keys that Qt shows after a tab.
QStringList MenuTexts(QMenu* menu) {
  std::unique_ptr<QMenu> owned(menu);
  QStringList texts;
  for (const QAction* action : menu->actions()) {
    if (!action->isSeparator()) texts << action->text().section(QLatin1Char('\t'), 0, 0);
  }
  return texts;
}

QStringList TextFieldMenu() {
  QLineEdit field;
  return MenuTexts(field.createStandardContextMenu());
}

QStringList WorkingMenu() {
  QPlainTextEdit working;
  working.setReadOnly(true);
  working.setPlainText("D = 1");
  working.selectAll();
  return MenuTexts(working.createStandardContextMenu());
}

QStringList FileDialogLabels() {
  QFileDialog dialog;
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  QStringList texts;
  for (const QLabel* label : dialog.findChildren<QLabel*>()) texts << label->text();
  return texts;
}

QStringList CancelButton() {
  QDialogButtonBox box(QDialogButtonBox::Cancel);
  return {box.button(QDialogButtonBox::Cancel)->text()};
}

// A place where Qt shows texts of its own, and one of them as Qt's Bulgarian catalogue has it.
struct QtTextCase {
  const char* name;
  const char* where;
  QStringList (*texts)();
  QString expected;
};

void PrintTo(const QtTextCase& place, std::ostream* out) { *out << place.where; }

class QtTextsTest : public ::testing::TestWithParam<QtTextCase> {
 protected:
  void SetUp() override {
    const QString catalogue =
        QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_bg.qm");
    if (!QFile::exists(catalogue)) {
      GTEST_SKIP() << "Qt's Bulgarian catalogue " << catalogue.toStdString()
                   << " is not installed (Debian package qt6-translations-l10n)";
    }
  }
};

TEST_P(QtTextsTest, ReadInBulgarian) {
  const QStringList texts = GetParam().texts();
  EXPECT_TRUE(texts.contains(GetParam().expected))
      << GetParam().where << ": " << texts.join(" | ").toStdString();
}

const QtTextCase kQtTextCases[] = {
    {"TextFieldMenu", "a text field's context menu", &TextFieldMenu, QString::fromUtf8("&Отмяна")},
    {"WorkingMenu", "the working's context menu", &WorkingMenu, QString::fromUtf8("&Копиране")},
    {"FileDialog", "Qt's own file dialog", &FileDialogLabels, QString::fromUtf8("Преглед на:")},
    {"StandardButton", "a standard button", &CancelButton, QString::fromUtf8("Отказ")},
};

INSTANTIATE_TEST_SUITE_P(QtTexts, QtTextsTest, ::testing::ValuesIn(kQtTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
