#include "runtime/replacing_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>

#include "runtime/dialog_texts.h"

namespace solver::runtime {
namespace {

QString TemporaryPrefix(const QString& target) {
  return QFileInfo(target).fileName() + "." + QString::fromUtf8(dialog_texts::kUnfinishedFileMark) +
         "-";
}

// The leftovers of earlier writes to `target` that were killed before their rename: a write under
// way holds a lock on its temporary, which a killed one has let go.
void RemoveLeftovers(const QString& target) {
  const QDir folder = QFileInfo(target).absoluteDir();
  const QString prefix = TemporaryPrefix(target);
  for (const QString& name : folder.entryList({prefix + "??????"}, QDir::Files | QDir::Hidden)) {
    const QByteArray path = QFile::encodeName(folder.filePath(name));
    const int descriptor = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (descriptor < 0) continue;
    struct stat status = {};
    if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
        status.st_uid == ::geteuid() && ::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
      ::unlink(path.constData());
    }
    ::close(descriptor);
  }
}

QString RandomLetters(int count) {
  static constexpr char kLetters[] =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  QString letters;
  for (int k = 0; k < count; ++k) {
    letters += QChar(kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)]);
  }
  return letters;
}

}  // namespace

ReplacingFile::ReplacingFile(const QString& target) : target_(target) {
  const QFileInfo info(target);
  if (info.isSymLink()) target_ = info.symLinkTarget();
}

ReplacingFile::~ReplacingFile() {
  if (!temporary_.isEmpty()) cancelWriting();
}

bool ReplacingFile::open(OpenMode mode) {
  if (mode != QIODevice::WriteOnly || isOpen()) return false;
  // A file the user may not write is not replaced, though the folder would let it be.
  const QByteArray target = QFile::encodeName(target_);
  if (::access(target.constData(), F_OK) == 0 && ::access(target.constData(), W_OK) != 0) {
    errno_ = errno;
    return false;
  }
  RemoveLeftovers(target_);
  const QString prefix = QFileInfo(target_).absoluteDir().filePath(TemporaryPrefix(target_));
  int descriptor = -1;
  for (int attempt = 0; attempt < 100 && descriptor < 0; ++attempt) {
    temporary_ = prefix + RandomLetters(6);
    descriptor = ::open(QFile::encodeName(temporary_).constData(),
                        O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor < 0 && errno != EEXIST) break;
  }
  if (descriptor < 0) {
    errno_ = errno;
    temporary_.clear();
    return false;
  }
  // Held until the rename, so that no other write takes it for a leftover.
  ::flock(descriptor, LOCK_EX);
  struct stat status = {};
  if (::stat(target.constData(), &status) == 0 && S_ISREG(status.st_mode)) {
    ::fchmod(descriptor, status.st_mode & 07777);
  }
  if (!QFile::open(descriptor, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
    ::close(descriptor);
    ::unlink(QFile::encodeName(temporary_).constData());
    temporary_.clear();
    return false;
  }
  return true;
}

bool ReplacingFile::commit() {
  if (temporary_.isEmpty() || !isOpen()) return false;
  const bool written = flush() && error() == QFileDevice::NoError;
  if (!written || ::fsync(handle()) != 0 ||
      ::rename(QFile::encodeName(temporary_).constData(), QFile::encodeName(target_).constData()) !=
          0) {
    if (written) errno_ = errno;
    cancelWriting();
    return false;
  }
  close();
  temporary_.clear();
  return true;
}

void ReplacingFile::cancelWriting() {
  if (isOpen()) close();
  if (!temporary_.isEmpty()) ::unlink(QFile::encodeName(temporary_).constData());
  temporary_.clear();
}

QFileDevice::FileError ReplacingFile::WriteError() const {
  if (errno_ == ENOSPC || errno_ == EDQUOT) return QFileDevice::ResourceError;
  if (errno_ != 0) return QFileDevice::WriteError;
  return error();
}

}  // namespace solver::runtime
