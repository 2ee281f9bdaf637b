// The window's further actions through the real window: the context menu, changing one
// coefficient, paste, copy, the working, a new exercise and a worksheet, reached with the mouse
// and with the keyboard.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "runtime/worksheet_dialog.h"
#include "tests/support/program_window_test.h"

namespace solver {
namespace {

class ActionsTest : public testing::ProgramWindowTest {
 protected:
  // A system whose solution is known, entered through the prompts and solved.
  void EnterAndSolve() {
    Enter(System());
    Click(layout().solve_button);
    ASSERT_EQ(Results(), Solution());
  }
  QStringList System() const {
    return n() == 3 ? QStringList{"1", "1", "1", "6", "2", "-1", "1", "3", "1", "2", "-1", "2,5"}
                    : QStringList{"2", "3", "8", "1", "-1", "-1"};
  }
  // The menu's item with the caption.
  QAction* MenuAction(const QString& caption) const {
    for (QAction* action : runtime().window()->actions()) {
      if (action->text() == caption) return action;
    }
    ADD_FAILURE() << "no menu item " << caption.toStdString();
    return new QAction(runtime().window());
  }
  QStringList Solution() const {
    return n() == 3 ? QStringList{"1,1428572", "2,0714285", "2,7857144"} : QStringList{"1", "2"};
  }
};

// A click on a coefficient asks for it alone, on its current text, selected; the index labels
// name it meanwhile. OK stores the text as typed and clears the results of the old system.
TEST_P(ActionsTest, ClickOnACoefficientChangesItAlone) {
  EnterAndSolve();
  QStringList prompt_state;
  script_.on_prompt = [&] {
    auto* field = QApplication::activeModalWidget()->findChild<QLineEdit*>();
    prompt_state << field->text() << field->selectedText()
                 << Caption(layout().row_index_label) + Caption(layout().column_index_label);
  };
  script_.Type(" −7,5");
  Click(layout().coefficient_labels[0][1]);
  EXPECT_EQ(script_.seen.last(), "промяна:|ВЪВЕДИ КОЕФИЦИЕНТА a12");
  EXPECT_EQ(prompt_state, (QStringList{System()[1], System()[1], "12"}));
  EXPECT_EQ(Coefficient(1, 2), " −7,5");
  EXPECT_EQ(Coefficient(1, 1), System()[0]);
  EXPECT_EQ(Results(), Empty());
  EXPECT_EQ(Caption(layout().row_index_label), "");
  EXPECT_EQ(Caption(layout().column_index_label), "");
}

// The menu's item for an entry asks for it as a click on its label does.
TEST_P(ActionsTest, MenuItemOfAnEntryChangesIt) {
  script_.Type("4");
  auto* menu = runtime().ContextMenu();
  ASSERT_NE(menu, nullptr);
  menu->actions()[0]->menu()->actions()[n() + 1]->trigger();  // a21
  EXPECT_EQ(script_.seen.last(), "промяна:|ВЪВЕДИ КОЕФИЦИЕНТА a21");
  EXPECT_EQ(Coefficient(2, 1), "4");
}

// Cancel keeps the old text, and so the results; an entry never set opens empty.
TEST_P(ActionsTest, CancelledChangeKeepsEverything) {
  QString opened_with = "not asked";
  script_.on_prompt = [&] {
    opened_with = QApplication::activeModalWidget()->findChild<QLineEdit*>()->text();
  };
  script_.TypeThenCancel("5");
  Click(layout().coefficient_labels[0][0]);
  EXPECT_EQ(opened_with, "");
  EXPECT_EQ(Coefficient(1, 1), "a11");
  EXPECT_FALSE(program_->solver_window().store().EntryAt(1, 1).IsSet());

  script_.on_prompt = nullptr;
  EnterAndSolve();
  script_.TypeThenCancel("5");
  Click(layout().coefficient_labels[n() - 1][n()]);
  EXPECT_EQ(Coefficient(n(), n() + 1), System().last());
  EXPECT_EQ(Results(), Solution());
}

// Paste fills every entry at once and clears the results; a text that is no system changes
// nothing and says why.
TEST_P(ActionsTest, PasteFillsEveryEntryOrChangesNothing) {
  EnterAndSolve();
  QGuiApplication::clipboard()->setText(n() == 3 ? "1\t2\t3\t4\n5\t6\t7\t8\n9\t10\t11\t12\n"
                                                 : "2,5x - y = 1\n\u0445 + \u0443 = 2");
  Keys(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Coefficient(1, 1), n() == 3 ? "1" : "2,5");
  EXPECT_EQ(Coefficient(1, 2), n() == 3 ? "2" : "-1");
  EXPECT_EQ(Coefficient(n(), n() + 1), n() == 3 ? "12" : "2");
  EXPECT_EQ(Results(), Empty());

  const QString before = Coefficient(1, 1);
  QGuiApplication::clipboard()->setText("1 2 3");
  script_.AcceptMessage();
  Keys(Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(script_.seen.size(), n() * (n() + 1) + 1);
  EXPECT_TRUE(script_.seen.last().startsWith("ПОСТАВЯНЕ:|")) << script_.seen.last().toStdString();
  EXPECT_TRUE(script_.seen.last().contains("3")) << script_.seen.last().toStdString();
  EXPECT_EQ(Coefficient(1, 1), before);
}

// Copy writes the system a line an equation, then the answer on screen; Paste reads it back.
TEST_P(ActionsTest, CopyWritesTheSystemAndItsAnswer) {
  EnterAndSolve();
  Keys(Qt::Key_C, Qt::ControlModifier);
  const QString copied = QGuiApplication::clipboard()->text();
  EXPECT_EQ(copied, n() == 3 ? "x + y + z = 6\n2x - y + z = 3\nx + 2y - z = 2,5\n\n"
                               "x = 1,1428572 (точно 8/7)\ny = 2,0714285 (точно 29/14)\n"
                               "z = 2,7857144 (точно 39/14)\n"
                             : "2x + 3y = 8\nx - y = -1\n\nx = 1\ny = 2\n");
  Keys(Qt::Key_V, Qt::ControlModifier);
  Keys(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), copied.left(copied.indexOf("\n\n") + 1));
}

// Ctrl+E switches the result labels between the decimals and the exact values, as the menu's
// check mark shows; both values are in each label's tooltip and accessible description.
TEST_P(ActionsTest, ExactKeySwitchesTheResults) {
  EnterAndSolve();
  QAction* exact = nullptr;
  for (QAction* action : runtime().window()->actions()) {
    if (action->text() == "то&чен отговор") exact = action;
  }
  ASSERT_NE(exact, nullptr);
  EXPECT_FALSE(exact->isChecked());
  const QStringList fractions =
      n() == 3 ? QStringList{"8/7", "29/14", "39/14"} : QStringList{"1", "2"};
  Keys(Qt::Key_E, Qt::ControlModifier);
  EXPECT_TRUE(exact->isChecked());
  EXPECT_EQ(Results(), fractions);
  QWidget* x = runtime().Control(layout().result_labels[0]);
  const QString both = n() == 3 ? "x = 1,1428572 (точно 8/7)" : "x = 1";
  EXPECT_EQ(x->toolTip(), both);
  EXPECT_EQ(x->accessibleDescription(), both);
  Keys(Qt::Key_E, Qt::ControlModifier);
  EXPECT_FALSE(exact->isChecked());
  EXPECT_EQ(Results(), Solution());
  EXPECT_EQ(x->accessibleDescription(), both);
}

// The working opens in a window of its own, read-only and selectable, and shows the last solve.
TEST_P(ActionsTest, WorkingShowsTheLastSolve) {
  script_.CloseText();
  Keys(Qt::Key_D, Qt::ControlModifier);
  ASSERT_EQ(script_.seen.size(), 1);
  EXPECT_TRUE(script_.seen[0].contains("натиснете „реши системата“"))
      << script_.seen[0].toStdString();

  EnterAndSolve();
  bool read_only = false;
  script_.on_text = [&](QPlainTextEdit* view) { read_only = view->isReadOnly(); };
  script_.CloseText();
  Keys(Qt::Key_D, Qt::ControlModifier);
  EXPECT_TRUE(read_only);
  EXPECT_TRUE(script_.seen.last().startsWith("Как е решена системата|"));
  EXPECT_TRUE(script_.seen.last().contains("x = Dx / D")) << script_.seen.last().toStdString();
}

// The menu opens from the mouse anywhere in the window and from the keyboard, and shows each
// action's keys.
TEST_P(ActionsTest, ContextMenuOpensFromMouseAndKeyboard) {
  auto open_menu = [&](const std::function<void()>& how) -> QMenu* {
    how();
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu != nullptr) menu->close();
    return menu;
  };
  QWidget* result = runtime().Control(layout().result_labels[0]);
  QMenu* menu = open_menu([&] {
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2),
                            result->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(result, &event);
  });
  ASSERT_NE(menu, nullptr);
  QStringList captions;
  for (const QAction* action : menu->actions()) captions << action->text();
  EXPECT_EQ(captions,
            (QStringList{"пром&ени коефициент", "&постави система",
                         "&копирай системата и решението", "покажи &изчисленията", "то&чен отговор",
                         "&нова задача", "ви&д на задачата", "&работен лист…", "&отвори система…",
                         "&запиши системата…", "&графика", "от&мени", "по&втори"}));
  EXPECT_EQ(menu->actions()[1]->shortcut(), QKeySequence(QKeySequence::Paste));
  EXPECT_EQ(menu->actions()[2]->shortcut(), QKeySequence(QKeySequence::Copy));
  EXPECT_EQ(menu->actions()[3]->shortcut(), QKeySequence("Ctrl+D"));
  EXPECT_EQ(menu->actions()[4]->shortcut(), QKeySequence("Ctrl+E"));
  EXPECT_TRUE(menu->actions()[4]->isCheckable());
  EXPECT_EQ(menu->actions()[5]->shortcut(), QKeySequence(QKeySequence::New));
  EXPECT_EQ(menu->actions()[7]->shortcut(), QKeySequence("Ctrl+L"));
  EXPECT_EQ(menu->actions()[8]->shortcut(), QKeySequence(QKeySequence::Open));
  EXPECT_EQ(menu->actions()[9]->shortcut(), QKeySequence(QKeySequence::Save));
  EXPECT_EQ(menu->actions()[10]->shortcut(), QKeySequence("Ctrl+G"));
  EXPECT_EQ(menu->actions()[11]->shortcut(), QKeySequence(QKeySequence::Undo));
  EXPECT_EQ(menu->actions()[12]->shortcut(), QKeySequence(QKeySequence::Redo));
  // Nothing to undo or redo in a window just opened.
  EXPECT_FALSE(menu->actions()[11]->isEnabled());
  EXPECT_FALSE(menu->actions()[12]->isEnabled());
  EXPECT_EQ(menu->actions()[0]->menu()->actions().size(), n() * (n() + 1));
  EXPECT_EQ(menu->actions()[0]->menu()->actions().last()->text(), n() == 3 ? "a34" : "a23");

