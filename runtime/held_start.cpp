#include "runtime/held_start.h"

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "core/text/wording.h"

namespace solver::runtime {
namespace {

// What a sentence of Qt's tells about a start that failed.
enum class StartSign {
  kNoDisplay,    // the platform found no display to connect to
  kNoPlugin,     // there is no plugin for the platform asked for
  kPluginsList,  // where Qt's fatal message goes on to name the plugins there are
};

// Qt's English sentences that the start is told by: Qt gives no code for why its platform did not
// start, only these words in its messages. Each was found in the libraries of Qt 6.4.2 (Debian
// 12) and of Qt 6.8.2 (Debian 13), in the file named.
constexpr struct {
  StartSign sign;
  std::string_view words;
} kQtStartSentences[] = {
    {StartSign::kNoDisplay, "could not connect to display"},          // libQt6XcbQpa
    {StartSign::kNoDisplay, "Failed to create wl_display"},           // libQt6WaylandClient
    {StartSign::kNoPlugin, "Could not find the Qt platform plugin"},  // libQt6Gui
    {StartSign::kPluginsList, "Available platform plugins"},          // libQt6Gui
};

template <typename Messages>
bool Said(const Messages& messages, StartSign sign) {
  for (const auto& message : messages) {
    for (const auto& sentence : kQtStartSentences) {
      if (sentence.sign == sign && message.text.contains(QLatin1String(sentence.words))) {
        return true;
      }
    }
  }
  return false;
}

qsizetype FindSign(const QString& text, StartSign sign) {
  for (const auto& sentence : kQtStartSentences) {
    if (sentence.sign != sign) continue;
    const qsizetype at = text.indexOf(QLatin1String(sentence.words));
    if (at >= 0) return at;
  }
  return -1;
}

bool HasEnvironment(const char* name) { return !qEnvironmentVariableIsEmpty(name); }

// Qt reports a missing display as a failure to connect; a platform it has no plugin for, as
// such; and where it says neither, there was nothing to connect to.
template <typename Messages>
bool SaysNoDisplay(const Messages& messages, bool display_named) {
  if (Said(messages, StartSign::kNoDisplay)) return true;
  if (Said(messages, StartSign::kNoPlugin)) return false;
  return !display_named && !HasEnvironment("DISPLAY") && !HasEnvironment("WAYLAND_DISPLAY");
}

// Qt aborts once a fatal message's handler returns, and exit() would run the destructors of a
// QGuiApplication half made; the process ends here instead, its one line said.
[[noreturn]] void ExitBeforeQtAborts() { std::_Exit(1); }

}  // namespace

HeldStart::ParkedStandardError::ParkedStandardError() {
  std::fflush(stderr);
  file_ = std::tmpfile();
  saved_ = file_ != nullptr ? dup(STDERR_FILENO) : -1;
  if (saved_ >= 0) dup2(fileno(file_), STDERR_FILENO);
}

void HeldStart::ParkedStandardError::GiveBack(bool replay) {
  std::fflush(stderr);
  if (saved_ >= 0) {
    dup2(saved_, STDERR_FILENO);
    close(saved_);
    saved_ = -1;
  }
  if (file_ == nullptr) return;
  if (replay) {
    std::rewind(file_);
    char buffer[4096];
    while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, file_)) {
      std::fwrite(buffer, 1, read, stderr);
    }
  }
  std::fclose(file_);
  file_ = nullptr;
}

HeldStart::HeldStart(StartFailureTexts texts, bool display_named)
    : texts_(std::move(texts)), display_named_(display_named) {
  holding_ = this;
  previous_ = qInstallMessageHandler(HoldQtMessage);
}

HeldStart::~HeldStart() { Release(true); }

void HeldStart::HoldQtMessage(QtMsgType type, const QMessageLogContext& context,
                              const QString& message) {
  if (type == QtFatalMsg) holding_->FailStart(message);
  holding_->messages_.push_back(
      {type, context.category != nullptr ? context.category : "", message});
}

void HeldStart::FailStart(const QString& reason) {
  const bool no_display = SaysNoDisplay(messages_, display_named_);
  // Qt names a missing plugin in a warning before it gives up; the two say together what
  // happened and what would work.
  QString why = reason;
  for (const Message& message : messages_) {
    if (FindSign(message.text, StartSign::kNoPlugin) >= 0) {
      const qsizetype available = FindSign(reason, StartSign::kPluginsList);
      why = message.text + (available >= 0 ? ". " + reason.mid(available) : QString());
    }
  }
  Release(false);
  const std::string line =
      no_display ? texts_.no_display
                 : Format(texts_.cannot_start, {{"reason", why.simplified().toStdString()}});
  std::fprintf(stderr, "%s\n", line.c_str());
  std::fflush(stderr);
  ExitBeforeQtAborts();
}

void HeldStart::Release(bool replay) {
  if (holding_ != this) return;
  holding_ = nullptr;
  qInstallMessageHandler(previous_);
  parked_.GiveBack(replay);
  if (replay) {
    // Under their own categories, so that they read as Qt would have printed them.
    for (const Message& message : messages_) {
      const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
      qt_message_output(message.type, context, message.text);
    }
  }
}

}  // namespace solver::runtime
