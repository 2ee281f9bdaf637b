#include "runtime/text_files.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

namespace solver::runtime {

FileProblem WriteProblem(const QString& path, qint64 size, QFileDevice::FileError error) {
  const QFileInfo info(path);
  if (info.isDir()) return FileProblem::kFolder;
  const QFileInfo folder(info.absolutePath());
  if (!folder.isDir()) return FileProblem::kMissing;
  // Also a read-only disk, where root too is refused.
  if (!folder.isWritable() || (info.exists() && !info.isWritable())) return FileProblem::kDenied;
  if (error == QFileDevice::ResourceError) return FileProblem::kNoSpace;
  // The temporary file beside the target held the text until it failed, and is gone: a disk with
  // less room than the text, with the file's own old bytes about to be freed, was too small.
  const QStorageInfo disk(folder.absoluteFilePath());
  if (disk.isValid() && disk.bytesAvailable() < size + 4096) return FileProblem::kNoSpace;
  return FileProblem::kOther;
}

FileProblem ReplaceableFile(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists() || info.isFile()) return FileProblem::kNone;
  return info.isDir() ? FileProblem::kFolder : FileProblem::kNotAFile;
}

FileProblem WriteFileAtomically(const QString& path, const QByteArray& bytes) {
  if (const FileProblem problem = ReplaceableFile(path); problem != FileProblem::kNone) {
    return problem;
  }
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return WriteProblem(path, bytes.size(), file.error());
  // Written out before the commit and checked: a buffered write that a full disk refuses only as
  // the file is closed would otherwise be renamed over the old file, short (Qt 6.4 on a tmpfs).
  if (file.write(bytes) != bytes.size() || !file.flush()) {
    const QFileDevice::FileError error = file.error();
    file.cancelWriting();
    return WriteProblem(path, bytes.size(), error);
  }
  if (!file.commit()) return WriteProblem(path, bytes.size(), file.error());
  return FileProblem::kNone;
}

}  // namespace solver::runtime
