#pragma once

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "runtime/display_options.h"

namespace solver::runtime {

// While the platform starts, what it says is held back: when it cannot start (no display, no such
// platform), Qt and the libraries under it would print several lines and Qt would abort with a
// core dump; the program says one line instead and exits with code 1. Once the platform has
// started, what was held is let through, once.
class HeldStart {
 public:
  HeldStart(StartFailureTexts texts, bool display_named);
  ~HeldStart();
  HeldStart(const HeldStart&) = delete;
  HeldStart& operator=(const HeldStart&) = delete;

 private:
  static void Hold(QtMsgType type, const QMessageLogContext& context, const QString& message);
  [[noreturn]] void Fail(const QString& reason);
  void Release(bool replay);

  static inline HeldStart* current_ = nullptr;
  StartFailureTexts texts_;
  bool display_named_;
  std::FILE* held_ = nullptr;
  int saved_ = -1;
  QtMessageHandler previous_ = nullptr;
  struct Message {
    QtMsgType type;
    std::string category;
    QString text;
  };
  std::vector<Message> messages_;
};

}  // namespace solver::runtime
