#pragma once

#include <cstddef>
#include <string>

#include "core/text/read/file_problem.h"

namespace solver::runtime {

// A file's first `limit` bytes, or why it cannot be read (and no bytes). The path in UTF-8, as
// the file dialogs and the command line give it. Needs no QApplication: the command line reads
// files before there is any.
struct FileBytes {
  std::string bytes;
  FileProblem problem = FileProblem::kNone;
};
FileBytes ReadFileBytes(const std::string& path, std::size_t limit);

}  // namespace solver::runtime
