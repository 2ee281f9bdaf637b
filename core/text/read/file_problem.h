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
  kUnsearchable,    // a folder on the way may not be searched: what is in it cannot be looked up
  kLinkLoop,        // symbolic links on the way lead round in a circle
  kNameTooLong,     // the name, or a part of it, is longer than the system takes
  kReadOnly,        // the file may not be written, in a folder that may
  kOthersFile,      // another user's file, in a folder where only a file's owner may replace it
  kNoCyrillicFace,  // a PDF: no installed face has Cyrillic letters, which would all be boxes
  kNoSpace,         // the disk is full
  kOther,           // anything else the system reports
};

}  // namespace solver
