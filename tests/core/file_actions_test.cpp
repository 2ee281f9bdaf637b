// A system kept in a file: Open reads what Save writes, which is what Copy writes; a file that
// cannot be read, or is no system, changes nothing and says which file and why; a write that
// fails says so and leaves the old file; the working is saved as a PDF from its window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text/messages.h"
#include "core/window/solver_window.h"
#include "core/window/window_actions.h"
#include "tests/core/fake_services.h"
#include "tests/core/window_actions_fixture.h"

namespace solver {
namespace {

using testing::FakeServices;
using testing::kCancel;
using testing::Shown;

const std::string kFolder = "/home/ученик/задачи/";
const std::vector<std::string> kTextFilters = {"Текстови файлове (*.txt)", "Всички файлове (*)"};

class FileActionsTest : public testing::WindowActionsFixture {
 protected:
  void Open(const std::string& path) {
    services_.chosen_files = {path};
    RunHandler(services_, [&] { actions_.OpenSystem(); });
  }
  void Save(const std::string& path) {
    services_.chosen_files = {path};
    RunHandler(services_, [&] { actions_.SaveSystem(); });
  }
};

// Save writes exactly what Copy writes, into the file the dialog names; Open of that file in
// another window gives the same entries, as they were typed.
TEST_F(FileActionsTest, OpenReadsWhatSaveWrote) {
  EnterAndSolve({"2,0", "3", "8", "1", "-1", "-1"});
  Save(kFolder + "система.txt");
  ASSERT_EQ(services_.file_dialogs.size(), 1u);
  EXPECT_EQ(services_.file_dialogs[0].title, "Запиши системата");
  EXPECT_EQ(services_.file_dialogs[0].filters, kTextFilters);
  EXPECT_EQ(services_.file_dialogs[0].suggested, "система.txt");
  EXPECT_EQ(services_.files[kFolder + "система.txt"], Copied());
  EXPECT_EQ(services_.files[kFolder + "система.txt"],
            "2,0x + 3y = 8\nx - y = -1\n\nx = 1\ny = 2\n");
  EXPECT_TRUE(services_.messages.empty());

  FakeServices other_services(layout_);
  SolverWindow other(other_services, other_services, layout_);
  WindowActions other_actions(other_services, other_services, other_services, other);
  other_services.files = services_.files;
  other_services.chosen_files = {kFolder + "система.txt"};
  other_actions.OpenSystem();
  EXPECT_TRUE(other_services.messages.empty());
  ASSERT_EQ(other_services.file_dialogs.size(), 1u);
  EXPECT_EQ(other_services.file_dialogs[0].title, "Отвори система");
  EXPECT_EQ(other_services.file_dialogs[0].filters, kTextFilters);
  EXPECT_EQ(other_services.file_dialogs[0].suggested, std::nullopt);
  EXPECT_EQ(other.store(), window_.store());
  EXPECT_EQ(other_services.EntryCaption(1, 1), "2,0");
  EXPECT_EQ(other_services.Results(), (std::vector<std::string>{"", ""}));
}

// Where a file was opened or saved, the next save suggests it.
TEST_F(FileActionsTest, SaveSuggestsTheFileLastOpenedOrSaved) {
  services_.files[kFolder + "задача 3.txt"] = "1 2 3\n4 5 6\n";
  Open(kFolder + "задача 3.txt");
  services_.chosen_files = {kCancel};
  actions_.SaveSystem();
  EXPECT_EQ(services_.file_dialogs.back().suggested, kFolder + "задача 3.txt");
  Save(kFolder + "копие.txt");
  services_.chosen_files = {kCancel};
  actions_.SaveSystem();
  EXPECT_EQ(services_.file_dialogs.back().suggested, kFolder + "копие.txt");
  EXPECT_EQ(services_.files.size(), 2u);
}

// A file in the legacy code page of Bulgarian Windows opens, and the first one is said to have
// been read so; a UTF-8 file says nothing of the kind.
TEST_F(FileActionsTest, AWindows1251FileOpensAndTheFirstIsSaidSo) {
  services_.files[kFolder + "стара.txt"] = "2\xF5 + 3\xF3 = 8\r\n\xF5 - \xF3 = -1\r\n";
  services_.files[kFolder + "втора.txt"] = "\xF5 + \xF3 = 3\r\n\xF5 - \xF3 = 1\r\n";
  services_.files[kFolder + "нова.txt"] = "х + у = 5\nх - у = 1\n";
  Open(kFolder + "нова.txt");
  EXPECT_TRUE(services_.messages.empty());
  Open(kFolder + "стара.txt");
  EXPECT_EQ(window_.store().EntryAt(1, 2).Text(), "3");
  ASSERT_EQ(services_.messages.size(), 1u);
  EXPECT_EQ(services_.messages[0].title, "ОТВАРЯНЕ:");
  EXPECT_TRUE(
      services_.messages[0].text.starts_with("Файлът „\u2068стара.txt\u2069“ не е в "
                                             "кодиране UTF-8 и е прочетен в Windows-1251"))
      << services_.messages[0].text;
  Open(kFolder + "втора.txt");
  EXPECT_EQ(window_.store().EntryAt(2, 3).Text(), "1");
  EXPECT_EQ(services_.messages.size(), 1u);
}

// Cancel in a file dialog changes nothing: no file, no entry, no message.
TEST_F(FileActionsTest, CancelChangesNothing) {
  EnterAndSolve({"2", "3", "8", "1", "-1", "-1"});
  services_.chosen_files = {kCancel, kCancel};
  actions_.OpenSystem();
  actions_.SaveSystem();
  EXPECT_TRUE(services_.files.empty());
  EXPECT_TRUE(services_.messages.empty());
  EXPECT_EQ(services_.Results(), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(window_.history().UndoChange(), "въвеждането на коефициентите");
}

// A file that cannot be read, or whose text is no system, is refused naming the file; the
// entries and the results on screen stay as they were.
TEST_F(FileActionsTest, ARefusedFileChangesNothing) {
  EnterAndSolve({"2", "3", "8", "1", "-1", "-1"});
  services_.files[kFolder + "три.txt"] = "x + y + z = 1\nx = 1\ny = 2\n";
  services_.files[kFolder + "празен.txt"] = "";
  services_.read_problems[kFolder + "чужд.txt"] = FileProblem::kDenied;
  services_.read_problems[kFolder + "папка"] = FileProblem::kFolder;
  const struct {
    std::string file;
    std::string said;
  } kCases[] = {
      {"няма.txt", "Файлът „\u2068няма.txt\u2069“ не може да се отвори: няма такъв файл."},
      {"чужд.txt",
       "Файлът „\u2068чужд.txt\u2069“ не може да се отвори: нямате право да го четете."},
      {"папка", "Файлът „\u2068папка\u2069“ не може да се отвори: това име е на папка."},
      {"три.txt",
       "Очакват се 2 уравнения, по едно на ред, а във файла „\u2068три.txt\u2069“ са намерени 3; "
       "първото излишно е на ред 3. Оставете точно 2 уравнения, всяко на свой ред, и отворете "
       "файла отново. Коефициентите не са променени."},
      {"празен.txt",
       "Файлът „\u2068празен.txt\u2069“ е празен: в него няма нито числа, нито уравнения. Очакват "
       "се 2 уравнения, по едно на ред, или 6 числа. Запишете системата и отворете файла отново. "
       "Коефициентите не са променени."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.file);
    services_.messages.clear();
    Open(kFolder + c.file);
    EXPECT_EQ(services_.messages, (std::vector<Shown>{{"ОТВАРЯНЕ:", c.said}}));
    EXPECT_EQ(window_.store().EntryAt(1, 1).Text(), "2");
    EXPECT_EQ(services_.Results(), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(window_.history().UndoChange(), "въвеждането на коефициентите");
  }
  // Nor does a refused open point the next save at its file.
  services_.chosen_files = {kCancel};
  actions_.SaveSystem();
  EXPECT_EQ(services_.file_dialogs.back().suggested, "система.txt");
}

// A write that fails says why, and the file that was there keeps its old text; a later save
// still suggests the file last saved, not the one that failed.
TEST_F(FileActionsTest, AFailedWriteSaysSoAndKeepsTheOldFile) {
  EnterAndSolve({"2", "3", "8", "1", "-1", "-1"});
  services_.files["/media/usb/система.txt"] = "стар текст\n";
  services_.write_problems["/media/usb/система.txt"] = FileProblem::kNoSpace;
  services_.write_problems["/usr/система.txt"] = FileProblem::kDenied;
  Save("/media/usb/система.txt");
  Save("/usr/система.txt");
  EXPECT_EQ(services_.messages,
            (std::vector<Shown>{
                {"ЗАПИСВАНЕ:",
                 "Файлът „\u2068система.txt\u2069“ не е записан: на диска няма място. Нищо не е "
                 "променено."},
                {"ЗАПИСВАНЕ:",
                 "Файлът „\u2068система.txt\u2069“ не е записан: в тази папка не може да се пише. "
                 "Нищо не е променено."}}));
  EXPECT_EQ(services_.files["/media/usb/система.txt"], "стар текст\n");
  EXPECT_EQ(services_.files.count("/usr/система.txt"), 0u);
  services_.chosen_files = {kCancel};
  actions_.SaveSystem();
  EXPECT_EQ(services_.file_dialogs.back().suggested, "система.txt");
}

// The working's window has a button that saves the working, as shown, as a PDF; the dialog names
// a PDF, and a write that fails says so while the working stays open.
TEST_F(FileActionsTest, TheWorkingIsSavedAsAPdf) {
  EnterAndSolve({"3", "0", "1", "0", "3", "2"});
  services_.presses = {"запиши като PDF…"};
  services_.chosen_files = {kFolder + "работа.pdf"};
  actions_.ShowWorking();
  ASSERT_EQ(services_.texts.size(), 1u);
  EXPECT_EQ(services_.text_buttons[0], (std::vector<std::string>{"запиши като PDF…"}));
  ASSERT_EQ(services_.file_dialogs.size(), 1u);
  EXPECT_EQ(services_.file_dialogs[0].title, "Запиши изчисленията като PDF");
  EXPECT_EQ(services_.file_dialogs[0].filters,
            (std::vector<std::string>{"PDF документи (*.pdf)", "Всички файлове (*)"}));
  EXPECT_EQ(services_.file_dialogs[0].suggested, "изчисления.pdf");
  EXPECT_EQ(services_.pdfs[kFolder + "работа.pdf"],
            (Shown{"Как е решена системата", services_.texts[0].text}));

  services_.write_problems["/media/usb/работа.pdf"] = FileProblem::kNoSpace;
  services_.presses = {"запиши като PDF…", "запиши като PDF…"};
  services_.chosen_files = {"/media/usb/работа.pdf", kCancel};
  actions_.ShowWorking();
  EXPECT_EQ(services_.messages,
            (std::vector<Shown>{{"ЗАПИСВАНЕ:",
                                 "Файлът „\u2068работа.pdf\u2069“ не е записан: на диска няма "
                                 "място. Нищо не е променено."}}));
  EXPECT_EQ(services_.pdfs.size(), 1u);
  EXPECT_TRUE(services_.failures.empty());
}

}  // namespace
}  // namespace solver
