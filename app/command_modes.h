#pragma once

#include <optional>
#include <string>

#include "app/command_line.h"

namespace solver {

// What a program's command line does without a window: prints (the help, the version, a usage
// error), solves (the entries or the equations given, a file, or standard input), or writes a
// worksheet; gives the exit code. None where the command line asks for the window.
std::optional<int> RunWithoutWindow(const CommandLine& command, const ProgramInfo& program);

// Standard input up to kMaxReadBytes, so that a longer text is refused as too long; none when it
// cannot be read (a directory, a closed descriptor), which is no empty text.
std::optional<std::string> StandardInput();

}  // namespace solver
