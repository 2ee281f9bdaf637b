#include "app/solver_program.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "core/command_solve.h"
#include "core/system_reader.h"
#include "runtime/application.h"

namespace solver {
namespace {

// The captions of the context menu, in the manner of the buttons'; "&" marks the letter that
// chooses an item while the menu is open.
constexpr const char* kEditMenu = "&промени коефициент";
constexpr const char* kPasteItem = "&постави система";
constexpr const char* kCopyItem = "&копирай системата и решението";
constexpr const char* kWorkingItem = "покажи &изчисленията";
constexpr const char* kWorkingKeys = "Ctrl+D";

// The entries given after --solve, one per line, or, with none, standard input up to one byte
// beyond what a paste may hold (so that a longer text is refused as too long).
std::string SystemFromCommandLine(const std::vector<std::string>& entries) {
  std::string text;
  if (!entries.empty()) {
    for (const std::string& entry : entries) text += entry + "\n";
    return text;
  }
  char buffer[4096];
  while (text.size() <= kMaxPastedBytes) {
    const std::size_t read = std::fread(buffer, 1, sizeof buffer, stdin);
    if (read == 0) break;
    text.append(buffer, read);
  }
  return text;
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
      MenuItem{kEditMenu, std::move(entries)},
      MenuItem{kPasteItem, [this] { actions_.PasteSystem(); }, StandardShortcut::kPaste},
      MenuItem{kCopyItem, [this] { actions_.CopySystem(); }, StandardShortcut::kCopy},
      MenuItem{kWorkingItem, [this] { actions_.ShowWorking(); }, StandardShortcut::kNone,
               kWorkingKeys},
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
      (command.text_is_error ? std::cerr : std::cout) << command.text;
      return command.exit_code;
    case CommandLine::Action::kSolve: {
      const CommandAnswer answer = SolveText(SystemFromCommandLine(command.entries), layout.n);
      std::cout << answer.out;
      std::cerr << answer.err;
      return answer.exit_code;
    }
    case CommandLine::Action::kOpenWindow:
      break;
  }
  runtime::Application application(program.name, command.display);
  SolverProgram window(form, layout);
  window.runtime().Show();
  return application.Exec();
}

}  // namespace solver
