#pragma once

#include <QPointer>
#include <QRect>
#include <string>
#include <utility>
#include <vector>

#include "core/window/accessibility_services.h"
#include "core/window/desktop_services.h"
#include "core/window/document_services.h"
#include "core/window/window_services.h"
#include "runtime/announcer.h"
#include "runtime/form_builder.h"

namespace solver::runtime {

// The services a program's operations use, on a built window, in each of their roles: the
// window's own (captions, the modal prompts and message box, unloading, the failure report),
// accessibility, the desktop's and the documents'.
class QtFormServices final : public WindowServices,
                             public AccessibilityServices,
                             public DesktopServices,
                             public DocumentServices {
 public:
  explicit QtFormServices(BuiltForm& form) : form_(form) {}

  // A label the window does not have refuses the call (a Failure of kind kRefusedCall).
  void SetCaption(std::string_view label, std::string_view text) override;
  void SetFaded(std::string_view label, bool faded) override;
  void ShowNote(std::string_view text) override;
  void SetDescription(std::string_view label, std::string_view text) override;
  void SetSpokenRole(std::string_view label, std::string_view role) override;
  // Through the window's Announcer, made at the first sentence.
  void Announce(std::string_view sentence) override;
  std::string PromptForText(std::string_view prompt, std::string_view title,
                            std::string_view spoken_role) override;
  void ShowMessage(std::string_view text, std::string_view title) override;
  void UnloadWindow() override;
  void ReportFailure(const Failure& failure) override;

  std::optional<std::string> PromptToEdit(std::string_view prompt, std::string_view title,
                                          std::string_view current) override;
  // On X11 an owner that does not answer within kClipboardPatience is given up on (see
  // ClipboardOwnerAnswers); elsewhere, an empty text that took longer than that to come is Qt's
  // own wait run out.
  std::optional<std::string> ClipboardText() override;
  void SetClipboardText(std::string_view text) override;
  void ShowText(std::string_view title, std::string_view text,
                const std::vector<TextButton>& buttons) override;
  void ShowTextPages(std::string_view title, const TextPages& pages,
                     const std::vector<TextButton>& buttons) override;

  // The file dialogs open in the folder of the file last chosen, read or written, at first in
  // the current folder.
  std::optional<std::string> ChooseFileToOpen(
      std::string_view title, const std::vector<std::string_view>& filters) override;
  std::optional<std::string> ChooseFileToSave(std::string_view title,
                                              const std::vector<std::string_view>& filters,
                                              std::string_view suggested) override;
  FileText ReadFile(std::string_view path, std::size_t limit) override;
  FileProblem WriteFile(std::string_view path, std::string_view text) override;
  FileProblem WriteWorkingPdf(std::string_view path, std::string_view title, std::string_view text,
                              const picture::SystemPicture& picture) override;
  FileProblem WritePdf(std::string_view path, std::string_view title,
                       std::string_view text) override;
  std::optional<WorksheetChoice> AskForWorksheet(const WorksheetQuestion& question) override;
  FileProblem WriteWorksheet(const std::vector<WorksheetContent>& versions,
                             std::string_view path) override;
  void ShowWrittenFile(std::string_view text, std::string_view title, std::string_view open,
                       std::string_view path) override;

  // The controls the prompts open clear of (see PromptDialog): what the user reads while typing.
  void KeepPromptsClearOf(std::vector<std::string> controls) { keep_clear_ = std::move(controls); }

 private:
  // A dialog stands above the dialog that opened it (the working's window), else the window.
  QWidget* DialogParent() const;
  void Remember(const QString& path);
  // The controls above, as one rectangle in global coordinates; empty where there are none.
  QRect KeepClear() const;

  BuiltForm& form_;
  QPointer<Announcer> announcer_;
  QString folder_;
  std::vector<std::string> keep_clear_;
};

}  // namespace solver::runtime
