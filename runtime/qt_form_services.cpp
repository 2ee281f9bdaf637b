#include "runtime/qt_form_services.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QStringList>
#include <string>
#include <utility>

#include "core/text/write/failure_report.h"
#include "runtime/clipboard_owner.h"
#include "runtime/dialogs.h"
#include "runtime/file_bytes.h"
#include "runtime/pdf_pages.h"
#include "runtime/picture_files.h"
#include "runtime/qt_text.h"
#include "runtime/text_files.h"
#include "runtime/text_pages_dialog.h"
#include "runtime/worksheet_dialog.h"
#include "runtime/worksheet_pdf.h"

namespace solver::runtime {
namespace {

// A clipboard's owner answers at once, or has hung: Qt itself gives up after 5 s per request.
constexpr std::chrono::milliseconds kClipboardPatience{2000};

// A label of the window by its name; a name the window does not have refuses the call.
FittedLabel& LabelOf(BuiltForm& form, std::string_view label) {
  const auto found = form.labels.find(label);
  if (found == form.labels.end() || form.Window() == nullptr) {
    throw Failure::RefusedCall(std::string(label));
  }
  return *found->second;
}

QStringList Filters(const std::vector<std::string_view>& filters) {
  QStringList list;
  for (std::string_view filter : filters) list << ToQString(filter);
  return list;
}

}  // namespace

void QtFormServices::SetCaption(std::string_view label, std::string_view text) {
  LabelOf(form_, label).SetCaption(ToQString(text));
}

void QtFormServices::SetFaded(std::string_view label, bool faded) {
  LabelOf(form_, label).SetFaded(faded);
}

void QtFormServices::ShowNote(std::string_view text) {
  if (form_.note == nullptr || form_.Window() == nullptr) return;
  form_.note->setText(ToQString(text));
  form_.note->setVisible(!text.empty());
}

void QtFormServices::SetDescription(std::string_view label, std::string_view text) {
  LabelOf(form_, label).SetDescription(ToQString(text));
}

void QtFormServices::SetSpokenRole(std::string_view label, std::string_view role) {
  LabelOf(form_, label).SetSpokenRole(ToQString(role));
}

void QtFormServices::Announce(std::string_view sentence) {
  QWidget* window = form_.Window();
  if (window == nullptr) return;
  if (announcer_ == nullptr) announcer_ = new Announcer(window);
  announcer_->Say(ToQString(sentence));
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

std::string QtFormServices::PromptForText(std::string_view prompt, std::string_view title,
                                          std::string_view spoken_role) {
  return ToUtf8(PromptDialog(form_.Window(), ToQString(prompt), ToQString(title),
                             kMaxEntryCharacters, KeepClear(), ToQString(spoken_role)));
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

void QtFormServices::ShowText(std::string_view title, std::string_view text,
                              const std::vector<TextButton>& buttons) {
  std::vector<DialogButton> dialog_buttons;
  for (const TextButton& button : buttons) {
    // Run as a click is: a Failure is reported here and goes no further into the event loop.
    dialog_buttons.emplace_back(ToQString(button.caption),
                                [this, press = button.press] { RunHandler(*this, press); });
  }
  TextDialog(DialogParent(), ToQString(title), ToQString(text), dialog_buttons);
}

void QtFormServices::ShowTextPages(std::string_view title, const TextPages& pages,
                                   const std::vector<TextButton>& buttons) {
  std::vector<DialogButton> dialog_buttons;
  for (const TextButton& button : buttons) {
    dialog_buttons.emplace_back(ToQString(button.caption),
                                [this, press = button.press] { RunHandler(*this, press); });
  }
  // Each change runs as a click does; what it says is said only where it ran to its end.
  const auto said = [this](const std::function<std::string()>& change) {
    std::string sentence;
    RunHandler(*this, [&] { sentence = change(); });
    return ToQString(sentence);
  };
  TextPagesContent content;
  content.list_label = ToQString(pages.list_label);
  for (std::string_view choice : pages.choices) content.choices.append(ToQString(choice));
  content.chosen = static_cast<int>(pages.chosen);
  content.choose = [&](int choice) {
    return said([&] { return pages.choose(static_cast<std::size_t>(choice)); });
  };
  content.next_caption = ToQString(pages.next_caption);
  content.next = [&] { return said(pages.next); };
  content.all_caption = ToQString(pages.all_caption);
  content.all = [&] { return said(pages.all); };
  content.text = [&] { return ToQString(pages.text()); };
  TextPagesDialog(DialogParent(), ToQString(title), content, dialog_buttons);
}

QWidget* QtFormServices::DialogParent() const {
  QWidget* modal = QApplication::activeModalWidget();
  return modal != nullptr ? modal : form_.Window();
}

void QtFormServices::Remember(const QString& path) { folder_ = QFileInfo(path).absolutePath(); }

std::optional<std::string> QtFormServices::ChooseFileToOpen(
    std::string_view title, const std::vector<std::string_view>& filters) {
  const QString path = OpenFileDialog(DialogParent(), ToQString(title), Filters(filters), folder_);
  if (path.isEmpty()) return std::nullopt;
  Remember(path);
  return ToUtf8(path);
}

std::optional<std::string> QtFormServices::ChooseFileToSave(
    std::string_view title, const std::vector<std::string_view>& filters,
    std::string_view suggested) {
  // A bare name is suggested in the folder of the last file; a path where it is.
  const QString name = ToQString(suggested);
  const QString start =
      folder_.isEmpty() || !QFileInfo(name).isRelative() ? name : QDir(folder_).filePath(name);
  const QString path = SaveFileDialog(DialogParent(), ToQString(title), Filters(filters), start);
  if (path.isEmpty()) return std::nullopt;
  Remember(path);
  return ToUtf8(path);
}

DesktopServices::FileText QtFormServices::ReadFile(std::string_view path, std::size_t limit) {
  FileBytes read = ReadFileBytes(std::string(path), limit, FileKinds::kRegularOnly);
  if (read.problem != FileProblem::kNone) return {"", read.problem};
  Remember(ToQString(path));
  return {std::move(read.bytes), FileProblem::kNone};
}

FileProblem QtFormServices::WriteFile(std::string_view path, std::string_view text) {
  const QString name = ToQString(path);
  const FileProblem problem =
      WriteFileAtomically(name, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
  if (problem == FileProblem::kNone) Remember(name);
  return problem;
}

FileProblem QtFormServices::WritePdf(std::string_view path, std::string_view title,
                                     std::string_view text) {
  const QString name = ToQString(path);
  const FileProblem problem = WriteTextPdf(name, ToQString(title), ToQString(text));
  if (problem == FileProblem::kNone) Remember(name);
  return problem;
}

FileProblem QtFormServices::WriteWorkingPdf(std::string_view path, std::string_view title,
                                            std::string_view text,
                                            const picture::SystemPicture& picture) {
  const QString name = ToQString(path);
  const FileProblem problem = WriteWorkingPdfFile(name, ToQString(title), ToQString(text), picture);
  if (problem == FileProblem::kNone) Remember(name);
  return problem;
}

std::optional<WorksheetChoice> QtFormServices::AskForWorksheet(const WorksheetQuestion& question) {
  return WorksheetDialog(form_.Window(), question);
}

FileProblem QtFormServices::WriteWorksheet(const std::vector<WorksheetContent>& versions,
                                           std::string_view path) {
  return WriteWorksheetPdf(versions, path);
}

void QtFormServices::ShowWrittenFile(std::string_view text, std::string_view title,
                                     std::string_view open, std::string_view path) {
  WrittenFileDialog(form_.Window(), ToQString(title), ToQString(text), ToQString(open),
                    ToQString(path));
}

}  // namespace solver::runtime
