// A system kept in a file, through the real window: Open and Save with Qt's file dialog (the one
// there is under the offscreen platform), saving to a read-only folder and to a full disk, a drop
// of a file or a text, undo and redo after each kind of change, and the working as a PDF.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "runtime/replacing_file.h"
#include "runtime/text_files.h"
#include "tests/support/pdf_tools.h"
#include "tests/support/program_window_test.h"

namespace solver {
namespace {

QString Slurp(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return "<no file>";
  return QString::fromUtf8(file.readAll());
}

void Put(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
  ASSERT_EQ(file.write(bytes), bytes.size());
}

// Mounting a tmpfs takes root. Anyone else enters a user namespace of their own, as `unshare -rm`
// does, in which they are root over a mount namespace of their own and may mount a tmpfs there
// (nobody else sees it). Done before main, while the process has one thread: the kernel gives a
// new user namespace to no process with more, and Qt starts threads of its own. False where the
// system gives none (a container that forbids them).
bool EnterOwnMountNamespace() {
  if (geteuid() == 0) return true;
  const uid_t uid = geteuid();
  const gid_t gid = getegid();
  if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
  const auto write = [](const char* path, const std::string& text) {
    std::ofstream file(path);
    file << text;
    file.close();
    return !file.fail();
  };
  // setgroups is denied before a group map may be written by an unprivileged user.
  if (!write("/proc/self/setgroups", "deny") ||
      !write("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
      !write("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")) {
    return false;
  }
  // The mounts of the test stay its own.
  return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}
const bool kOwnMounts = EnterOwnMountNamespace();

// A folder of its own disk: a tmpfs of `kilobytes`, mounted for the test (as root, or in the
// namespace above), unmounted after.
class SmallDisk {
 public:
  explicit SmallDisk(int kilobytes) {
    if (!kOwnMounts || geteuid() != 0) return;
    const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
    mounted_ = mount("tmpfs", folder_.path().toLocal8Bit().constData(), "tmpfs", 0,
                     options.constData()) == 0;
  }
  ~SmallDisk() {
    if (mounted_) umount2(folder_.path().toLocal8Bit().constData(), MNT_DETACH);
  }
  bool Mounted() const { return mounted_; }
  QString Path(const QString& name) const { return folder_.filePath(name); }
  QStringList Files() const { return QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden); }
  // No more writes: a read-only disk refuses root too, as permissions would not.
  bool MakeReadOnly() {
    return mount(nullptr, folder_.path().toLocal8Bit().constData(), nullptr, MS_REMOUNT | MS_RDONLY,
                 nullptr) == 0;
  }
  // Fills what is left of the disk.
  void Fill() {
    QFile filler(Path("filler"));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    const QByteArray block(1024, 'x');
    while (filler.write(block) == block.size() && filler.flush()) {
    }
  }

 private:
  QTemporaryDir folder_;
  bool mounted_ = false;
};

// Whether the disk is there. Where it is not, the test is skipped, except where CI is set: a
// runner is root or may enter a user namespace, so a skip there hides a broken setup.
bool Mounted(const SmallDisk& disk) {
  if (disk.Mounted()) return true;
  if (std::getenv("CI") != nullptr) {
    ADD_FAILURE() << "no small disk: the test is neither root nor in a user namespace of its own";
  }
  return false;
}

class FilesTest : public testing::ProgramWindowTest {
 protected:
  QStringList System() const {
    return n() == 3 ? QStringList{"1", "1", "1", "6", "2", "-1", "1", "3", "1", "2", "-1", "2,5"}
                    : QStringList{"2", "3", "8", "1", "-1", "-1"};
  }
  QStringList Solution() const {
    return n() == 3 ? QStringList{"1,1428572", "2,0714285", "2,7857144"} : QStringList{"1", "2"};
  }
  void EnterAndSolve() {
    Enter(System());
    Click(layout().solve_button);
    ASSERT_EQ(Results(), Solution());
  }
  QStringList Coefficients() const {
    QStringList texts;
    for (int i = 1; i <= n(); ++i) {
      for (int j = 1; j <= n() + 1; ++j) texts << Coefficient(i, j);
    }
    return texts;
  }
  QString Copied() {
    Keys(Qt::Key_C, Qt::ControlModifier);
    return QGuiApplication::clipboard()->text();
  }
  // A text with another system, as a person writes it.
  QString OtherSystem() const {
    return n() == 3 ? "x = 1\ny = 2\nz = 3\n" : "x + y = 1\nx - y = 3\n";
  }
  QStringList OtherEntries() const {
    return n() == 3 ? QStringList{"1", "0", "0", "1", "0", "1", "0", "2", "0", "0", "1", "3"}
                    : QStringList{"1", "1", "1", "1", "-1", "3"};
  }
  QStringList Names() const {
    QStringList names;
    for (int i = 1; i <= n(); ++i) {
      for (int j = 1; j <= n() + 1; ++j) names << QString("a%1%2").arg(i).arg(j);
    }
    return names;
  }
  void StandardKeys(QKeySequence::StandardKey key) {
    const QKeySequence keys(key);
    ASSERT_FALSE(keys.isEmpty());
    const QKeyCombination combination = keys[0];
    Keys(combination.key(), combination.keyboardModifiers());
    ExpectTheScriptFollowed();
  }
  // An item of the menu by its place; a negative place counts from the end.
  QAction* Item(int index) const {
    auto* menu = runtime().ContextMenu();
    emit menu->aboutToShow();
    const QList<QAction*> actions = menu->actions();
    return actions[index < 0 ? actions.size() + index : index];
  }
  // A drop on the window, as a file manager or an editor makes it; whether the window took it.
  bool Drop(QMimeData* data) {
    QWidget* window = runtime().window();
    const QPoint at = window->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent drop(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &drop);
    QTest::qWait(20);
    ExpectTheScriptFollowed();
    return drop.isAccepted();
  }

