#include "app/solver_program.h"

#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/command_modes.h"
#include "core/classroom/exercise_kind.h"
#include "core/classroom/exercise_level.h"
#include "core/classroom/sheet_texts.h"
#include "core/text/messages.h"
#include "core/text/prompt_hint.h"
#include "core/text/wording.h"
#include "runtime/application.h"

namespace solver {
namespace {

constexpr const char* kWorkingKeys = "Ctrl+D";
// E for "exact", as no desktop binds it in a window without text fields.
constexpr const char* kExactKeys = "Ctrl+E";
// L for "лист"; no desktop binds it in such a window either.
constexpr const char* kWorksheetKeys = "Ctrl+L";
// T for the table of the editor; free in such a window too.
constexpr const char* kEditSystemKeys = "Ctrl+T";
// The files a drop opens; any other dropped file is refused before it lands.
constexpr const char* kDroppedFileSuffix = ".txt";

// The frame that holds the coefficient labels.
std::string CoefficientFrame(const form::FormDescription& form, const WindowLayout& layout) {
  for (const form::ControlDescription& control : form.controls) {
    if (control.name == layout.coefficient_labels[0][0]) return control.container;
  }
  return {};
}

}  // namespace

SolverProgram::SolverProgram(const form::FormDescription& form, const WindowLayout& layout)
    : runtime_(form),
      solver_window_(runtime_.services(), runtime_.accessibility(), layout),
      actions_(runtime_.services(), runtime_.desktop(), runtime_.documents(), solver_window_),
      picture_(runtime_, solver_window_) {
  runtime_.OnClick(layout.enter_button, [this] { solver_window_.EnterCoefficients(); });
  runtime_.OnClick(layout.solve_button, [this] { solver_window_.SolveSystem(); });
  runtime_.OnClick(layout.clear_button, [this] { solver_window_.ClearDisplay(); });
  runtime_.OnClick(layout.close_button, [this] { solver_window_.CloseWindow(); });
  BindFurtherActions(layout);
  runtime_.AfterEachOperation([this] { picture_.Follow(); });
  // While a prompt asks for an entry, the coefficients' frame and the index labels (a 2 3 =)
  // say which one: the prompt opens below them.
  runtime_.KeepPromptsClearOf(
      {CoefficientFrame(form, layout), layout.row_index_label, layout.column_index_label});
  runtime_.HintPromptsWith(&PromptHint);
  // The panel of the coefficients opens the editor of them all, where a click opens one.
  runtime_.OnDoubleClick(CoefficientFrame(form, layout), [this] { actions_.EditSystem(); });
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
    const std::string_view pattern = undo ? messages::kUndoChangeItem : messages::kRedoChangeItem;
    return {Format(pattern, {{"change", *change}}), true};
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

// The kind of the new exercises, a choice of one, every kind mixed the last; beneath them how hard
// they are, a choice of one too. Choosing either also makes an exercise of it.
runtime::MenuItem SolverProgram::ExerciseKindMenu() {
  std::vector<runtime::MenuItem> kinds;
  for (ExerciseKind kind : kExerciseKinds) {
    runtime::MenuItem& item = kinds.emplace_back(
        std::string(KindMenuCaption(kind)), [this, kind] { actions_.ChooseExerciseKind(kind); });
    item.checkable = true;
    item.checked = kind == actions_.exercise_kind() && !actions_.mixed_exercises();
  }
  runtime::MenuItem& mixed = kinds.emplace_back(std::string(sheet_texts::kMixedKindItem),
                                                [this] { actions_.ChooseMixedExercises(); });
  mixed.checkable = true;
  mixed.checked = actions_.mixed_exercises();
  std::vector<runtime::MenuItem> levels;
  for (ExerciseLevel level : kExerciseLevels) {
    runtime::MenuItem& item =
        levels.emplace_back(std::string(LevelMenuCaption(level)),
                            [this, level] { actions_.ChooseExerciseLevel(level); });
    item.checkable = true;
    item.checked = level == actions_.exercise_level();
  }
  runtime::MenuItem& level_menu =
      kinds.emplace_back(std::string(sheet_texts::kLevelMenu), std::move(levels));
  level_menu.exclusive = true;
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
      picture_.Item(),
      MenuItem{std::string(messages::kEditSystemItem), [this] { actions_.EditSystem(); },
               StandardShortcut::kNone, kEditSystemKeys},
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
  if (const std::optional<int> exit_code = RunWithoutWindow(command, program)) return *exit_code;
  runtime::Application application(program.name, command.display, StartFailureTexts(program));
  SolverProgram window(form, layout);
  window.runtime().Show();
  if (!command.file.empty()) window.OpenFileOnceShown(command.file);
  return application.Exec();
}

}  // namespace solver
