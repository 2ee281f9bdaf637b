// The clipboard on a real X server (a private Xvfb), held by xclip: no owner is an empty
// clipboard, an owner that answers gives its text, and one that never answers (stopped) is told
// apart from an empty clipboard, well within the 5 s that Qt waits for each of its requests.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QTest>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "runtime/form_builder.h"
#include "runtime/qt_form_services.h"

namespace solver::runtime {
namespace {

// A program started with a pipe to its standard input or from its standard output.
struct Child {
  pid_t pid = -1;
  int pipe = -1;
};

Child Start(const std::vector<const char*>& command, bool to_its_input) {
  int ends[2];
  if (::pipe(ends) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(to_its_input ? ends[0] : ends[1], to_its_input ? STDIN_FILENO : STDOUT_FILENO);
    close(ends[0]);
    close(ends[1]);
    std::vector<char*> argv;
    for (const char* word : command) argv.push_back(const_cast<char*>(word));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  close(to_its_input ? ends[0] : ends[1]);
  return {pid, to_its_input ? ends[1] : ends[0]};
}

void End(Child& child) {
  if (child.pid <= 0) return;
  kill(child.pid, SIGKILL);
  waitpid(child.pid, nullptr, 0);
  child.pid = -1;
}

bool OnPath(const char* tool) {
  return std::system((std::string("command -v ") + tool + " >/dev/null").c_str()) == 0;
}

// xclip holding the clipboard with the text, once it holds it.
class Holder {
 public:
  explicit Holder(const std::string& text) {
    child_ = Start({"xclip", "-quiet", "-selection", "clipboard", "-i"}, true);
    const ssize_t written = write(child_.pipe, text.data(), text.size());
    close(child_.pipe);
    held = written == static_cast<ssize_t>(text.size()) && QTest::qWaitFor([&] {
             return QGuiApplication::clipboard()->text() == QString::fromStdString(text);
           });
  }
  ~Holder() { End(child_); }
  void Stop() { kill(child_.pid, SIGSTOP); }

  bool held = false;

 private:
  Child child_;
};

std::optional<std::string> ClipboardText(qint64* took = nullptr) {
  BuiltForm form;
  QtFormServices services(form);
  QElapsedTimer timer;
  timer.start();
  std::optional<std::string> text = services.ClipboardText();
  if (took != nullptr) *took = timer.elapsed();
  return text;
}

TEST(ClipboardTest, NoOwnerIsAnEmptyClipboard) {
  EXPECT_EQ(ClipboardText(), std::optional<std::string>(""));
}

TEST(ClipboardTest, AnOwnerThatAnswersGivesItsText) {
  Holder holder("2x + 3y = 8\nx - y = -1");
  ASSERT_TRUE(holder.held);
  EXPECT_EQ(ClipboardText(), std::optional<std::string>("2x + 3y = 8\nx - y = -1"));
}

TEST(ClipboardTest, AnOwnerThatNeverAnswersIsToldApartFromAnEmptyClipboard) {
  Holder holder("1 2 3 4 5 6");
  ASSERT_TRUE(holder.held);
  ASSERT_EQ(ClipboardText(), std::optional<std::string>("1 2 3 4 5 6"));
  holder.Stop();
  qint64 took = 0;
  EXPECT_EQ(ClipboardText(&took), std::nullopt);
  EXPECT_LT(took, 4000);
}

}  // namespace
}  // namespace solver::runtime

// A private X server for the whole run. Without Xvfb or xclip the run fails rather than skips: a
// skipped test would hide a missing install step. The server picks a free display itself and
// listens on its abstract socket alone: tests/e2e/xvfb.sh says why.
int main(int argc, char** argv) {
  using solver::runtime::Child;
  if (!solver::runtime::OnPath("Xvfb") || !solver::runtime::OnPath("xclip")) {
    std::printf("FAIL: Xvfb and xclip are needed (scripts/setup.sh test installs them)\n");
    return 1;
  }
  Child server = solver::runtime::Start({"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-nolisten",
                                         "unix", "-noreset", "-screen", "0", "640x480x24"},
                                        false);
  std::string number;
  char c = 0;
  while (read(server.pipe, &c, 1) == 1 && c != '\n') number += c;
  if (number.empty()) {
    std::printf("Xvfb did not start\n");
    return 1;
  }
  setenv("DISPLAY", (":" + number).c_str(), 1);
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  unsetenv("WAYLAND_DISPLAY");
  int result = 0;
  {
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    result = RUN_ALL_TESTS();
  }
  solver::runtime::End(server);
  return result;
}
