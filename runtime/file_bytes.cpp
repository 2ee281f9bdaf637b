#include "runtime/file_bytes.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include "runtime/qt_text.h"

namespace solver::runtime {

FileBytes ReadFileBytes(const std::string& path, std::size_t limit) {
  const QString name = ToQString(path);
  const QFileInfo info(name);
  if (!info.exists()) return {{}, FileProblem::kMissing};
  if (info.isDir()) return {{}, FileProblem::kFolder};
  QFile file(name);
  if (!file.open(QIODevice::ReadOnly)) {
    return {{}, info.isReadable() ? FileProblem::kOther : FileProblem::kDenied};
  }
  // A device or a pipe gives what it has up to the limit; reading stops there.
  const QByteArray bytes = file.read(static_cast<qint64>(limit));
  if (file.error() != QFileDevice::NoError) return {{}, FileProblem::kOther};
  return {bytes.toStdString(), FileProblem::kNone};
}

}  // namespace solver::runtime