  QTemporaryDir folder_;
};

// Save writes what Copy writes; Open reads it back into another system, the texts as written.
TEST_P(FilesTest, OpenReadsWhatSaveWrote) {
  EnterAndSolve();
  const QString copied = Copied();
  const QString path = folder_.filePath("система.txt");
  script_.ChooseFile(path);
  StandardKeys(QKeySequence::Save);
  EXPECT_EQ(script_.seen.last(), "Запиши системата|Текстови файлове (*.txt);;Всички файлове (*)");
  EXPECT_TRUE(script_.files_offered.last().endsWith("/система.txt"))
      << script_.files_offered.last().toStdString();
  EXPECT_EQ(Slurp(path), copied);

  script_.Type("9");
  Click(layout().coefficient_labels[0][0]);
  script_.ChooseFile(path);
  StandardKeys(QKeySequence::Open);
  EXPECT_EQ(script_.seen.last(), "Отвори система|Текстови файлове (*.txt);;Всички файлове (*)");
  EXPECT_EQ(Coefficients(), System());
  EXPECT_EQ(Results(), Empty());

  // The next save starts on the file, and the dialog asks before it is replaced.
  script_.ChooseFile(path).AcceptMessage();
  StandardKeys(QKeySequence::Save);
  EXPECT_EQ(script_.files_offered.last(), path);
  EXPECT_EQ(Slurp(path), copied.left(copied.indexOf("\n\n") + 1));
}

// A file that is no system is refused naming it, and nothing changes; Cancel does nothing.
TEST_P(FilesTest, ARefusedFileChangesNothing) {
  EnterAndSolve();
  const QString path = folder_.filePath("бележки.txt");
  Put(path, "Да се реши системата до петък.\n");
  script_.ChooseFile(path).AcceptMessage();
  StandardKeys(QKeySequence::Open);
  EXPECT_TRUE(script_.seen.last().startsWith(
      "ОТВАРЯНЕ:|Във файла „\u2068бележки.txt\u2069“, в клетка № 1 (ред 1, колона 1): "))
      << script_.seen.last().toStdString();
  script_.Cancel();
  StandardKeys(QKeySequence::Open);
  script_.Cancel();
  StandardKeys(QKeySequence::Save);
  EXPECT_EQ(Coefficients(), System());
  EXPECT_EQ(Results(), Solution());
  EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files), QStringList{"бележки.txt"});
}

