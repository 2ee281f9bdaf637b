#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <cstddef>
#include <string>

#include "core/window/form_services.h"

namespace solver::runtime {

// Which files a read takes: any that gives bytes, a pipe too (the command line's --solve, which
// reads "<(...)"), or only a regular file (the window, which a pipe without a writer, or a
// terminal, would hold up for good).
enum class FileKinds { kAny, kRegularOnly };

// A file's first `limit` bytes, or why it cannot be read (and no bytes). The path is the system's
// name as given, in whatever bytes it has (an old archive's CP1251 name too). Needs no
// QApplication: the command line reads files before there is any.
struct FileBytes {
  std::string bytes;
  FileProblem problem = FileProblem::kNone;
};
FileBytes ReadFileBytes(const std::string& path, std::size_t limit, FileKinds kinds);

// Writes the bytes whole or not at all, through ReplacingFile: a temporary file beside the target,
// renamed over it once written; on a failure the temporary goes and a file that was there keeps
// its old text. kNone, or why it was not written.
FileProblem WriteFileAtomically(const QString& path, const QByteArray& bytes);

// Whether the path names a file that a write may replace: kNone for a regular file or none at all;
// a folder, a device or a pipe is not replaced (renaming a temporary file over /dev/full would
// replace the device itself), and says why.
FileProblem ReplaceableFile(const QString& path);

// Why a write of `size` bytes to the path failed, from what can be seen of the path and its disk
// after the fact (Qt's error kinds do not tell a full disk everywhere), given Qt's `error`.
FileProblem WriteProblem(const QString& path, qint64 size, QFileDevice::FileError error);

}  // namespace solver::runtime
