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
//
// Qt cannot be asked beforehand whether its platform will start, nor told to fail quietly:
// - the question is the start itself: there is no QGuiApplication to ask before it is made, and
//   one whose platform plugin cannot reach its display does not throw or return: the plugin
//   reports a fatal message and Qt aborts;
// - before that, the plugin and the libraries under it (libxcb, libwayland-client, the GL
//   drivers) write to file descriptor 2 themselves, past Qt's message handler;
// - Qt gives the reason only as an English sentence, with no code to test.
// So the start is held with platform tricks, each named and fenced in held_start.cpp: standard
// error parked in a temporary file (ParkedStandardError), a static pointer through which Qt's
// message handler finds the start it holds (holding_), the table of Qt's sentences that are
// matched (kQtStartSentences), and an exit that comes before Qt's abort (ExitBeforeQtAborts).
class HeldStart {
 public:
  HeldStart(StartFailureTexts texts, bool display_named);
  ~HeldStart();
  HeldStart(const HeldStart&) = delete;
  HeldStart& operator=(const HeldStart&) = delete;

 private:
  // File descriptor 2 sent to a temporary file, and given back with what was written to it, or
  // without.
  class ParkedStandardError {
   public:
    ParkedStandardError();
    void GiveBack(bool replay);

   private:
    std::FILE* file_ = nullptr;
    int saved_ = -1;
  };

  static void HoldQtMessage(QtMsgType type, const QMessageLogContext& context,
                            const QString& message);
  [[noreturn]] void FailStart(const QString& reason);
  void Release(bool replay);

  // Qt's message handler is a plain function, with no context of its own: it reaches the one
  // start being held through this pointer, set while the start is held.
  static inline HeldStart* holding_ = nullptr;
  StartFailureTexts texts_;
  bool display_named_;
  ParkedStandardError parked_;
  QtMessageHandler previous_ = nullptr;
  struct Message {
    QtMsgType type;
    std::string category;
    QString text;
  };
  std::vector<Message> messages_;
};

}  // namespace solver::runtime