// A folder that cannot be written: the save says so, the old file keeps its text, and no
// temporary file is left beside it.
TEST_P(FilesTest, ASaveToAReadOnlyFolderLosesNothing) {
  SmallDisk disk(64);
  if (!Mounted(disk)) GTEST_SKIP() << "mounting a small disk takes root or a user namespace";
  const QString path = disk.Path("система.txt");
  Put(path, "стар текст\n");
  ASSERT_TRUE(disk.MakeReadOnly());
  EnterAndSolve();
  script_.ChooseFile(path).AcceptMessage().AcceptMessage();
  StandardKeys(QKeySequence::Save);
  EXPECT_EQ(script_.seen.last(),
            "ЗАПИСВАНЕ:|Файлът „\u2068система.txt\u2069“ не е записан: в тази папка не може да "
            "се пише. Нищо не е променено.");
  EXPECT_EQ(Slurp(path), "стар текст\n");
  EXPECT_EQ(disk.Files(), QStringList{"система.txt"});
}

// A full disk: the save says so, the old file keeps its text, no half file is left.
TEST_P(FilesTest, ASaveToAFullDiskLosesNothing) {
  SmallDisk disk(64);
  if (!Mounted(disk)) GTEST_SKIP() << "mounting a small disk takes root or a user namespace";
  const QString path = disk.Path("система.txt");
  Put(path, "стар текст\n");
  disk.Fill();
  EnterAndSolve();
  script_.ChooseFile(path).AcceptMessage().AcceptMessage();
  StandardKeys(QKeySequence::Save);
  EXPECT_EQ(script_.seen.last(),
            "ЗАПИСВАНЕ:|Файлът „\u2068система.txt\u2069“ не е записан: на диска няма място. Нищо "
            "не е променено.");
  EXPECT_EQ(Slurp(path), "стар текст\n");
  EXPECT_EQ(disk.Files(), (QStringList{"filler", "система.txt"}));
}

// A name that is no regular file (a pipe here; a device such as /dev/full alike) is not replaced:
// a temporary file renamed over it would replace the device itself. Nor is it read: a pipe that
// no one writes would hold the window up for good.
TEST_P(FilesTest, ANonRegularFileIsNotReplaced) {
  const QString pipe = folder_.filePath("канал.txt");
  ASSERT_EQ(mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
  EnterAndSolve();
  script_.ChooseFile(pipe).AcceptMessage().AcceptMessage();
  StandardKeys(QKeySequence::Save);
  EXPECT_EQ(script_.seen.last(),
            "ЗАПИСВАНЕ:|Файлът „\u2068канал.txt\u2069“ не е записан: това не е обикновен файл. "
            "Нищо не е променено.");
  EXPECT_FALSE(QFileInfo(pipe).isFile());
  EXPECT_EQ(QDir(folder_.path()).entryList(QDir::System | QDir::Files), QStringList{"канал.txt"});

  script_.ChooseFile(pipe).AcceptMessage();
  StandardKeys(QKeySequence::Open);
  EXPECT_EQ(script_.seen.last(),
            "ОТВАРЯНЕ:|Файлът „\u2068канал.txt\u2069“ не може да се отвори: това не е обикновен "
            "файл, а устройство или канал.");
  EXPECT_EQ(Coefficients(), System());
}

// A write killed before its rename leaves its temporary beside the file, named for what it is; the
// next write to the file removes it, but neither one that a write under way still holds nor a
// file of the user's that looks alike.
TEST(ReplacingFileTest, TheNextWriteRemovesWhatAKilledWriteLeft) {
  QTemporaryDir folder;
  const QString target = folder.filePath("система.txt");
  Put(target, "стар текст\n");
  Put(folder.filePath("система.txt.незаписан-k3P9qA"), "половин текст");
  Put(folder.filePath("система.txt.backup"), "копие\n");
  const QString held = folder.filePath("система.txt.незаписан-held01");
  Put(held, "пише се");
  QFile holder(held);
  ASSERT_TRUE(holder.open(QIODevice::ReadOnly));
  ASSERT_EQ(flock(holder.handle(), LOCK_EX), 0);

  ASSERT_EQ(runtime::WriteFileAtomically(target, "2 3 8\n1 -1 -1\n"), FileProblem::kNone);
  EXPECT_EQ(Slurp(target), "2 3 8\n1 -1 -1\n");
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files, QDir::Name),
            (QStringList{"система.txt", "система.txt.backup", "система.txt.незаписан-held01"}));

  // While a write is under way, its temporary is there under such a name.
  runtime::ReplacingFile file(target);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  QStringList during = QDir(folder.path()).entryList(QDir::Files, QDir::Name);
  ASSERT_EQ(during.size(), 4) << during.join(" ").toStdString();
  EXPECT_TRUE(during.removeOne("система.txt"));
  EXPECT_TRUE(during.removeOne("система.txt.backup"));
  EXPECT_TRUE(during.removeOne("система.txt.незаписан-held01"));
  EXPECT_TRUE(during.front().startsWith("система.txt.незаписан-")) << during.front().toStdString();
  file.cancelWriting();
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 3);
}

