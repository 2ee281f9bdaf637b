#include "app/solver_program.h"

#include <cstdio>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "core/classroom/exercise_kind.h"
#include "core/classroom/worksheet.h"
#include "core/text/messages.h"
#include "core/text/quoting.h"
#include "core/text/read/file_text.h"
#include "core/text/read/system_reader.h"
#include "core/text/write/command_solve.h"
#include "runtime/application.h"
#include "runtime/text_files.h"
#include "runtime/worksheet_pdf.h"

namespace solver {
namespace {

constexpr const char* kWorkingKeys = "Ctrl+D";
// E for "exact", as no desktop binds it in a window without text fields.
constexpr const char* kExactKeys = "Ctrl+E";
// L for "лист"; no desktop binds it in such a window either.
constexpr const char* kWorksheetKeys = "Ctrl+L";
// The files a drop opens; any other dropped file is refused before it lands.
constexpr const char* kDroppedFileSuffix = ".txt";

// Standard input up to kMaxReadBytes, so that a longer text is refused as too long; none when it
// cannot be read (a directory, a closed descriptor), which is no empty text.
std::optional<std::string> StandardInput() {
  std::string text;
  char buffer[4096];
  while (text.size() < kMaxReadBytes) {
    const std::size_t read = std::fread(buffer, 1, sizeof buffer, stdin);
    if (read == 0) break;
    text.append(buffer, read);
  }
  if (std::ferror(stdin)) return std::nullopt;
  return text;
}

// Whether the text has all gone out to the stream. Stdio rather than iostreams: those would be set
// up at every start, also of a window that never writes.
bool Put(std::FILE* stream, const std::string& text) {
  return std::fwrite(text.data(), 1, text.size(), stream) == text.size() &&
         std::fflush(stream) == 0;
}

// The exit code once the text has gone out on standard output; else 1, said on standard error.
int Written(const std::string& text, int exit_code, const std::string& lost) {
  if (Put(stdout, text)) return exit_code;
  Put(stderr, lost);
  return 1;
}

// The frame that holds the coefficient labels.
std::string CoefficientFrame(const form::FormDescription& form, const WindowLayout& layout) {
  for (const form::ControlDescription& control : form.controls) {
    if (control.name == layout.coefficient_labels[0][0]) return control.container;
  }
  return {};
}

// A file named after --solve, read and refused as the window's Open reads and refuses it.
CommandAnswer SolveFile(const std::string& path, const ProgramInfo& program, SolveMode mode) {
  const runtime::FileBytes file =
      runtime::ReadFileBytes(path, kMaxReadBytes, runtime::FileKinds::kAny);
  // Said on a terminal: without the isolates of the quotes (TerminalText), and, as the window
  // says it, without the program's name, as a refusal of the file's text is.
  if (file.problem != FileProblem::kNone) {
    return {1, "", TerminalText(OpenProblemText(path, file.problem)) + "\n"};
  }
  const PastedSystem read =
      ReadSystemFile(file.bytes, path, program.n, TextSource::Reader::kCommandLine);
  if (!read.Accepted()) return {1, "", TerminalText(read.refusal) + "\n"};
  return SolveEntries(read.entries, program.n, mode);
}

// A worksheet from the command line, with no window and no display: exit 0 once the file is in
// place, else 1, said on standard error as the window's box says it.
int WriteWorksheet(const CommandLine& command, const ProgramInfo& program, int n) {
  WorksheetRequest request = command.worksheet;
  request.n = n;
  if (!command.seed_given) request.seed = FreshSeed();
  const FileProblem problem =
      runtime::WriteWorksheetPdfWithoutDisplay(Worksheet(request), command.output, program.name);
  if (problem == FileProblem::kNone) return 0;
  Put(stderr, TerminalText(WorksheetProblemText(command.output, problem)) + "\n");
  return 1;
}

}  // namespace

SolverProgram::SolverProgram(const form::FormDescription& form, const WindowLayout& layout)
    : runtime_(form),
      solver_window_(runtime_.services(), layout),
      actions_(runtime_.services(), solver_window_) {
  runtime_.OnClick(layout.enter_button, [this] { solver_window_.EnterCoefficients(); });
  runtime_.OnClick(layout.solve_button, [this] { solver_window_.SolveSystem(); });
  runtime_.OnClick(layout.clear_button, [this] { solver_window_.ClearDisplay(); });
  runtime_.OnClick(layout.close_button, [this] { solver_window_.CloseWindow(); });
  BindFurtherActions(layout);
  // While a prompt asks for an entry, the coefficients' frame and the index labels (a 2 3 =)
  // say which one: the prompt opens below them.
  runtime_.KeepPromptsClearOf(
      {CoefficientFrame(form, layout), layout.row_index_label, layout.column_index_label});
  runtime_.OnDrop(
      kDroppedFileSuffix, [this](const std::string& path) { actions_.OpenFile(path); },
      [this](const std::string& text) { actions_.PasteText(text); });
}

void SolverProgram::OpenFileOnceShown(std::string path) {
  runtime_.Post([this, path = std::move(path)] { actions_.OpenFile(path); });
}

runtime::MenuItem SolverProgram::HistoryItem(bool undo) {
  const std::string_view verb = undo ? messages::kUndoItem : messages::kRedoItem;
  runtime::MenuItem item(
      std::string(verb), [this, undo] { undo ? actions_.Undo() : actions_.Redo(); },
      undo ? runtime::StandardShortcut::kUndo : runtime::StandardShortcut::kRedo);
  item.state = [this, undo, verb]() -> runtime::MenuState {
    const EntryHistory& history = solver_window_.history();
    const std::optional<std::string_view> change =
        undo ? history.UndoChange() : history.RedoChange();
    if (!change) return {std::string(verb), false};
    return {std::string(verb) + " " + std::string(*change), true};
  };
  return item;
}

// The result labels between decimals and exact values: a check mark while the exact ones show.
runtime::MenuItem SolverProgram::ExactItem() {
  runtime::MenuItem item(
      std::string(messages::kExactItem), [this] { actions_.ToggleExact(); },
      runtime::StandardShortcut::kNone, kExactKeys);
  item.checkable = true;
  return item;
}

// The kind of the new exercises, a choice of one; choosing one also makes an exercise of it.
runtime::MenuItem SolverProgram::ExerciseKindMenu() {
  std::vector<runtime::MenuItem> kinds;
  for (ExerciseKind kind : kExerciseKinds) {
    runtime::MenuItem& item = kinds.emplace_back(
        std::string(KindMenuCaption(kind)), [this, kind] { actions_.ChooseExerciseKind(kind); });
    item.checkable = true;
    item.checked = kind == actions_.exercise_kind();
  }
  runtime::MenuItem menu(std::string(messages::kExerciseKindMenu), std::move(kinds));
  menu.exclusive = true;
  return menu;
}

void SolverProgram::BindFurtherActions(const WindowLayout& layout) {
  using runtime::MenuItem;
  using runtime::StandardShortcut;
  std::vector<MenuItem> entries;
  for (int row = 1; row <= layout.n; ++row) {
    for (int column = 1; column <= layout.n + 1; ++column) {
      auto change = [this, row, column] { actions_.EditCoefficient(row, column); };
      runtime_.OnClick(layout.coefficient_labels[row - 1][column - 1], change);
      entries.emplace_back(EntryName(row, column), change);
    }
  }
  runtime_.SetContextMenu({
      MenuItem{std::string(messages::kEditMenu), std::move(entries)},
      MenuItem{std::string(messages::kPasteItem), [this] { actions_.PasteSystem(); },
               StandardShortcut::kPaste},
      MenuItem{std::string(messages::kCopyItem), [this] { actions_.CopySystem(); },
               StandardShortcut::kCopy},
      MenuItem{std::string(messages::kWorkingItem), [this] { actions_.ShowWorking(); },
               StandardShortcut::kNone, kWorkingKeys},
      ExactItem(),
      MenuItem{std::string(messages::kNewExerciseItem), [this] { actions_.NewExercise(); },
               StandardShortcut::kNew},
      ExerciseKindMenu(),
      MenuItem{std::string(messages::kWorksheetItem), [this] { actions_.MakeWorksheet(); },
               StandardShortcut::kNone, kWorksheetKeys},
      MenuItem{std::string(messages::kOpenItem), [this] { actions_.OpenSystem(); },
               StandardShortcut::kOpen},
      MenuItem{std::string(messages::kSaveItem), [this] { actions_.SaveSystem(); },
               StandardShortcut::kSave},
      HistoryItem(true),
      HistoryItem(false),
  });
}

int RunSolverProgram(int argc, char** argv, const form::FormDescription& form,
                     const WindowLayout& layout) {
  const std::vector<std::string> arguments(argv, argv + argc);
  const ProgramInfo program{
      arguments.empty() ? "solver" : std::filesystem::path(arguments[0]).filename().string(),
      layout.n};
  const CommandLine command = ReadCommandLine(arguments, program);
  switch (command.action) {
    case CommandLine::Action::kPrint:
      if (command.text_is_error) {
        Put(stderr, command.text);
        return command.exit_code;
      }
      return Written(command.text, command.exit_code, OutputLostText(program, false));
    case CommandLine::Action::kSolve: {
      const SolveMode mode = command.exact ? SolveMode::kExact : SolveMode::kComputed;
      CommandAnswer answer;
      if (!command.file.empty() && command.file != "-") {
        answer = SolveFile(command.file, program, mode);
      } else if (!command.equations.empty()) {
        answer = SolveEquations(command.equations, layout.n, mode);
      } else if (command.entries.empty()) {
        const std::optional<std::string> input = StandardInput();
        if (!input) {
          Put(stderr, InputUnreadableText(program));
          return 1;
        }
        answer = SolveText(*input, layout.n, mode);
      } else {
        answer = SolveEntries(command.entries, layout.n, mode);
      }
      Put(stderr, answer.err);
      // An answer that could not be written is no answer.
      return Written(answer.out, answer.exit_code, OutputLostText(program, true));
    }
    case CommandLine::Action::kWorksheet:
      return WriteWorksheet(command, program, layout.n);
    case CommandLine::Action::kOpenWindow:
      break;
  }
  runtime::Application application(program.name, command.display, StartFailureTexts(program));
  SolverProgram window(form, layout);
  window.runtime().Show();
  if (!command.file.empty()) window.OpenFileOnceShown(command.file);
  return application.Exec();
}

}  // namespace solver
