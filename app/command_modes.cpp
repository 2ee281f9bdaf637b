#include "app/command_modes.h"

#include <cstdio>
#include <optional>
#include <string>

#include "core/classroom/exercise_generator.h"
#include "core/classroom/worksheet.h"
#include "core/text/quoting.h"
#include "core/text/read/file_text.h"
#include "core/text/read/system_reader.h"
#include "core/text/text_limits.h"
#include "core/text/write/command_solve.h"
#include "runtime/file_bytes.h"
#include "runtime/worksheet_pdf.h"

namespace solver {
namespace {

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

// A file named after --solve, read and refused as the window's Open reads and refuses it.
CommandAnswer SolveFile(const std::string& path, const ProgramInfo& program, SolveMode mode) {
  const runtime::FileBytes file = runtime::ReadFileBytes(path, kMaxReadBytes);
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
int WriteWorksheet(const CommandLine& command, const ProgramInfo& program) {
  WorksheetRequest request = command.worksheet;
  request.n = program.n;
  if (!command.seed_given) request.seed = FreshSeed();
  const FileProblem problem =
      runtime::WriteWorksheetPdfWithoutDisplay(Worksheet(request), command.output, program.name);
  if (problem == FileProblem::kNone) return 0;
  Put(stderr, TerminalText(WorksheetProblemText(command.output, problem)) + "\n");
  return 1;
}

}  // namespace

std::optional<int> RunWithoutWindow(const CommandLine& command, const ProgramInfo& program) {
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
        answer = SolveEquations(command.equations, program.n, mode);
      } else if (command.entries.empty()) {
        const std::optional<std::string> input = StandardInput();
        if (!input) {
          Put(stderr, InputUnreadableText(program));
          return 1;
        }
        answer = SolveText(*input, program.n, mode);
      } else {
        answer = SolveEntries(command.entries, program.n, mode);
      }
      Put(stderr, answer.err);
      // An answer that could not be written is no answer.
      return Written(answer.out, answer.exit_code, OutputLostText(program, true));
    }
    case CommandLine::Action::kWorksheet:
      return WriteWorksheet(command, program);
    case CommandLine::Action::kOpenWindow:
      break;
  }
  return std::nullopt;
}

}  // namespace solver
