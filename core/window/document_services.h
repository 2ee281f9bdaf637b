#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/classroom/worksheet_content.h"
#include "core/picture/system_picture.h"
#include "core/text/read/file_problem.h"

namespace solver {

// What the worksheet's dialog is answered with, field by field, and what it opens on.
struct WorksheetChoice {
  int count = 1;
  std::size_t kind = 0;  // among WorksheetQuestion::kinds; the last is every kind, mixed
  std::string title;
  // Where the PDF goes; the dialog opens a name without a folder in the user's documents folder,
  // and gives back the whole path.
  std::string path;
  // The sheet's number as typed, digits only; empty for the new number the question offers.
  std::string number = "";
  std::size_t level = 1;  // among WorksheetQuestion::levels
  // A mixed sheet's count of each kind, in the order of the kinds; they add up to `count`.
  std::vector<int> counts = {};
  int versions = 1;
  std::size_t layout = 0;  // among WorksheetQuestion::layouts
  std::size_t method = 0;  // among WorksheetQuestion::methods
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
  std::string number_label;
  std::string new_number;  // the number of a new sheet, shown while the number field is empty
  std::uint32_t largest_number = 0;
  // The file's name for a number: "{number}" in it stands for the number ("работен лист 7.pdf").
  std::string file_pattern;
  std::string level_label;
  std::vector<std::string> levels;
  std::string counts_label;
  std::vector<std::string> count_kinds;  // beside each count of a mixed sheet
  std::string versions_label;
  int max_versions = 1;
  std::string layout_label;
  std::vector<std::string> layouts;
  std::string method_label;
  std::vector<std::string> methods;
  // Asked before a file that exists is replaced; "{file}" stands for its path, quoted.
  std::string replace_question;
  std::string replace;  // the button that replaces it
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
  // The same window with a list of choices at its top and two buttons before `buttons` that step
  // through its text; each change (a choice, a step, the whole text) gives the sentence that a
  // screen reader says of it, and the window then shows `text()` anew.
  struct TextPages {
    std::string_view list_label;
    std::vector<std::string_view> choices;
    std::size_t chosen = 0;
    std::function<std::string(std::size_t)> choose;
    std::string_view next_caption;
    std::function<std::string()> next;
    std::string_view all_caption;
    std::function<std::string()> all;
    std::function<std::string()> text;
  };
  virtual void ShowTextPages(std::string_view title, const TextPages& pages,
                             const std::vector<TextButton>& buttons) = 0;
  // The text as a PDF (numbered A4 pages, a fixed-pitch face with Cyrillic, `title` in its
  // properties), written whole or not at all, as DesktopServices::WriteFile writes.
  virtual FileProblem WritePdf(std::string_view path, std::string_view title,
                               std::string_view text) = 0;
  // The working as a PDF: its text as WritePdf writes it, then the system's picture on a page of
  // its own (a picture that is not drawn says why in its words).
  virtual FileProblem WriteWorkingPdf(std::string_view path, std::string_view title,
                                      std::string_view text,
                                      const picture::SystemPicture& picture) = 0;
  // The worksheet's dialog, modal; what it was answered with, or none when cancelled.
  virtual std::optional<WorksheetChoice> AskForWorksheet(const WorksheetQuestion& question) = 0;
  // Writes the sheet's versions, each followed by its key, as a PDF file at `path`, as WritePdf
  // writes.
  virtual FileProblem WriteWorksheet(const std::vector<WorksheetContent>& versions,
                                     std::string_view path) = 0;
  // A box that says a file was written, modal, with OK and a button `open` that opens the file
  // in the desktop's viewer.
  virtual void ShowWrittenFile(std::string_view text, std::string_view title, std::string_view open,
                               std::string_view path) = 0;
};

}  // namespace solver
