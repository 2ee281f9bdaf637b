#pragma once

#include "app/command_line.h"

namespace solver {

// --picture: the system given as to --solve (the entries, the equations, a file or standard
// input), drawn and written to the picture's file without a window or a display. Exit 0 once
// the file is in place, whatever the system's verdict; 1 for a system refused, an entry that is
// no number or a file that cannot be written, said on standard error, with no file left.
int WritePictureCommand(const CommandLine& command, const ProgramInfo& program);

}  // namespace solver