  EXPECT_NE(open_menu([&] { Keys(Qt::Key_F10, Qt::ShiftModifier); }), nullptr);
  EXPECT_NE(open_menu([&] { Keys(Qt::Key_Menu); }), nullptr);
}

// The new exercise's key fills every entry with a system whose answers are whole numbers, and
// clears the results of the old one.
TEST_P(ActionsTest, NewExerciseKeyFillsTheEntries) {
  EnterAndSolve();
  Keys(Qt::Key_N, Qt::ControlModifier);
  const CoefficientStore& store = program_->solver_window().store();
  QStringList shown;
  for (int row = 1; row <= n(); ++row) {
    for (int column = 1; column <= n() + 1; ++column) {
      EXPECT_EQ(Coefficient(row, column).toStdString(), store.EntryAt(row, column).Text());
      shown << Coefficient(row, column);
    }
  }
  // The whole system is another: any one entry may come out as it was.
  EXPECT_NE(shown, System());
  EXPECT_EQ(Results(), Empty());
  Click(layout().solve_button);
  for (const QString& result : Results()) {
    EXPECT_TRUE(result.contains(QRegularExpression("^-?[0-9]+$"))) << result.toStdString();
  }
}

// The kinds are a choice of one, whole-number answers first; choosing one makes an exercise of
// it, and the next key press another.
TEST_P(ActionsTest, KindSubmenuChoosesTheKindOfTheNextExercises) {
  auto* menu = runtime().ContextMenu();
  ASSERT_NE(menu, nullptr);
  const QList<QAction*> kinds = menu->actions()[6]->menu()->actions();
  QStringList captions;
  for (const QAction* kind : kinds) captions << kind->text();
  EXPECT_EQ(captions, (QStringList{"с &цели отговори", "с &дробни отговори", "&без решение",
                                   "с безброй &решения", "с&месени", "&трудност"}));
  EXPECT_TRUE(kinds[0]->isChecked());
  kinds[2]->trigger();
  EXPECT_TRUE(kinds[2]->isChecked());
  EXPECT_FALSE(kinds[0]->isChecked());
  EXPECT_NE(Coefficient(1, 1), "a11");
  for (int round = 0; round < 2; ++round) {
    script_.AcceptMessage();
    Click(layout().solve_button);
    EXPECT_EQ(script_.seen.last(), "РЕЗУЛТАТ:|Системата няма решение!");
    Keys(Qt::Key_N, Qt::ControlModifier);
  }
}