// A .txt file dropped on the window opens as Open opens it; a text dropped is read as a paste;
// another kind of file is not taken.
TEST_P(FilesTest, DropsOpenAFileOrPasteAText) {
  const QString path = folder_.filePath("Задача.TXT");
  Put(path, OtherSystem().toUtf8());
  auto file = std::make_unique<QMimeData>();
  file->setUrls({QUrl::fromLocalFile(path)});
  file->setText(path);
  EXPECT_TRUE(Drop(file.get()));
  EXPECT_EQ(Coefficients(), OtherEntries());

  auto text = std::make_unique<QMimeData>();
  text->setText(System().join(" "));
  EXPECT_TRUE(Drop(text.get()));
  EXPECT_EQ(Coefficients(), System());

  auto picture = std::make_unique<QMimeData>();
  Put(folder_.filePath("снимка.png"), "\x89PNG");
  picture->setUrls({QUrl::fromLocalFile(folder_.filePath("снимка.png"))});
  EXPECT_FALSE(Drop(picture.get()));
  auto two = std::make_unique<QMimeData>();
  two->setUrls({QUrl::fromLocalFile(path), QUrl::fromLocalFile(path)});
  EXPECT_FALSE(Drop(two.get()));
  EXPECT_EQ(Coefficients(), System());

  auto words = std::make_unique<QMimeData>();
  words->setText("две и две");
  script_.AcceptMessage();
  EXPECT_TRUE(Drop(words.get()));
  EXPECT_TRUE(script_.seen.last().startsWith("ПОСТАВЯНЕ:|")) << script_.seen.last().toStdString();
  EXPECT_EQ(Coefficients(), System());
}

// Every kind of change is undone with the desktop's Undo keys and made again with Redo; the menu
// says what each would do, and an undo clears the results on screen.
TEST_P(FilesTest, UndoAndRedoAfterEachKindOfChange) {
  // Undo and redo come last.
  const int undo = -2;
  const int redo = -1;
  EXPECT_EQ(Item(undo)->text(), "от&мени");
  EXPECT_FALSE(Item(undo)->isEnabled());

  // The keys work at once after a change, the menu not opened since.
  EnterAndSolve();
  StandardKeys(QKeySequence::Undo);
  EXPECT_EQ(Coefficients(), Names());
  EXPECT_EQ(Results(), Empty());
  EXPECT_EQ(Item(redo)->text(), "по&втори въвеждането на коефициентите");
  StandardKeys(QKeySequence::Redo);
  EXPECT_EQ(Item(undo)->text(), "от&мени въвеждането на коефициентите");
  StandardKeys(QKeySequence::Undo);
  StandardKeys(QKeySequence::Redo);
  EXPECT_EQ(Coefficients(), System());

  script_.Type("7");
  Click(layout().coefficient_labels[0][1]);
  EXPECT_EQ(Item(undo)->text(), "от&мени промяната на a12");
  StandardKeys(QKeySequence::Undo);
  EXPECT_EQ(Coefficient(1, 2), System()[1]);

  QGuiApplication::clipboard()->setText(OtherSystem());
  Keys(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Coefficients(), OtherEntries());
  EXPECT_EQ(Item(undo)->text(), "от&мени поставянето");
  EXPECT_FALSE(Item(redo)->isEnabled()) << "a new change forgets what was undone";
  StandardKeys(QKeySequence::Undo);
  EXPECT_EQ(Coefficients(), System());

  const QString path = folder_.filePath("друга.txt");
  Put(path, OtherSystem().toUtf8());
  script_.ChooseFile(path);
  StandardKeys(QKeySequence::Open);
  EXPECT_EQ(Item(undo)->text(), "от&мени отварянето на файла");
  Click(layout().solve_button);
  ASSERT_NE(Results(), Empty());
  StandardKeys(QKeySequence::Undo);
  EXPECT_EQ(Coefficients(), System());
  EXPECT_EQ(Results(), Empty());
  StandardKeys(QKeySequence::Redo);
  EXPECT_EQ(Coefficients(), OtherEntries());
  EXPECT_EQ(Results(), Empty());

  StandardKeys(QKeySequence::New);
  const QStringList exercise = Coefficients();
  EXPECT_NE(exercise, OtherEntries());
  EXPECT_EQ(Item(undo)->text(), "от&мени новата задача");
  StandardKeys(QKeySequence::Undo);
  EXPECT_EQ(Coefficients(), OtherEntries());
  EXPECT_EQ(Item(redo)->text(), "по&втори новата задача");
  StandardKeys(QKeySequence::Redo);
  EXPECT_EQ(Coefficients(), exercise);
  StandardKeys(QKeySequence::Undo);
  EXPECT_EQ(Coefficients(), OtherEntries());

  // The menu's items do what the keys do.
  Item(undo)->trigger();
  EXPECT_EQ(Coefficients(), System());
  Item(redo)->trigger();
  EXPECT_EQ(Coefficients(), OtherEntries());
}

