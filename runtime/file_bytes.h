#pragma once

#include <cstddef>
#include <string>

#include "core/text/read/file_problem.h"

namespace solver::runtime {

// Which files a read takes: any that gives bytes, a pipe too (the command line's --solve, which
// reads "<(...)"), or only a regular file (the window, which a pipe without a writer, or a
// terminal, would hold up for good).
enum class FileKinds { kAny, kRegularOnly };

// A file's first `limit` bytes, or why it cannot be read (and no bytes). The path is the system's
// name as given, in whatever bytes it has: UTF-8 from the file dialogs, and from the command line
// an old archive's CP1251 name too. Needs no QApplication: the command line reads files before
// there is any.
struct FileBytes {
  std::string bytes;
  FileProblem problem = FileProblem::kNone;
};
FileBytes ReadFileBytes(const std::string& path, std::size_t limit,
                        FileKinds kinds = FileKinds::kAny);

}  // namespace solver::runtime