// Every kind mixed is a choice among the kinds; beneath them how hard the exercises are, medium
// until another is chosen. Choosing an easy level makes an exercise of it: coefficients -5 ... 5.
TEST_P(ActionsTest, KindSubmenuChoosesMixedKindsAndTheLevel) {
  auto* menu = runtime().ContextMenu();
  ASSERT_NE(menu, nullptr);
  const QList<QAction*> kinds = menu->actions()[6]->menu()->actions();
  ASSERT_EQ(kinds.size(), 6);
  kinds[4]->trigger();
  EXPECT_TRUE(kinds[4]->isChecked());
  EXPECT_FALSE(kinds[0]->isChecked());
  ASSERT_NE(kinds[5]->menu(), nullptr);
  const QList<QAction*> levels = kinds[5]->menu()->actions();
  QStringList captions;
  for (const QAction* level : levels) captions << level->text();
  EXPECT_EQ(captions, (QStringList{"&лесни", "&средни", "&трудни"}));
  EXPECT_TRUE(levels[1]->isChecked());
  for (int round = 0; round < 5; ++round) {
    levels[0]->trigger();
    EXPECT_TRUE(levels[0]->isChecked());
    EXPECT_FALSE(levels[1]->isChecked());
    EXPECT_TRUE(kinds[4]->isChecked()) << "the kind stays";
    for (int row = 1; row <= layout().n; ++row) {
      for (int column = 1; column <= layout().n; ++column) {
        bool whole = false;
        const int value = Coefficient(row, column).replace(QChar(0x2212), '-').toInt(&whole);
        EXPECT_TRUE(whole) << Coefficient(row, column).toStdString();
        EXPECT_LE(std::abs(value), 5) << Coefficient(row, column).toStdString();
      }
    }
  }
}

