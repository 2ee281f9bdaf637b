#include "core/window/window_actions.h"

#include <optional>
#include <string>

#include "core/classroom/sheet_texts.h"
#include "core/classroom/worksheet.h"
#include "core/picture/system_picture.h"
#include "core/solver/numbers.h"
#include "core/text/messages.h"
#include "core/text/quoting.h"
#include "core/text/read/file_text.h"
#include "core/text/read/refusal_text.h"
#include "core/text/read/system_reader.h"
#include "core/text/spoken/spoken.h"
#include "core/text/wording.h"
#include "core/text/working/method_wording.h"
#include "core/text/working/method_working.h"
#include "core/text/write/answer_text.h"
#include "core/text/write/system_writer.h"
#include "core/window/system_editor.h"
#include "core/window/working_view.h"
#include "core/window/worksheet_choices.h"

namespace solver {
namespace {

// std::mt19937 draws 32 bits, in a type that may be wider: a seed keeps every one of them.
std::uint32_t NextSeed(std::mt19937& seeds) { return static_cast<std::uint32_t>(seeds()); }

}  // namespace

WindowActions::WindowActions(WindowServices& services, DesktopServices& desktop,
                             DocumentServices& documents, SolverWindow& window, std::uint32_t seed)
    : services_(services),
      desktop_(desktop),
      documents_(documents),
      window_(window),
      seeds_(seed),
      exercises_(NextSeed(seeds_)) {
  worksheet_ = FirstWorksheetChoice();
}

void WindowActions::EditCoefficient(int row, int column) {
  const WindowLayout& layout = window_.layout();
  const CoefficientEntry& entry = window_.store().EntryAt(row, column);
  // The index labels name the entry, as while the entry run asks for it.
  services_.SetCaption(layout.row_index_label, IntegerToText(row));
  services_.SetCaption(layout.column_index_label, IntegerToText(column));
  const std::optional<std::string> text =
      services_.PromptToEdit(Format(messages::kEditPrompt, {{"entry", EntryName(row, column)}}),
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
    services_.ShowMessage(pasted.refusal_text, messages::kPasteTitle);
    return;
  }
  window_.ReplaceEntries(
      CoefficientStore::FromTexts(n, EntryTexts(pasted.entries.begin(), pasted.entries.end())),
      std::string(messages::kPasteChange), spoken::kPasted);
}

void WindowActions::EditSystem() {
  SystemEditor editor(window_.store());
  if (!documents_.EditSystem(editor) || !editor.CanAccept()) return;
  CoefficientStore entries = editor.Entries();
  if (entries == window_.store()) return;
  window_.ReplaceEntries(entries, std::string(messages::kEditSystemChange), spoken::kEdited);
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
  bool read_as_windows1251 = false;
  const PastedSystem read =
      ReadSystemFile(file.text, path, n, TextSource::Reader::kWindow, &read_as_windows1251);
  if (!read.Accepted()) {
    services_.ShowMessage(read.refusal_text, messages::kOpenTitle);
    return;
  }
  window_.ReplaceEntries(
      CoefficientStore::FromTexts(n, EntryTexts(read.entries.begin(), read.entries.end())),
      std::string(messages::kOpenChange), spoken::kOpened);
  file_ = path;
  // Said with the first such file; a user who opens a folder of them need not hear it each time.
  if (read_as_windows1251 && !windows1251_said_) {
    windows1251_said_ = true;
    services_.ShowMessage(ReadAsWindows1251Text(path), messages::kOpenTitle);
  }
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
  // The entries changed since that solve: a student must not take it for the system on screen.
  // The first line says so, in the paragraph of the title, which every step shows.
  const bool earlier = last && last->store != window_.store();
  const auto working = [this, &last, earlier](WorkingMethod method) {
    const std::string text = last ? MethodWorkingText(method, last->store, &last->trace,
                                                      last->exact ? &*last->exact : nullptr)
                                  : MethodWorkingText(method, window_.store(), nullptr, nullptr);
    return earlier ? std::string(messages::kWorkingOfEarlierSystem) + "\n" + text : text;
  };
  WorkingView view(working_method_, working);
  DocumentServices::TextPages pages;
  pages.list_label = method_wording::kMethodListLabel;
  for (WorkingMethod method : kWorkingMethods) pages.choices.push_back(MethodCaption(method));
  pages.chosen = static_cast<std::size_t>(working_method_);
  // The method chosen is kept for the next time the window opens, until the program ends.
  pages.choose = [this, &view](std::size_t choice) {
    const std::string sentence = view.Choose(kWorkingMethods.at(choice));
    working_method_ = view.method();
    return sentence;
  };
  pages.next_caption = method_wording::kNextStepButton;
  pages.next = [&view] { return view.NextStep(); };
  pages.all_caption = method_wording::kShowAllButton;
  pages.all = [&view] { return view.ShowAll(); };
  pages.text = [&view] { return view.Text(); };
  const CoefficientStore& entries = last ? last->store : window_.store();
  const auto save = [this, &view, &entries] { SaveWorkingPdf(view.WholeText(), entries); };
  documents_.ShowTextPages(messages::kWorkingTitle, pages, {{messages::kPdfButton, save}});
}

// The PDF goes where the file dialog says; it is the working's, not the system's file, so the
// next save of the system is not pointed at it.
void WindowActions::SaveWorkingPdf(const std::string& text, const CoefficientStore& entries) {
  const std::optional<std::string> path = desktop_.ChooseFileToSave(
      messages::kPdfDialogTitle, {messages::kPdfFilesFilter, messages::kAllFilesFilter},
      messages::kSuggestedPdfFile);
  if (!path) return;
  // The picture of the system the working speaks of, after it.
  const FileProblem problem = documents_.WriteWorkingPdf(*path, messages::kWorkingTitle, text,
                                                         picture::PictureOrWhyNot(entries));
  if (problem != FileProblem::kNone) {
    services_.ShowMessage(SaveProblemText(*path, problem), messages::kSaveTitle);
  }
}

void WindowActions::NewExercise() {
  const int n = window_.layout().n;
  ExerciseKind kind = exercise_kind_;
  if (mixed_exercises_) {
    // Of ten, as a mixed sheet of ten has them: one with no solution, one with infinitely many,
    // two with fractions, six whole.
    const int draw = exercises_.Draw(1, 10);
    kind = draw == 1   ? ExerciseKind::kNone
           : draw == 2 ? ExerciseKind::kInfinite
           : draw <= 4 ? ExerciseKind::kFractions
                       : ExerciseKind::kIntegers;
  }
  const std::vector<std::string> texts = EntryTextsOf(exercises_.Next(n, kind, exercise_level_));
  window_.ReplaceEntries(CoefficientStore::FromTexts(n, EntryTexts(texts.begin(), texts.end())),
                         std::string(messages::kNewExerciseChange), spoken::kNewExercise);
}

void WindowActions::ChooseExerciseKind(ExerciseKind kind) {
  exercise_kind_ = kind;
  mixed_exercises_ = false;
  NewExercise();
}

void WindowActions::ChooseMixedExercises() {
  mixed_exercises_ = true;
  NewExercise();
}

void WindowActions::ChooseExerciseLevel(ExerciseLevel level) {
  exercise_level_ = level;
  NewExercise();
}

void WindowActions::MakeWorksheet() {
  // A new sheet's number, short enough to say in class.
  const auto new_number = static_cast<std::uint32_t>(
      ExerciseGenerator(NextSeed(seeds_)).Draw(1, static_cast<int>(kLargestFreshSheetNumber)));
  const std::optional<WorksheetChoice> choice =
      documents_.AskForWorksheet(WorksheetQuestionFor(worksheet_, new_number));
  if (!choice) return;
  worksheet_ = *choice;
  const WorksheetRequest request = WorksheetRequestFor(*choice, window_.layout().n, new_number);
  const FileProblem problem = documents_.WriteWorksheet(WorksheetVersions(request), choice->path);
  // The whole path: a quotation cut short would not say where the sheet went.
  if (problem != FileProblem::kNone) {
    services_.ShowMessage(WorksheetProblemText(choice->path, problem),
                          messages::kWorksheetMessageTitle);
    return;
  }
  documents_.ShowWrittenFile(
      Format(messages::kWorksheetSaved,
             {{"sheet", std::to_string(request.seed)}, {"path", QuotedPath(choice->path)}}),
      messages::kWorksheetMessageTitle, sheet_texts::kOpenFile, choice->path);
}

}  // namespace solver
