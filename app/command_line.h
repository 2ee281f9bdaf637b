#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/classroom/worksheet.h"
#include "core/picture/picture_format.h"
#include "core/text/working/command_working.h"
#include "runtime/display_options.h"

namespace solver {

// What a program's command line asks for. It is read before any window or display is needed.
struct CommandLine {
  enum class Action {
    kOpenWindow,  // the window, on the display the options name, with the file's system entered
    kSolve,       // solve without a window: the entries given, the file, or standard input
    kWorksheet,   // write a worksheet's PDF to `output`, without a window
    kPicture,     // write the system's picture to `output` (SVG or PNG), without a window
    kPrint,       // print `text` and exit with `exit_code` (help, version, a usage error)
  };
  Action action = Action::kOpenWindow;
  runtime::DisplayOptions display;
  // After --solve: n (n + 1) entries, one an argument, or n equations, one an argument; neither
  // for a file or standard input.
  std::vector<std::string> entries;
  std::vector<std::string> equations;
  // The file whose system the window opens with, or that --solve reads ("-": standard input).
  std::string file;
  bool exact = false;  // --solve --exact: the exact answer
  // --working: the working by a method printed instead of the answer, from the same system.
  std::optional<WorkingRequest> working;
  // --worksheet COUNT and its options (see ReadWorksheetArguments; n is the program's).
  WorksheetRequest worksheet;
  bool seed_given = false;  // without --seed, a new number
  std::string output;
  std::string key;  // --key: the keys' own file
  // --picture FILE [--size WxH]: the picture's size; the system as after --solve.
  picture::PictureSize picture_size;
  std::string text;
  bool text_is_error = false;  // printed on standard error
  int exit_code = 0;
};

// The program's name and its n, for the help text and the messages.
struct ProgramInfo {
  std::string name;
  int n = 3;
};

CommandLine ReadCommandLine(const std::vector<std::string>& arguments, const ProgramInfo& program);

// What the arguments after --solve (and --exact) are, told by their count alone.
enum class SolveArguments {
  kNone,       // standard input is read
  kFile,       // one: the file to read ("-": standard input)
  kEquations,  // n: one equation each
  kEntries,    // n (n + 1): one entry each, row by row
  kWrongCount,
};
SolveArguments SolveArgumentsOf(std::size_t count, int n);

// What follows --picture: the file, --size, then the system as after --solve (app/picture_command).
CommandLine ReadPictureArguments(const std::vector<std::string>& rest, const ProgramInfo& program);

// What the program says, in one line on standard error, when standard output takes no text (the
// answer of a solve, or the help or the version), and when standard input cannot be read.
std::string OutputLostText(const ProgramInfo& program, bool answer);
std::string InputUnreadableText(const ProgramInfo& program);

// What the program says when its window cannot open.
runtime::StartFailureTexts StartFailureTexts(const ProgramInfo& program);

}  // namespace solver
