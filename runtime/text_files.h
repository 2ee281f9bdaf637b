#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include "core/text/read/file_problem.h"

namespace solver::runtime {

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
