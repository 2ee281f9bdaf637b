#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/classroom/worksheet_content.h"
#include "core/text/read/file_problem.h"

namespace solver {

// What the worksheet's dialog is answered with, field by field, and what it opens on.
struct WorksheetChoice {
  int count = 1;
  std::size_t kind = 0;  // among WorksheetQuestion::kinds
  std::string title;
  // Where the PDF goes; the dialog opens a name without a folder in the user's documents folder,
  // and gives back the whole path.
  std::string path;
};

// The worksheet's dialog: its title, each field's label, the choices and what it opens on.
struct WorksheetQuestion {
  std::string title;
  std::string count_label;
  int max_count = 1;  // from 1
  std::string kind_label;
  std::vector<std::string> kinds;
  std::string heading_label;
  std::string file_label;
  std::string browse;  // the button beside the file that opens the desktop's file dialog
  std::vector<std::string> file_filters;  // that dialog's, as ChooseFileToSave takes them
  WorksheetChoice choice;
};

// The documents the window's further actions show and write, through the form runtime: a window
// of text, a text as a PDF, and the worksheet's dialog and PDF. Texts are UTF-8; a path is UTF-8,
// as the file dialogs give it.
class DocumentServices {
 public:
  virtual ~DocumentServices() = default;

  // A window of selectable plain text, modal; returns once closed. Each button beside its close
  // button runs its `press` while the window stays open (dialogs it opens stand above it); a
  // Failure thrown there is reported as a click's is, and the window stays.
  struct TextButton {
    std::string_view caption;
    std::function<void()> press;
  };
  virtual void ShowText(std::string_view title, std::string_view text,
                        const std::vector<TextButton>& buttons) = 0;
  // The text as a PDF (numbered A4 pages, a fixed-pitch face with Cyrillic, `title` in its
  // properties), written whole or not at all, as DesktopServices::WriteFile writes.
  virtual FileProblem WritePdf(std::string_view path, std::string_view title,
                               std::string_view text) = 0;
  // The worksheet's dialog, modal; what it was answered with, or none when cancelled.
  virtual std::optional<WorksheetChoice> AskForWorksheet(const WorksheetQuestion& question) = 0;
  // Writes the sheet as a PDF file at `path`, as WritePdf writes.
  virtual FileProblem WriteWorksheet(const WorksheetContent& sheet, std::string_view path) = 0;
};

}  // namespace solver
