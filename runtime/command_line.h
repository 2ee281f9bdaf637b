#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/display_options.h"

namespace solver::runtime {

// A program's command line as Qt reads options: -platform and -display are handed on to Qt, Qt's
// other options are accepted and dropped, and -h/--help and --version are the program's. Every
// argument after `stop` (a program's own option, "--solve") is the program's, as given.
struct QtCommandLine {
  DisplayOptions display;
  bool help = false;
  bool version = false;
  bool stopped = false;           // `stop` was given
  std::vector<std::string> rest;  // what followed it
  std::string error;              // a usage error, in Qt's English words; empty when none
  std::string unknown;            // the name of an option nobody knows, for the program's words
  std::string unexpected;         // an argument that is no option
};

QtCommandLine ReadQtCommandLine(const std::vector<std::string>& arguments, std::string_view stop);

}  // namespace solver::runtime
