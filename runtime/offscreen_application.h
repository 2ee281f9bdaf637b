#pragma once

#include <memory>
#include <string_view>

class QGuiApplication;

namespace solver::runtime {

// A QGuiApplication on Qt's offscreen platform, whatever display the environment names, for a
// command line that draws a file without a window (a worksheet, a picture) in a program that makes
// no QApplication of its own. What Qt says while that platform starts is nothing the command
// line's user can act on: it is dropped; a fatal message still goes out.
class OffscreenApplication {
 public:
  // The program's name, for what Qt says on standard error.
  explicit OffscreenApplication(std::string_view program);
  ~OffscreenApplication();
  OffscreenApplication(const OffscreenApplication&) = delete;
  OffscreenApplication& operator=(const OffscreenApplication&) = delete;

 private:
  std::unique_ptr<QGuiApplication> application_;
};

}  // namespace solver::runtime
