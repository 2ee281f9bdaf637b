#include "app/command_line.h"

#include <string>
#include <string_view>
#include <variant>

#include "app/command_line_texts.h"
#include "app/worksheet_arguments.h"
#include "core/text/messages.h"
#include "core/text/quoting.h"
#include "core/text/wording.h"
#include "runtime/qt_command_line.h"

#ifndef SOLVER_VERSION
#define SOLVER_VERSION "unknown"
#endif

namespace solver {
namespace {

namespace texts = command_line_texts;

std::string HelpText(const ProgramInfo& program) {
  const bool three = program.n == 3;
  return Format(texts::kHelp, {{"name", program.name},
                               {"system", three ? texts::kSystem3 : texts::kSystem2},
                               {"results", three ? texts::kResults3 : texts::kResults2},
                               {"n", std::to_string(program.n)},
                               {"count", std::to_string(program.n * (program.n + 1))},
                               {"title", messages::kWorksheetDefaultTitle},
                               {"equations", three ? texts::kEquations3 : texts::kEquations2},
                               {"example", three ? texts::kExample3 : texts::kExample2}});
}

// An argument as a usage error quotes it: its control characters shown, nothing invisible.
std::string Quoted(std::string_view argument) { return TerminalText(QuotedText(argument)); }

CommandLine Print(std::string text, int exit_code, bool is_error) {
  CommandLine command;
  command.action = CommandLine::Action::kPrint;
  command.text = std::move(text);
  command.exit_code = exit_code;
  command.text_is_error = is_error;
  return command;
}

// A command line refused for `what`, a clause of the catalogue's or Qt's.
CommandLine Refused(const ProgramInfo& program, std::string_view what) {
  return Print(Format(texts::kRefusal, {{"program", program.name}, {"what", what}}), 2, true);
}

// What follows --worksheet, read by ReadWorksheetArguments.
CommandLine ReadWorksheet(const std::vector<std::string>& rest, const ProgramInfo& program) {
  auto read = ReadWorksheetArguments(rest);
  if (const std::string* error = std::get_if<std::string>(&read)) return Refused(program, *error);
  WorksheetArguments& arguments = std::get<WorksheetArguments>(read);
  CommandLine command;
  command.action = CommandLine::Action::kWorksheet;
  command.worksheet = std::move(arguments.request);
  command.seed_given = arguments.seed_given;
  command.output = std::move(arguments.output);
  command.key = std::move(arguments.key);
  return command;
}

// The options that lead what follows --working, "--method NAME" (or "--method=NAME") and
// "--computed", taken off `rest`; a usage error's words, or none.
std::optional<std::string> ReadWorkingOptions(std::vector<std::string>& rest,
                                              CommandLine& command) {
  WorkingRequest request;
  while (!rest.empty()) {
    std::string name = rest.front();
    std::optional<std::string> value;
    if (name.starts_with("--method=")) {
      value = name.substr(std::string_view("--method=").size());
      name = "--method";
    }
    if (name == "--computed") {
      request.computed = true;
    } else if (name == "--method") {
      if (!value) {
        if (rest.size() < 2) return std::string(texts::kMethodWithoutValue);
        rest.erase(rest.begin());
        value = rest.front();
      }
      const std::optional<WorkingMethod> method = MethodNamed(*value);
      if (!method) {
        return Format(texts::kUnknownMethod,
                      {{"given", Quoted(*value)}, {"methods", MethodNames()}});
      }
      request.method = *method;
    } else {
      break;
    }
    rest.erase(rest.begin());
  }
  command.working = request;
  return std::nullopt;
}

}  // namespace

CommandLine ReadCommandLine(const std::vector<std::string>& arguments, const ProgramInfo& program) {
  const runtime::QtCommandLine read =
      runtime::ReadQtCommandLine(arguments, {"--solve", "--working", "--worksheet", "--picture"});
  const auto refuse = [&](std::string_view pattern, std::initializer_list<Slot> slots) {
    return Refused(program, Format(pattern, slots));
  };
  if (!read.unknown.empty()) {
    return refuse(texts::kUnknownOption, {{"option", Quoted(read.unknown)}});
  }
  if (!read.missing_value.empty()) {
    return refuse(texts::kMissingValue, {{"option", Quoted(read.missing_value)}});
  }
  if (!read.unexpected_value.empty()) {
    return refuse(texts::kUnexpectedValue, {{"option", Quoted(read.unexpected_value)}});
  }
  if (!read.error.empty()) return Refused(program, TerminalText(read.error));
  // One argument that is no option is the file to open; after --solve, what follows it is.
  const std::size_t files = read.stopped ? 0 : 1;
  if (read.positional.size() > files) {
    return refuse(texts::kUnexpectedArgument, {{"argument", Quoted(read.positional[files])}});
  }
  if (read.help) return Print(HelpText(program), 0, false);
  if (read.version) {
    return Print(Format(texts::kVersion, {{"program", program.name}, {"version", SOLVER_VERSION}}),
                 0, false);
  }

  if (read.stop == "--worksheet") return ReadWorksheet(read.rest, program);
  if (read.stop == "--picture") return ReadPictureArguments(read.rest, program);
  CommandLine command;
  command.display = read.display;
  if (!read.positional.empty()) command.file = read.positional.front();
  if (read.stopped) {
    // --exact is the one option after --solve; every other argument is an entry as typed.
    std::vector<std::string> rest = read.rest;
    if (read.stop == "--working") {
      const std::optional<std::string> refusal = ReadWorkingOptions(rest, command);
      if (refusal) return Refused(program, *refusal);
    } else if (!rest.empty() && rest.front() == "--exact") {
      command.exact = true;
      rest.erase(rest.begin());
    }
    switch (SolveArgumentsOf(rest.size(), program.n)) {
      case SolveArguments::kWrongCount:
        return refuse(texts::kWrongCount, {{"mode", read.stop},
                                           {"entries", std::to_string(program.n * (program.n + 1))},
                                           {"equations", std::to_string(program.n)},
                                           {"count", std::to_string(rest.size())}});
      case SolveArguments::kFile:
        command.file = rest.front();
        break;
      case SolveArguments::kEquations:
        command.equations = std::move(rest);
        break;
      case SolveArguments::kEntries:
        command.entries = std::move(rest);
        break;
      case SolveArguments::kNone:
        break;
    }
    command.action = CommandLine::Action::kSolve;
  }
  return command;
}

SolveArguments SolveArgumentsOf(std::size_t count, int n) {
  if (count == 0) return SolveArguments::kNone;
  // One argument is no whole system: it names a file.
  if (count == 1) return SolveArguments::kFile;
  if (count == static_cast<std::size_t>(n)) return SolveArguments::kEquations;
  if (count == static_cast<std::size_t>(n * (n + 1))) return SolveArguments::kEntries;
  return SolveArguments::kWrongCount;
}

std::string OutputLostText(const ProgramInfo& program, bool answer) {
  return Format(answer ? texts::kAnswerLost : texts::kTextLost, {{"program", program.name}});
}

std::string InputUnreadableText(const ProgramInfo& program) {
  return Format(texts::kInputUnreadable, {{"program", program.name}});
}

runtime::StartFailureTexts StartFailureTexts(const ProgramInfo& program) {
  // {reason} stays for the runtime to fill with Qt's words.
  return {Format(texts::kNoDisplay, {{"program", program.name}}),
          Format(texts::kCannotStart, {{"program", program.name}})};
}

}  // namespace solver
