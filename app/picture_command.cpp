/*
 * Reads the arguments of --picture and later carries them out, in two separate steps.
 * ReadPictureArguments checks the file's name, the size and the number of arguments without
 * reading any input, and gives back either a picture command or a refusal to print.
 * WritePictureCommand then gets the entries from wherever the command says, draws them and writes
 * the file. Its failures go to standard error and give exit code 1.
 */
#include "app/picture_command.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line_texts.h"
#include "app/command_modes.h"
#include "core/picture/picture_format.h"
#include "core/picture/system_picture.h"
#include "core/solver/coefficient_store.h"
#include "core/text/quoting.h"
#include "core/text/read/file_text.h"
#include "core/text/read/system_reader.h"
#include "core/text/text_limits.h"
#include "core/text/wording.h"
#include "core/text/write/failure_report.h"
#include "runtime/file_bytes.h"
#include "runtime/picture_without_display.h"

namespace solver {
namespace {

namespace texts = command_line_texts;

CommandLine Refused(const ProgramInfo& program, std::string_view what) {
  CommandLine command;
  command.action = CommandLine::Action::kPrint;
  command.text = Format(texts::kRefusal, {{"program", program.name}, {"what", what}});
  command.exit_code = 2;
  command.text_is_error = true;
  return command;
}

std::string Quoted(std::string_view argument) { return TerminalText(QuotedText(argument)); }

// The results of the write are ignored: with standard error gone there is nowhere left to report
// to, and the exit code still tells.
void Say(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fflush(stderr);
}

// The system's entries as --solve reads them, or what refuses them, said on standard error.
std::optional<std::vector<std::string>> GivenEntries(const CommandLine& command,
                                                     const ProgramInfo& program) {
  const int n = program.n;
  PastedSystem read;
  // The reader of the arguments fills at most one of entries, file and equations. Entries typed
  // one by one need no splitting and skip the readers below; they are first interpreted in
  // WritePictureCommand.
  if (!command.entries.empty()) return command.entries;
  // "-" fails this test and, having no equations beside it, ends at standard input.
  if (!command.file.empty() && command.file != "-") {
    const runtime::FileBytes file = runtime::ReadFileBytes(command.file, kMaxReadBytes);
    if (file.problem != FileProblem::kNone) {
      Say(TerminalText(OpenProblemText(command.file, file.problem)) + "\n");
      return std::nullopt;
    }
    read = ReadSystemFile(file.bytes, command.file, n, TextSource::Reader::kCommandLine);
  } else if (!command.equations.empty()) {
    std::string text;
    // One argument becomes one line, so two equations can't run together in the text.
    for (const std::string& equation : command.equations) text += equation + "\n";
    read = ReadSystem(text, n, TextSource::Arguments());
  } else {
    const std::optional<std::string> input = StandardInput();
    if (!input) {
      Say(InputUnreadableText(program));
      return std::nullopt;
    }
    read = ReadSystem(*input, n, TextSource::StandardInput());
  }
  // One check for all three sources, since each reader leaves its refusal in the same place.
  if (!read.Accepted()) {
    Say(TerminalText(read.refusal_text) + "\n");
    return std::nullopt;
  }
  return read.entries;
}

}  // namespace

CommandLine ReadPictureArguments(const std::vector<std::string>& rest, const ProgramInfo& program) {
  if (rest.empty() || rest.front().empty()) {
    return Refused(program, texts::kPictureWithoutFile);
  }
  CommandLine command;
  command.action = CommandLine::Action::kPicture;
  command.output = rest.front();
  // The suffix decides the format, so an unusable name is refused before any input is read or
  // drawn.
  if (!picture::PictureFormatOf(command.output)) {
    return Refused(program, Format(texts::kPictureSuffix, {{"given", Quoted(command.output)}}));
  }
  std::size_t next = 1;
  // --size is recognised only directly after the file; further on it would count as part of the
  // system. In "a.svg --size 800x600 2 3 8" next moves from 1 to 3, with "--size=800x600" from 1
  // to 2.
  if (next < rest.size() && (rest[next] == "--size" || rest[next].starts_with("--size="))) {
    std::string size;
    if (rest[next] == "--size") {
      // Here --size is the last argument, so rest[next + 1] would lie past the end.
      if (next + 1 == rest.size()) return Refused(program, texts::kSizeWithoutValue);
      size = rest[next + 1];
      next += 2;
    } else {
      size = rest[next].substr(std::string_view("--size=").size());
      next += 1;
    }
    const std::optional<picture::PictureSize> read = picture::PictureSizeOf(size);
    if (!read) {
      return Refused(program,
                     Format(texts::kBadSize, {{"least", std::to_string(picture::kLeastPictureSide)},
                                              {"most", std::to_string(picture::kMostPictureSide)},
                                              {"given", Quoted(size)}}));
    }
    command.picture_size = *read;
  }
  // What is left after the file and the size is the whole system, and its count alone decides how
  // it is read.
  std::vector<std::string> system(rest.begin() + static_cast<std::ptrdiff_t>(next), rest.end());
  switch (SolveArgumentsOf(system.size(), program.n)) {
    case SolveArguments::kWrongCount:
      return Refused(program, Format(texts::kWrongCount,
                                     {{"mode", "--picture"},
                                      {"entries", std::to_string(program.n * (program.n + 1))},
                                      {"equations", std::to_string(program.n)},
                                      {"count", std::to_string(system.size())}}));
    case SolveArguments::kFile:
      command.file = system.front();
      break;
    case SolveArguments::kEquations:
      command.equations = std::move(system);
      break;
    case SolveArguments::kEntries:
      command.entries = std::move(system);
      break;
    // Nothing is set, which GivenEntries takes as standard input.
    case SolveArguments::kNone:
      break;
  }
  return command;
}

int WritePictureCommand(const CommandLine& command, const ProgramInfo& program) {
  const std::optional<std::vector<std::string>> entries = GivenEntries(command, program);
  // GivenEntries has already said why, so nothing more is printed.
  if (!entries) return 1;
  std::optional<picture::SystemPicture> drawn;
  // Building the coefficients and the picture report trouble by throwing Failure; caught here, it
  // becomes a message and exit code 1 and no file is written.
  try {
    drawn = picture::PictureOf(
        CoefficientStore::FromTexts(program.n, EntryTexts(entries->begin(), entries->end())));
  } catch (const Failure& failure) {
    Say(TerminalText(FailureReportText(failure, ReportReader::kCommandLine)) + "\n");
    return 1;
  }
  // Without --size the width and height are the defaults of PictureSize.
  const FileProblem problem =
      runtime::WritePictureWithoutDisplay(*drawn, command.output, command.picture_size.width,
                                          command.picture_size.height, program.name);
  if (problem == FileProblem::kNone) return 0;
  Say(TerminalText(SaveProblemText(command.output, problem)) + "\n");
  return 1;
}

}  // namespace solver
