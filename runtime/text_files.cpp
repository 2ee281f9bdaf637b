#include "runtime/text_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <cerrno>

#include "runtime/replacing_file.h"

namespace solver::runtime {

FileProblem WriteProblem(const QString& path, qint64 size, QFileDevice::FileError error) {
  struct stat status = {};
  if (::lstat(QFile::encodeName(path).constData(), &status) != 0 && errno == ENAMETOOLONG) {
    return FileProblem::kNameTooLong;
  }
  QFileInfo info(path);
  // A symbolic link is written through: what counts is the file it names, and that file's folder.
  if (info.isSymLink()) info = QFileInfo(info.symLinkTarget());
  if (info.isDir()) return FileProblem::kFolder;
  const QFileInfo folder(info.absolutePath());
  if (!folder.isDir()) return FileProblem::kMissing;
  // Also a read-only disk, where root too is refused.
  if (!folder.isWritable()) return FileProblem::kDenied;
  if (info.exists() && !info.isWritable()) return FileProblem::kReadOnly;
  // Where the folder has its sticky bit (/tmp), only the file's owner may rename another file over
  // it, which is how a file is replaced whole.
  if (info.exists() && geteuid() != 0 && info.ownerId() != geteuid() &&
      ::stat(QFile::encodeName(folder.absoluteFilePath()).constData(), &status) == 0 &&
      (status.st_mode & S_ISVTX) != 0) {
    return FileProblem::kOthersFile;
  }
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
  ReplacingFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return WriteProblem(path, bytes.size(), file.WriteError());
  // Written out before the commit and checked: a buffered write that a full disk refuses only as
  // the file is closed would otherwise be renamed over the old file, short (Qt 6.4 on a tmpfs).
  if (file.write(bytes) != bytes.size() || !file.flush()) {
    const QFileDevice::FileError error = file.WriteError();
    file.cancelWriting();
    return WriteProblem(path, bytes.size(), error);
  }
  if (!file.commit()) return WriteProblem(path, bytes.size(), file.WriteError());
  return FileProblem::kNone;
}

}  // namespace solver::runtime
