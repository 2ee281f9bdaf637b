#pragma once

namespace solver {

// Why a file could not be read or written, as a runtime finds it; the texts that say it to a
// user are in file_text.h.
enum class FileProblem {
  kNone,
  kMissing,   // no such file, or no such folder to write it in
  kFolder,    // the name is a folder's
  kNotAFile,  // a device or a pipe, which a write does not replace (it would replace the device)
  kDenied,    // not allowed: no permission, or a read-only disk
  kNoSpace,   // the disk is full
  kOther,     // anything else the system reports
};

}  // namespace solver
