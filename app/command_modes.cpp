#include "app/command_modes.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/picture_command.h"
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

// The answer, or the working where --working asks for it, of what a command line gives.
struct CommandAnswerer {
  const CommandLine& command;
  int n;

  CommandAnswer OfEntries(const std::vector<std::string>& entries) const {
    if (command.working) return WorkingOfEntries(entries, n, *command.working);
    return SolveEntries(entries, n, Mode());
  }
  CommandAnswer OfText(std::string_view text,
                       const TextSource& source = TextSource::StandardInput()) const {
    if (command.working) return WorkingOfText(text, n, *command.working, source);
    return SolveText(text, n, Mode(), source);
  }
  SolveMode Mode() const { return command.exact ? SolveMode::kExact : SolveMode::kComputed; }
};

// A file named after --solve, read and refused as the window's Open reads and refuses it.
CommandAnswer SolveFile(const std::string& path, const ProgramInfo& program,
                        const CommandAnswerer& answerer) {
  const runtime::FileBytes file =
      runtime::ReadFileBytes(path, kMaxReadBytes, runtime::FileKinds::kAny);
  // Said on a terminal: without the isolates of the quotes (TerminalText), and, as the window
  // says it, without the program's name, as a refusal of the file's text is.
  if (file.problem != FileProblem::kNone) {
    return {1, "", TerminalText(OpenProblemText(path, file.problem)) + "\n"};
  }
  bool read_as_windows1251 = false;
  const PastedSystem read = ReadSystemFile(file.bytes, path, program.n,
                                           TextSource::Reader::kCommandLine, &read_as_windows1251);
  if (!read.Accepted()) return {1, "", TerminalText(read.refusal_text) + "\n"};
  CommandAnswer answer = answerer.OfEntries(read.entries);
  if (read_as_windows1251) {
    answer.err = TerminalText(ReadAsWindows1251Text(path)) + "\n" + answer.err;
  }
  return answer;
}

// A worksheet from the command line, with no window and no display: exit 0 once the file is in
// place, else 1, said on standard error as the window's box says it.
int WriteWorksheet(const CommandLine& command, const ProgramInfo& program) {
  WorksheetRequest request = command.worksheet;
  request.n = program.n;
  if (!command.seed_given) request.seed = FreshSheetNumber();
  const runtime::WorksheetFilesProblem failed = runtime::WriteWorksheetFilesWithoutDisplay(
      WorksheetVersions(request), command.output, command.key, program.name);
  if (failed.problem == FileProblem::kNone) return 0;
  Put(stderr, TerminalText(WorksheetProblemText(failed.path, failed.problem)) + "\n");
  return 1;
}

}  // namespace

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

std::optional<int> RunWithoutWindow(const CommandLine& command, const ProgramInfo& program) {
  switch (command.action) {
    case CommandLine::Action::kPrint:
      if (command.text_is_error) {
        Put(stderr, command.text);
        return command.exit_code;
      }
      return Written(command.text, command.exit_code, OutputLostText(program, false));
    case CommandLine::Action::kSolve: {
      const CommandAnswerer answerer{command, program.n};
      CommandAnswer answer;
      if (!command.file.empty() && command.file != "-") {
        answer = SolveFile(command.file, program, answerer);
      } else if (!command.equations.empty()) {
        answer = answerer.OfText(EquationLines(command.equations), TextSource::Arguments());
      } else if (command.entries.empty()) {
        const std::optional<std::string> input = StandardInput();
        if (!input) {
          Put(stderr, InputUnreadableText(program));
          return 1;
        }
        // Standard input from a file of an older Windows editor, as Open reads one.
        const std::optional<std::string> legacy = Windows1251SystemText(*input, program.n);
        answer = answerer.OfText(legacy ? *legacy : *input);
        if (legacy) answer.err = InputReadAsWindows1251Text() + "\n" + answer.err;
      } else {
        answer = answerer.OfEntries(command.entries);
      }
      Put(stderr, answer.err);
      // An answer that could not be written is no answer.
      return Written(answer.out, answer.exit_code, OutputLostText(program, true));
    }
    case CommandLine::Action::kWorksheet:
      return WriteWorksheet(command, program);
    case CommandLine::Action::kPicture:
      return WritePictureCommand(command, program);
    case CommandLine::Action::kOpenWindow:
      break;
  }
  return std::nullopt;
}

}  // namespace solver
