#include "runtime/application.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>

#include "runtime/fonts.h"
#include "runtime/form_window.h"
#include "runtime/held_start.h"
#include "runtime/program_icon.h"

namespace solver::runtime {

Application::Application(const std::string& program, const DisplayOptions& options,
                         const StartFailureTexts& texts) {
  arguments_.push_back(program);
  if (!options.platform.empty()) {
    arguments_.insert(arguments_.end(), {"-platform", options.platform});
  }
  if (!options.display.empty()) arguments_.insert(arguments_.end(), {"-display", options.display});
  for (std::string& argument : arguments_) argv_.push_back(argument.data());
  argv_.push_back(nullptr);
  argc_ = static_cast<int>(arguments_.size());

  {
    HeldStart held(texts, !options.display.empty());
    application_ = std::make_unique<QApplication>(argc_, argv_.data());
  }
  PrepareApplication();
}

Application::~Application() = default;

int Application::Exec() {
  // The icon is read once the event loop runs: the window need not wait for it to appear. So are
  // the installed faces asked for, which Qt has listed by then to lay out the captions.
  QTimer::singleShot(0, [program = arguments_.front()] {
    QApplication::setWindowIcon(ProgramIcon());
    if (!HasFormFace()) std::fprintf(stderr, "%s\n", MissingFaceAdvice(program).c_str());
  });
  return QApplication::exec();
}

void PrepareApplication() {
  InstallFontSubstitutions();
  FormWindow::InstallAccessibility();
}

}  // namespace solver::runtime
