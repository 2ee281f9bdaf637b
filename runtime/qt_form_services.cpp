#include "runtime/qt_form_services.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <string>

#include "core/text/failure_report.h"
#include "runtime/clipboard_owner.h"
#include "runtime/dialogs.h"
#include "runtime/qt_text.h"

namespace solver::runtime {
namespace {

// A clipboard's owner answers at once, or has hung: Qt itself gives up after 5 s per request.
constexpr std::chrono::milliseconds kClipboardPatience{2000};

}  // namespace

namespace {

// A label of the window by its name; a name the window does not have refuses the call.
FittedLabel& LabelOf(BuiltForm& form, std::string_view label) {
  const auto found = form.labels.find(label);
  if (found == form.labels.end() || form.Window() == nullptr) {
    throw Failure::RefusedCall(std::string(label));
  }
  return *found->second;
}

}  // namespace

void QtFormServices::SetCaption(std::string_view label, std::string_view text) {
  LabelOf(form_, label).SetCaption(ToQString(text));
}

void QtFormServices::SetDescription(std::string_view label, std::string_view text) {
  LabelOf(form_, label).SetDescription(ToQString(text));
}

QRect QtFormServices::KeepClear() const {
  QRect area;
  for (const std::string& name : keep_clear_) {
    if (const QWidget* control = form_.Control(name)) {
      area |= QRect(control->mapToGlobal(QPoint(0, 0)), control->size());
    }
  }
  return area;
}

std::string QtFormServices::PromptForText(std::string_view prompt, std::string_view title) {
  return ToUtf8(PromptDialog(form_.Window(), ToQString(prompt), ToQString(title),
                             kMaxEntryCharacters, KeepClear()));
}

void QtFormServices::ShowMessage(std::string_view text, std::string_view title) {
  MessageDialog(form_.Window(), QMessageBox::NoIcon, ToQString(title), ToQString(text));
}

void QtFormServices::UnloadWindow() {
  // Closing deletes the window once control is back in the event loop; with no window left the
  // application quits, as it does when the window is closed through its frame. From now on the
  // window counts as gone.
  if (FormWindow* window = form_.Window()) window->close();
  form_.unloaded = true;
}

void QtFormServices::ReportFailure(const Failure& failure) {
  MessageDialog(form_.Window(), QMessageBox::Warning, ToQString(kFailureReportTitle),
                ToQString(FailureReportText(failure)));
}

std::optional<std::string> QtFormServices::PromptToEdit(std::string_view prompt,
                                                        std::string_view title,
                                                        std::string_view current) {
  const std::optional<QString> text =
      EditDialog(form_.Window(), ToQString(prompt), ToQString(title), ToQString(current),
                 kMaxEntryCharacters, KeepClear());
  if (!text) return std::nullopt;
  return ToUtf8(*text);
}

std::optional<std::string> QtFormServices::ClipboardText() {
  if (!ClipboardOwnerAnswers(kClipboardPatience)) return std::nullopt;
  QElapsedTimer waited;
  waited.start();
  const QString text = QGuiApplication::clipboard()->text(QClipboard::Clipboard);
  if (text.isEmpty() && waited.elapsed() >= kClipboardPatience.count()) return std::nullopt;
  return ToUtf8(text);
}

void QtFormServices::SetClipboardText(std::string_view text) {
  QGuiApplication::clipboard()->setText(ToQString(text), QClipboard::Clipboard);
}

void QtFormServices::ShowText(std::string_view title, std::string_view text) {
  TextDialog(form_.Window(), ToQString(title), ToQString(text));
}

}  // namespace solver::runtime
