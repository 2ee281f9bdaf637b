#include "runtime/file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace solver::runtime {
namespace {

FileProblem OpenProblem(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return FileProblem::kMissing;
    case EISDIR:
      return FileProblem::kFolder;
    case EACCES:
    case EPERM:
      return FileProblem::kDenied;
    case ELOOP:
      return FileProblem::kLinkLoop;
    case ENAMETOOLONG:
      return FileProblem::kNameTooLong;
    default:
      return FileProblem::kOther;
  }
}

}  // namespace

FileBytes ReadFileBytes(const std::string& path, std::size_t limit, FileKinds kinds) {
  struct stat status = {};
  if (::stat(path.c_str(), &status) != 0) {
    // Looking a name up needs the right to search each folder on the way, not to read the file.
    return {{}, errno == EACCES ? FileProblem::kUnsearchable : OpenProblem(errno)};
  }
  if (S_ISDIR(status.st_mode)) return {{}, FileProblem::kFolder};
  const bool regular_only = kinds == FileKinds::kRegularOnly;
  if (regular_only && !S_ISREG(status.st_mode)) return {{}, FileProblem::kNotAFile};
  // Not held up by a pipe put in the file's place since it was looked at.
  const int descriptor =
      ::open(path.c_str(), O_RDONLY | O_CLOEXEC | (regular_only ? O_NONBLOCK : 0));
  if (descriptor < 0) return {{}, OpenProblem(errno)};
  FileBytes read;
  if (regular_only && (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))) {
    read.problem = FileProblem::kNotAFile;
  } else {
    // A device or a pipe gives what it has up to the limit; reading stops there.
    read.bytes.resize(limit);
    std::size_t have = 0;
    while (have < limit) {
      const ssize_t got = ::read(descriptor, read.bytes.data() + have, limit - have);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) {
        read.problem = FileProblem::kOther;
        break;
      }
      if (got == 0) break;
      have += static_cast<std::size_t>(got);
    }
    read.bytes.resize(read.problem == FileProblem::kNone ? have : 0);
  }
  ::close(descriptor);
  return read;
}

}  // namespace solver::runtime
