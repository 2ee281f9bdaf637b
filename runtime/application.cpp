#include "runtime/application.h"

#include <unistd.h>

#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "runtime/fonts.h"
#include "runtime/form_window.h"

namespace solver::runtime {
namespace {

// While the platform starts, what it says is held back: when it cannot start (no display), Qt
// and the libraries under it would print several lines and Qt would abort with a core dump; the
// program says one line instead and exits. Once it has started, what was held is let through.
class HeldStart {
 public:
  explicit HeldStart(std::string program) : program_(std::move(program)) {
    std::fflush(stderr);
    held_ = std::tmpfile();
    saved_ = held_ != nullptr ? dup(STDERR_FILENO) : -1;
    if (saved_ >= 0) dup2(fileno(held_), STDERR_FILENO);
    current_ = this;
    previous_ = qInstallMessageHandler(Hold);
  }
  ~HeldStart() { Release(true); }

  [[noreturn]] void NoDisplay() {
    Release(false);
    std::fprintf(stderr,
                 "%s: няма дисплей, на който да се покаже прозорецът (DISPLAY или "
                 "WAYLAND_DISPLAY); без прозорец: %s --solve\n",
                 program_.c_str(), program_.c_str());
    std::fflush(stderr);
    std::_Exit(1);
  }

 private:
  static void Hold(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) current_->NoDisplay();
    current_->messages_.emplace_back(type, message);
  }

  void Release(bool replay) {
    if (current_ == nullptr) return;
    current_ = nullptr;
    qInstallMessageHandler(previous_);
    std::fflush(stderr);
    if (saved_ >= 0) {
      dup2(saved_, STDERR_FILENO);
      close(saved_);
    }
    if (held_ != nullptr && replay) {
      std::rewind(held_);
      char buffer[4096];
      while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, held_)) {
        std::fwrite(buffer, 1, read, stderr);
      }
    }
    if (held_ != nullptr) std::fclose(held_);
    if (replay) {
      for (const auto& [type, message] : messages_) {
        qt_message_output(type, QMessageLogContext(), message);
      }
    }
  }

  static inline HeldStart* current_ = nullptr;
  std::string program_;
  std::FILE* held_ = nullptr;
  int saved_ = -1;
  QtMessageHandler previous_ = nullptr;
  std::vector<std::pair<QtMsgType, QString>> messages_;
};

}  // namespace

Application::Application(const std::string& program, const DisplayOptions& options) {
  arguments_.push_back(program);
  if (!options.platform.empty())
    arguments_.insert(arguments_.end(), {"-platform", options.platform});
  if (!options.display.empty()) arguments_.insert(arguments_.end(), {"-display", options.display});
  for (std::string& argument : arguments_) argv_.push_back(argument.data());
  argv_.push_back(nullptr);
  argc_ = static_cast<int>(arguments_.size());

  {
    HeldStart held(program);
    application_ = std::make_unique<QApplication>(argc_, argv_.data());
  }
  PrepareApplication();
}

Application::~Application() = default;

int Application::Exec() {
  // The icon is read once the event loop runs: the window need not wait for it to appear.
  QTimer::singleShot(0, [] { QApplication::setWindowIcon(ProgramIcon()); });
  return QApplication::exec();
}

void PrepareApplication() {
  InstallFontSubstitutions();
  FormWindow::InstallAccessibility();
}

QIcon ProgramIcon() {
  QIcon icon;
  // With its size given, each picture is read only when it is drawn.
  for (int size : {16, 32, 48}) {
    icon.addFile(QString(":/solver/icons/window-icon-%1.png").arg(size), QSize(size, size));
  }
  return icon;
}

}  // namespace solver::runtime