// The worksheet's dialog opens on its defaults; its answer is written where it says, and a box
// says where; Cancel writes nothing.
TEST_P(ActionsTest, WorksheetDialogWritesTheSheet) {
  QTemporaryDir folder;
  const QString path = folder.filePath("лист.pdf");
  QStringList opened;
  script_.Answer([&](QDialog* dialog) {
    auto* count = dialog->findChild<QSpinBox*>(runtime::kWorksheetCountName);
    auto* kind = dialog->findChild<QComboBox*>(runtime::kWorksheetKindName);
    auto* title = dialog->findChild<QLineEdit*>(runtime::kWorksheetTitleName);
    auto* file = dialog->findChild<QLineEdit*>(runtime::kWorksheetFileName);
    auto* ok = dialog->findChild<QDialogButtonBox*>()->buttons().first();
    opened << QString::number(count->value()) << kind->currentText() << title->text()
           << QFileInfo(file->text()).fileName() << QString::number(count->maximum());
    count->setValue(2);
    kind->setCurrentIndex(1);
    file->clear();
    opened << (ok->isEnabled() ? "enabled" : "disabled");
    file->setText(path);
    QTest::mouseClick(ok, Qt::LeftButton);
  });
  script_.AcceptMessage();
  MenuAction("&работен лист…")->trigger();
  ExpectTheScriptFollowed();
  ASSERT_EQ(opened.size(), 6);
  // The file suggested holds the new sheet's number.
  EXPECT_TRUE(opened[3].contains(QRegularExpression("^работен лист [1-9][0-9]{0,3}\\.pdf$")))
      << opened[3].toStdString();
  opened.removeAt(3);
  EXPECT_EQ(opened,
            (QStringList{"10", "с цели отговори", "Системи линейни уравнения — правило на Крамер",
                         "100", "disabled"}));
  EXPECT_TRUE(script_.seen.last().startsWith("РАБОТЕН ЛИСТ:|Работният лист № "))
      << script_.seen.last().toStdString();
  EXPECT_TRUE(script_.seen.last().endsWith(" е записан в „\u2068" + path + "\u2069“."))
      << script_.seen.last().toStdString();
  EXPECT_GT(QFileInfo(path).size(), 0);

  QFile::remove(path);
  script_.Answer([](QDialog* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
  MenuAction("&работен лист…")->trigger();
  ExpectTheScriptFollowed();
  EXPECT_FALSE(QFile::exists(path));
}

// A sheet made again from its number: the file suggested follows the number; the counts of a mixed
// sheet make up its count; a file that exists is replaced only once the user says so (the first
// time they keep it, and the dialog stays); the box then offers to open the sheet.
TEST_P(ActionsTest, WorksheetDialogRemakesASheetAndAsksBeforeReplacing) {
  QTemporaryDir folder;
  const QString path = folder.filePath("контролно.pdf");
  {
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
  }
  QStringList seen;
  script_.Answer([&](QDialog* dialog) {
    auto* number = dialog->findChild<QLineEdit*>(runtime::kWorksheetNumberName);
    auto* count = dialog->findChild<QSpinBox*>(runtime::kWorksheetCountName);
    auto* kind = dialog->findChild<QComboBox*>(runtime::kWorksheetKindName);
    auto* file = dialog->findChild<QLineEdit*>(runtime::kWorksheetFileName);
    auto* versions = dialog->findChild<QSpinBox*>(runtime::kWorksheetVersionsName);
    auto* level = dialog->findChild<QComboBox*>(runtime::kWorksheetLevelName);
    auto* ok = dialog->findChild<QDialogButtonBox*>()->buttons().first();
    seen << (number->placeholderText().isEmpty() ? "no number" : "a number");
    QTest::keyClicks(number, "7");
    seen << QFileInfo(file->text()).fileName();
    kind->setCurrentIndex(kind->count() - 1);
    seen << kind->currentText();
    dialog->findChild<QSpinBox*>(QString(runtime::kWorksheetCountsName) + "1")->setValue(4);
    seen << QString::number(count->value()) << (count->isEnabled() ? "count free" : "count set");
    versions->setValue(2);
    level->setCurrentIndex(0);
    file->setText(path);
    // Each answer of the question to replace, from a timer of its own: the box is modal to the
    // dialog, whose script step is still running.
    const auto answer_box = [&seen](const QString& button) {
      const auto press = [&seen, button] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        seen << box->text();
        for (QAbstractButton* each : box->buttons()) {
          if (each->text() == button) each->click();
        }
      };
      QTimer::singleShot(20, press);
    };
    answer_box("Отказ");
    QTest::mouseClick(ok, Qt::LeftButton);
    seen << (dialog->isVisible() ? "still open" : "closed");
    answer_box("Замени");
    QTest::mouseClick(ok, Qt::LeftButton);
  });
  script_.AcceptMessage();
  MenuAction("&работен лист…")->trigger();
  ExpectTheScriptFollowed();
  const QString question = "Файлът „" + path + "“ вече съществува. Да бъде ли заменен?";
  EXPECT_EQ(seen, (QStringList{"a number", "работен лист 7.pdf", "смесени", "12", "count set",
                               question, "still open", question}));
  EXPECT_EQ(script_.seen.last(),
            "РАБОТЕН ЛИСТ:|Работният лист № 7 е записан в „\u2068" + path + "\u2069“.");
  EXPECT_TRUE(script_.buttons.last().contains("Отвори")) << script_.buttons.last().toStdString();
  QFile written(path);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_TRUE(written.readAll().startsWith("%PDF"));
}

// The home folder, for the time of a test: a folder of its own with a documents folder, or none
// at all (HOME unset, as some service managers start a program).
class OwnHome {
 public:
  enum class Kind { kFolder, kNone };
  explicit OwnHome(Kind kind = Kind::kFolder)
      : home_(qgetenv("HOME")), config_(qgetenv("XDG_CONFIG_HOME")) {
    if (kind == Kind::kFolder) {
      QDir(folder_.path()).mkdir("Documents");
      qputenv("HOME", folder_.path().toLocal8Bit());
    } else {
      qunsetenv("HOME");
    }
    qunsetenv("XDG_CONFIG_HOME");
  }
  ~OwnHome() {
    qputenv("HOME", home_);
    if (!config_.isEmpty()) qputenv("XDG_CONFIG_HOME", config_);
  }
  OwnHome(const OwnHome&) = delete;
  OwnHome& operator=(const OwnHome&) = delete;
  QString Documents(const QString& name) const {
    return QDir(folder_.path()).filePath("Documents/" + name);
  }

 private:
  QTemporaryDir folder_;
  QByteArray home_;
  QByteArray config_;
};

// A name typed without a folder is put in the documents folder, where the dialog showed it, not
// in the folder the program was started from; "Избери…" opens the desktop's save dialog, for PDF
// documents, on the file the field names.
TEST_P(ActionsTest, WorksheetGoesWhereTheDialogSaysItGoes) {
  const OwnHome home;
  const auto file_of = [](QDialog* dialog) {
    return dialog->findChild<QLineEdit*>(runtime::kWorksheetFileName);
  };
  const auto ok_of = [](QDialog* dialog) {
    return dialog->findChild<QDialogButtonBox*>()->buttons().first();
  };
  script_
      .Answer([&](QDialog* dialog) {
        file_of(dialog)->setText("лист.pdf");
        QTest::mouseClick(ok_of(dialog), Qt::LeftButton);
      })
      .AcceptMessage();
  MenuAction("&работен лист…")->trigger();
  ExpectTheScriptFollowed();
  EXPECT_GT(QFileInfo(home.Documents("лист.pdf")).size(), 0);
  EXPECT_FALSE(QFile::exists(QDir::current().filePath("лист.pdf")));
  EXPECT_TRUE(script_.seen.last().endsWith(" е записан в „\u2068" + home.Documents("лист.pdf") +
                                           "\u2069“."))
      << script_.seen.last().toStdString();

  QTemporaryDir folder;
  const QString chosen = folder.filePath("избран.pdf");
  QString offered;
  QString field_after;
  script_
      .Answer([&](QDialog* dialog) {
        file_of(dialog)->setText("друг.pdf");
        // The script waits in this answer: the file dialog that the button opens is answered
        // from a timer of its own, which gives up on it (rejects it) after a while.
        QTimer answer;
        QElapsedTimer waited;
        waited.start();
        QObject::connect(&answer, &QTimer::timeout, [&] {
          auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
          if ((files == nullptr || !files->isVisible()) && waited.elapsed() < 5000) return;
          answer.stop();
          if (files == nullptr) return;
          offered = files->windowTitle() + "|" + files->nameFilters().join(";;") + "|" +
                    files->selectedFiles().value(0);
          // The field that has the keyboard keeps what it holds (so Qt wants it): not typed in.
          if (QWidget* focused = files->focusWidget()) focused->clearFocus();
          files->selectFile(chosen);
          // Once the dialog has taken the file in, as the script's ChooseFile does.
          QMetaObject::invokeMethod(
              files, [files] { static_cast<QDialog*>(files)->accept(); }, Qt::QueuedConnection);
        });
        answer.start(20);
        for (auto* button : dialog->findChildren<QPushButton*>()) {
          if (button->text() == "Избери…") button->click();
        }
        field_after = file_of(dialog)->text();
        QTest::mouseClick(ok_of(dialog), Qt::LeftButton);
      })
      .AcceptMessage();
  MenuAction("&работен лист…")->trigger();
  ExpectTheScriptFollowed();
  EXPECT_EQ(offered, "работен лист:|PDF документи (*.pdf);;Всички файлове (*)|" +
                         home.Documents("друг.pdf"));
  EXPECT_EQ(field_after, chosen);
  EXPECT_GT(QFileInfo(chosen).size(), 0);
}

// Without a home the dialog offers no file in the root folder, which Qt gives for the home: the
// field is empty, and OK waits for a whole path, as a bare name would have no folder to go in.
TEST_P(ActionsTest, WithoutAHomeTheWorksheetHasNoDefaultFile) {
  const OwnHome no_home(OwnHome::Kind::kNone);
  QStringList seen;
  script_.Answer([&](QDialog* dialog) {
    auto* file = dialog->findChild<QLineEdit*>(runtime::kWorksheetFileName);
    auto* ok = dialog->findChild<QDialogButtonBox*>()->buttons().first();
    const auto state = [ok] { return QString(ok->isEnabled() ? "enabled" : "disabled"); };
    seen << file->text() << state();
    file->setText("лист.pdf");
    seen << state();
    file->setText(QDir::temp().filePath("лист.pdf"));
    seen << state();
    QTest::keyClick(dialog, Qt::Key_Escape);
  });
  MenuAction("&работен лист…")->trigger();
  ExpectTheScriptFollowed();
  EXPECT_EQ(seen, (QStringList{"", "disabled", "disabled", "enabled"}));
}

INSTANTIATE_TEST_SUITE_P(Programs, ActionsTest, ::testing::ValuesIn(ProgramForms()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace solver
