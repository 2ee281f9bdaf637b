#include "core/window/window_actions.h"

#include <optional>
#include <string>

#include "core/classroom/worksheet.h"
#include "core/solver/numbers.h"
#include "core/text/answer_text.h"
#include "core/text/messages.h"
#include "core/text/paste_refusals.h"
#include "core/text/system_reader.h"
#include "core/text/system_writer.h"
#include "core/text/wording.h"
#include "core/text/working_text.h"

namespace solver {

WindowActions::WindowActions(FormServices& services, SolverWindow& window, std::uint32_t seed)
    : services_(services), window_(window), seeds_(seed), exercises_(seeds_()) {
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
  const int n = window_.layout().n;
  const std::optional<std::string> clipboard = services_.ClipboardText();
  if (!clipboard) {
    services_.ShowMessage(refusals::NoAnswer(), messages::kPasteTitle);
    return;
  }
  const PastedSystem pasted = ReadSystem(*clipboard, n);
  if (!pasted.Accepted()) {
    services_.ShowMessage(pasted.refusal, messages::kPasteTitle);
    return;
  }
  for (int row = 1; row <= n; ++row) {
    for (int column = 1; column <= n + 1; ++column) {
      window_.ReplaceEntry(
          row, column, pasted.entries[static_cast<std::size_t>((row - 1) * (n + 1) + column - 1)]);
    }
  }
}

void WindowActions::CopySystem() {
  std::string text = SystemText(window_.store());
  // The answer stands apart from the equations, as on a worksheet.
  if (const SolveOutcome* answer = window_.answer()) {
    text += '\n';
    const auto& exact = window_.last_solve()->exact;
    text += AnswerText(*answer, exact ? &*exact : nullptr);
  }
  services_.SetClipboardText(text);
}

void WindowActions::ToggleExact() { window_.ShowExact(!window_.exact_shown()); }

void WindowActions::ShowWorking() {
  const auto& last = window_.last_solve();
  services_.ShowText(
      messages::kWorkingTitle,
      last ? WorkingText(last->store, &last->trace, last->exact ? &*last->exact : nullptr)
           : WorkingText(window_.store(), nullptr, nullptr));
}

void WindowActions::NewExercise() {
  window_.ReplaceEntries(EntryTextsOf(exercises_.Next(window_.layout().n, exercise_kind_)));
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
                             .choice = worksheet_};
  for (ExerciseKind kind : kExerciseKinds) question.kinds.push_back(KindCaption(kind));
  const std::optional<WorksheetChoice> choice = services_.AskForWorksheet(question);
  if (!choice) return;
  worksheet_ = *choice;
  const WorksheetRequest request{.n = window_.layout().n,
                                 .count = choice->count,
                                 .kind = kExerciseKinds.at(choice->kind),
                                 .seed = static_cast<std::uint32_t>(seeds_()),
                                 .title = choice->title};
  const std::optional<std::string> error =
      services_.WriteWorksheet(Worksheet(request), choice->path);
  // The whole path: a quotation cut short would not say where the sheet went.
  const std::string file = "„" + choice->path + "“";
  services_.ShowMessage(
      error ? Fill(messages::kWorksheetNotSaved, file) + ": " + *error
            : Fill(Fill(messages::kWorksheetSaved, std::to_string(request.seed)), file),
      messages::kWorksheetMessageTitle);
}

}  // namespace solver