// The working's window saves the working as a PDF, every line of it, while it stays open.
TEST_P(FilesTest, TheWorkingIsSavedAsAPdf) {
  EnterAndSolve();
  const QString path = folder_.filePath("работа.pdf");
  QString shown;
  script_.Press("запиши като PDF…").ChooseFile(path).CloseText();
  script_.on_text = [&](QPlainTextEdit* view) { shown = view->toPlainText(); };
  Keys(Qt::Key_D, Qt::ControlModifier);
  ExpectTheScriptFollowed();
  ASSERT_TRUE(script_.seen.contains(
      "Запиши изчисленията като PDF|PDF документи (*.pdf);;Всички файлове (*)"))
      << script_.seen.join("\n").toStdString();
  EXPECT_TRUE(script_.files_offered.last().endsWith("/изчисления.pdf"))
      << script_.files_offered.last().toStdString();
  ASSERT_TRUE(QFile::exists(path));
  // pdftotext lays out the columns of a matrix by its own measure: blanks are compared as one.
  const QString read = testing::PdfText(path).simplified();
  qsizetype from = 0;
  for (const QString& line : shown.split('\n', Qt::SkipEmptyParts)) {
    const QString trimmed = line.simplified();
    const qsizetype at = read.indexOf(trimmed, from);
    ASSERT_GE(at, 0) << "missing or out of order: " << trimmed.toStdString();
    from = at + trimmed.size();
  }
  EXPECT_TRUE(read.contains("стр. 1"));
}

// A PDF that cannot be written says so, and leaves nothing; the working stays open.
TEST_P(FilesTest, APdfToAFullDiskLosesNothing) {
  SmallDisk disk(64);
  if (!Mounted(disk)) GTEST_SKIP() << "mounting a small disk takes root or a user namespace";
  disk.Fill();
  EnterAndSolve();
  script_.Press("запиши като PDF…").ChooseFile(disk.Path("работа.pdf")).AcceptMessage().CloseText();
  Keys(Qt::Key_D, Qt::ControlModifier);
  ExpectTheScriptFollowed();
  EXPECT_TRUE(script_.seen.contains(
      "ЗАПИСВАНЕ:|Файлът „\u2068работа.pdf\u2069“ не е записан: на диска няма място. Нищо не е "
      "променено."))
      << script_.seen.join("\n").toStdString();
  EXPECT_EQ(disk.Files(), QStringList{"filler"});
}

// The file named on the command line is opened once the window is up, as Open opens it.
TEST_P(FilesTest, TheFileOfTheCommandLineOpensOnceShown) {
  const QString path = folder_.filePath("система.txt");
  Put(path, OtherSystem().toUtf8());
  program_->OpenFileOnceShown(path.toStdString());
  EXPECT_EQ(Coefficients(), Names());
  QTest::qWait(20);
  EXPECT_EQ(Coefficients(), OtherEntries());
}

INSTANTIATE_TEST_SUITE_P(Programs, FilesTest, ::testing::ValuesIn(ProgramForms()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace solver
