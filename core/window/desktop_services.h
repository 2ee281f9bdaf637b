#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/read/file_problem.h"

namespace solver {

// What the window's further actions take from the desktop, through the form runtime: its
// clipboard, its file dialogs and its files. Texts are UTF-8; a path is UTF-8, as the file dialogs
// give it.
class DesktopServices {
 public:
  virtual ~DesktopServices() = default;

  // The desktop clipboard's plain text; the empty text when it holds none; none when the program
  // that holds the clipboard did not answer (it hangs, or was stopped), which is no empty text.
  virtual std::optional<std::string> ClipboardText() = 0;
  virtual void SetClipboardText(std::string_view text) = 0;

  // The desktop's own file dialog where it has one, else Qt's, modal: `filters` as a file dialog
  // writes them ("Текстови файлове (*.txt)"), the first one chosen as it opens. The chosen file's
  // path, or none when cancelled.
  virtual std::optional<std::string> ChooseFileToOpen(
      std::string_view title, const std::vector<std::string_view>& filters) = 0;
  // The same for a file to write, opening on `suggested` (a file's name, or the path of one chosen
  // before); the dialog asks before a file that is there is replaced.
  virtual std::optional<std::string> ChooseFileToSave(std::string_view title,
                                                      const std::vector<std::string_view>& filters,
                                                      std::string_view suggested) = 0;
  // A file's bytes, at most `limit` of them (a longer file gives its first `limit`), with
  // FileProblem::kNone; or no bytes, and why the file cannot be read.
  struct FileText {
    std::string text;
    FileProblem problem = FileProblem::kNone;
  };
  virtual FileText ReadFile(std::string_view path, std::size_t limit) = 0;
  // Writes the bytes to the file whole or not at all: into a temporary file beside it, renamed
  // over it only once whole, so that a failure (a full disk, a crash) leaves a file that was there
  // as it was. kNone, or why it was not written.
  virtual FileProblem WriteFile(std::string_view path, std::string_view text) = 0;
};

}  // namespace solver
