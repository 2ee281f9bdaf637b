#include "runtime/held_start.h"

#include <unistd.h>

#include <cstdlib>
#include <string>

namespace solver::runtime {
namespace {

bool HasEnvironment(const char* name) { return !qEnvironmentVariableIsEmpty(name); }

template <typename Messages>
bool Said(const Messages& messages, const char* words) {
  for (const auto& message : messages) {
    if (message.text.contains(QLatin1String(words))) return true;
  }
  return false;
}

// Qt reports a missing display as a failure to connect; a platform it has no plugin for, as
// such; and where it says neither, there was nothing to connect to.
template <typename Messages>
bool SaysNoDisplay(const Messages& messages, bool display_named) {
  if (Said(messages, "could not connect to display") ||
      Said(messages, "Failed to create wl_display")) {
    return true;
  }
  if (Said(messages, "Could not find the Qt platform plugin")) return false;
  return !display_named && !HasEnvironment("DISPLAY") && !HasEnvironment("WAYLAND_DISPLAY");
}

}  // namespace

HeldStart::HeldStart(StartFailureTexts texts, bool display_named)
    : texts_(std::move(texts)), display_named_(display_named) {
  std::fflush(stderr);
  held_ = std::tmpfile();
  saved_ = held_ != nullptr ? dup(STDERR_FILENO) : -1;
  if (saved_ >= 0) dup2(fileno(held_), STDERR_FILENO);
  current_ = this;
  previous_ = qInstallMessageHandler(Hold);
}

HeldStart::~HeldStart() { Release(true); }

void HeldStart::Hold(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg) current_->Fail(message);
  current_->messages_.push_back(
      {type, context.category != nullptr ? context.category : "", message});
}

void HeldStart::Fail(const QString& reason) {
  const bool no_display = SaysNoDisplay(messages_, display_named_);
  // Qt names a missing plugin in a warning before it gives up; the two say together what
  // happened and what would work.
  QString why = reason;
  for (const Message& message : messages_) {
    if (message.text.contains(QLatin1String("Could not find the Qt platform plugin"))) {
      const qsizetype available = reason.indexOf(QLatin1String("Available platform plugins"));
      why = message.text + (available >= 0 ? ". " + reason.mid(available) : QString());
    }
  }
  Release(false);
  const std::string line =
      no_display ? texts_.no_display : texts_.cannot_start + why.simplified().toStdString();
  std::fprintf(stderr, "%s\n", line.c_str());
  std::fflush(stderr);
  std::_Exit(1);
}

void HeldStart::Release(bool replay) {
  if (current_ != this) return;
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
    // Under their own categories, so that they read as Qt would have printed them.
    for (const Message& message : messages_) {
      const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
      qt_message_output(message.type, context, message.text);
    }
  }
}

}  // namespace solver::runtime
