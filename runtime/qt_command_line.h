#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/display_options.h"

namespace solver::runtime {

// A program's command line as Qt reads options: -platform and -display are handed on to Qt, Qt's
// other options are accepted and dropped, and -h/--help and --version are the program's, as are
// the arguments that are no option. Every argument after the first of `stops` (a program's own
// options, "--solve") is the program's, as given; "--solve=value" is "--solve value".
struct QtCommandLine {
  DisplayOptions display;
  bool help = false;
  bool version = false;
  bool stopped = false;           // one of `stops` was given
  std::string stop;               // which, the first of them
  std::vector<std::string> rest;  // what followed it
  // A usage error, for the program's words; each empty when there is none.
  std::string unknown;           // the name of an option nobody knows ("frobnicate")
  std::string missing_value;     // an option given last without its value, as given ("-platform")
  std::string unexpected_value;  // an option that takes no value, given one ("--version")
  std::vector<std::string> positional;  // the arguments that are no option, in order
  std::string error;                    // any other error Qt's parser finds, in its English words
};

QtCommandLine ReadQtCommandLine(const std::vector<std::string>& arguments,
                                const std::vector<std::string_view>& stops);

}  // namespace solver::runtime
