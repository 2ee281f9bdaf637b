#pragma once

#include <QFile>
#include <QString>

namespace solver::runtime {

// A file written whole or not at all: into a temporary beside the target, renamed over it once
// complete, so that a full disk or a crash never leaves half a file (as QSaveFile does, whose
// temporary is FILE.XXXXXX). The temporary is named after the target and what it is
// ("система.txt.незаписан-k3P9qA"), so that a user who finds one after a kill knows it, and the
// next write to the same target removes such leftovers of the program's own, but none that a
// write still under way holds. A link is written through, to the file it names; the file keeps
// the permissions of the one it replaces.
class ReplacingFile : public QFile {
 public:
  explicit ReplacingFile(const QString& target);
  ~ReplacingFile() override;
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  using QFile::open;
  // Only for writing; false where the temporary cannot be made.
  bool open(OpenMode mode) override;
  // Flushed, synced to the disk and renamed over the target; false, with the target as it was
  // and no temporary left, where any of it fails.
  bool commit();
  // The temporary goes; the target stays as it was.
  void cancelWriting();
  // Qt's kind of the failure; a full disk is a ResourceError also where it is met outside Qt.
  FileError WriteError() const;

 private:
  QString target_;
  QString temporary_;
  int errno_ = 0;
};

}  // namespace solver::runtime
