#include "core/window/window_actions.h"

#include <optional>
#include <string>

#include "core/classroom/worksheet.h"
#include "core/solver/numbers.h"
#include "core/text/messages.h"
#include "core/text/quoting.h"
#include "core/text/read/file_text.h"
#include "core/text/read/paste_refusals.h"
#include "core/text/read/system_reader.h"
#include "core/text/spoken/spoken.h"
#include "core/text/wording.h"
#include "core/text/working/working_text.h"
#include "core/text/write/answer_text.h"
#include "core/text/write/system_writer.h"

namespace solver {

WindowActions::WindowActions(WindowServices& services, DesktopServices& desktop,
                             DocumentServices& documents, SolverWindow& window, std::uint32_t seed)
    : services_(services),
      desktop_(desktop),
      documents_(documents),
      window_(window),
      seeds_(seed),
      exercises_(seeds_()) {
  worksheet_.count = kDefaultWorksheetSystems;
  worksheet_.title = messages::kWorksheetDefaultTitle;
  worksheet_.path = messages::kWorksheetDefaultFile;
}

void WindowActions::EditCoefficient(int row, int column) {
  const WindowLayout& layout = window_.layout();
  const CoefficientEntry& entry = window_.store().EntryAt(row, column);
  // The index labels name the entry, as while the entry run asks for it.
  services_.SetCaption(layout.row_index_label, IntegerToText(row));
  services_.SetCaption(layout.column_index_label, IntegerToText(column));
  const std::optional<std::string> text =
      services_.PromptToEdit(std::string(messages::kEditPrompt) + EntryName(row, column),
                             messages::kEditTitle, entry.Text());
  services_.SetCaption(layout.row_index_label, "");
  services_.SetCaption(layout.column_index_label, "");
  // The user is editing: Cancel, or OK on the same text, leaves the system as it was.
  if (!text || (entry.IsSet() && entry.Text() == *text)) return;
  window_.ReplaceEntry(row, column, *text);
}

void WindowActions::PasteSystem() {
  const std::optional<std::string> clipboard = desktop_.ClipboardText();
  if (!clipboard) {
    services_.ShowMessage(refusals::NoAnswer(), messages::kPasteTitle);
    return;
  }
  PasteText(*clipboard);
}

void WindowActions::PasteText(std::string_view text) {
  const int n = window_.layout().n;
  const PastedSystem pasted = ReadSystem(text, n);
  if (!pasted.Accepted()) {
    services_.ShowMessage(pasted.refusal, messages::kPasteTitle);
    return;
  }
  window_.ReplaceEntries(
      CoefficientStore::FromTexts(n, EntryTexts(pasted.entries.begin(), pasted.entries.end())),
      std::string(messages::kPasteChange), spoken::kPasted);
}

// The answer stands apart from the equations, as on a worksheet.
std::string WindowActions::CopiedText() const {
  std::string text = SystemText(window_.store());
  if (const SolveOutcome* answer = window_.answer()) {
    text += '\n';
    const auto& exact = window_.last_solve()->exact;
    text += AnswerText(*answer, exact ? &*exact : nullptr);
  }
  return text;
}

void WindowActions::CopySystem() { desktop_.SetClipboardText(CopiedText()); }

void WindowActions::OpenSystem() {
  const std::optional<std::string> path = desktop_.ChooseFileToOpen(
      messages::kOpenDialogTitle, {messages::kTextFilesFilter, messages::kAllFilesFilter});
  if (path) OpenFile(*path);
}

void WindowActions::OpenFile(const std::string& path) {
  const int n = window_.layout().n;
  const DesktopServices::FileText file = desktop_.ReadFile(path, kMaxReadBytes);
  if (file.problem != FileProblem::kNone) {
    services_.ShowMessage(OpenProblemText(path, file.problem), messages::kOpenTitle);
    return;
  }
  const PastedSystem read = ReadSystemFile(file.text, path, n, TextSource::Reader::kWindow);
  if (!read.Accepted()) {
    services_.ShowMessage(read.refusal, messages::kOpenTitle);
    return;
  }
  window_.ReplaceEntries(
      CoefficientStore::FromTexts(n, EntryTexts(read.entries.begin(), read.entries.end())),
      std::string(messages::kOpenChange), spoken::kOpened);
  file_ = path;
}

void WindowActions::SaveSystem() {
  const std::optional<std::string> path = desktop_.ChooseFileToSave(
      messages::kSaveDialogTitle, {messages::kTextFilesFilter, messages::kAllFilesFilter},
      file_.empty() ? messages::kSuggestedSystemFile : std::string_view(file_));
  if (!path) return;
  const FileProblem problem = desktop_.WriteFile(*path, CopiedText());
  if (problem != FileProblem::kNone) {
    services_.ShowMessage(SaveProblemText(*path, problem), messages::kSaveTitle);
    return;
  }
  file_ = *path;
}

void WindowActions::Undo() { window_.Undo(); }

void WindowActions::Redo() { window_.Redo(); }

void WindowActions::ToggleExact() { window_.ShowExact(!window_.exact_shown()); }

void WindowActions::ShowWorking() {
  const auto& last = window_.last_solve();
  const std::string text =
      last ? WorkingText(last->store, &last->trace, last->exact ? &*last->exact : nullptr)
           : WorkingText(window_.store(), nullptr, nullptr);
  documents_.ShowText(messages::kWorkingTitle, text,
                      {{messages::kPdfButton, [this, &text] { SaveWorkingPdf(text); }}});
}

// The PDF goes where the file dialog says; it is the working's, not the system's file, so the
// next save of the system is not pointed at it.
void WindowActions::SaveWorkingPdf(const std::string& text) {
  const std::optional<std::string> path = desktop_.ChooseFileToSave(
      messages::kPdfDialogTitle, {messages::kPdfFilesFilter, messages::kAllFilesFilter},
      messages::kSuggestedPdfFile);
  if (!path) return;
  const FileProblem problem = documents_.WritePdf(*path, messages::kWorkingTitle, text);
  if (problem != FileProblem::kNone) {
    services_.ShowMessage(SaveProblemText(*path, problem), messages::kSaveTitle);
  }
}

void WindowActions::NewExercise() {
  const int n = window_.layout().n;
  const std::vector<std::string> texts = EntryTextsOf(exercises_.Next(n, exercise_kind_));
  window_.ReplaceEntries(CoefficientStore::FromTexts(n, EntryTexts(texts.begin(), texts.end())),
                         std::string(messages::kNewExerciseChange), spoken::kNewExercise);
}

void WindowActions::ChooseExerciseKind(ExerciseKind kind) {
  exercise_kind_ = kind;
  NewExercise();
}

void WindowActions::MakeWorksheet() {
  WorksheetQuestion question{.title = std::string(messages::kWorksheetTitle),
                             .count_label = std::string(messages::kWorksheetCountLabel),
                             .max_count = kMaxWorksheetSystems,
                             .kind_label = std::string(messages::kWorksheetKindLabel),
                             .kinds = {},
                             .heading_label = std::string(messages::kWorksheetHeadingLabel),
                             .file_label = std::string(messages::kWorksheetFileLabel),
                             .browse = std::string(messages::kWorksheetBrowse),
                             .file_filters = {std::string(messages::kPdfFilesFilter),
                                              std::string(messages::kAllFilesFilter)},
                             .choice = worksheet_};
  for (ExerciseKind kind : kExerciseKinds) question.kinds.push_back(KindCaption(kind));
  const std::optional<WorksheetChoice> choice = documents_.AskForWorksheet(question);
  if (!choice) return;
  worksheet_ = *choice;
  const WorksheetRequest request{.n = window_.layout().n,
                                 .count = choice->count,
                                 .kind = kExerciseKinds.at(choice->kind),
                                 .seed = static_cast<std::uint32_t>(seeds_()),
                                 .title = choice->title};
  const FileProblem problem = documents_.WriteWorksheet(Worksheet(request), choice->path);
  // The whole path: a quotation cut short would not say where the sheet went.
  services_.ShowMessage(problem != FileProblem::kNone
                            ? WorksheetProblemText(choice->path, problem)
                            : Fill(Fill(messages::kWorksheetSaved, std::to_string(request.seed)),
                                   QuotedPath(choice->path)),
                        messages::kWorksheetMessageTitle);
}

}  // namespace solver
