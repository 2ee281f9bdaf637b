#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/display_options.h"

class QApplication;

namespace solver::runtime {

// The Qt application under a program's window: made before the window, its event loop run once
// the window is shown.
class Application {
 public:
  // Where the window cannot open, prints one of the texts on standard error and ends the process
  // with exit code 1.
  Application(const std::string& program, const DisplayOptions& options,
              const StartFailureTexts& texts);
  ~Application();

  // Runs the event loop until the last window is unloaded; gives the program's exit code.
  int Exec();

 private:
  std::vector<std::string> arguments_;
  std::vector<char*> argv_;
  int argc_ = 0;
  std::unique_ptr<QApplication> application_;
};

// The start-up steps that every window of the runtime relies on: Qt's own texts in Bulgarian, the
// stand-in faces and the accessibility of the window. Application takes them; a test that makes its
// own QApplication takes them once it has.
void PrepareApplication();

}  // namespace solver::runtime
