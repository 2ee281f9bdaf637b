#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/classroom/worksheet_content.h"
#include "core/solver/failure.h"
#include "core/text/read/file_problem.h"
#include "core/text/text_limits.h"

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

// What the window behaviour needs from the form runtime. Labels are named as the window
// description names them ("Label14"). Texts are UTF-8.
class FormServices {
 public:
  virtual ~FormServices() = default;

  // Captions set before a prompt opens are seen while it waits.
  virtual void SetCaption(std::string_view label, std::string_view text) = 0;
  // What a label's tooltip and accessible description say of it, beyond its caption; the empty
  // text for nothing. A runtime without tooltips may ignore it.
  virtual void SetDescription(std::string_view label, std::string_view text);
  // What a label stands for, said by a screen reader beside its caption and description ("a12,
  // коефициентът пред y в първото уравнение"); no tooltip shows it. A runtime without assistive
  // tools may ignore it.
  virtual void SetSpokenRole(std::string_view label, std::string_view role);
  // Has a screen reader say the sentence (core/text/spoken.h) without moving the focus: what the
  // last action changed on screen where no dialog says it. A runtime without assistive tools may
  // ignore it.
  virtual void Announce(std::string_view sentence);
  // Modal to the window, the field empty; the typed text, or the empty text when cancelled. A
  // prompt's field takes kMaxEntryCharacters (core/text/text_limits.h): what would go beyond
  // is not taken, and the prompt says so; nothing is cut without a word. `spoken_role` is what
  // the field asks for, said by a screen reader beside the prompt ("a12, коефициентът пред y в
  // първото уравнение"), where the eye reads it from the window's index labels; nothing shows it.
  virtual std::string PromptForText(std::string_view prompt, std::string_view title,
                                    std::string_view spoken_role) = 0;
  // Modal, one OK button and no icon; returns once dismissed.
  virtual void ShowMessage(std::string_view text, std::string_view title) = 0;
  // Unloads the program's only window; the program ends once the running handler returns.
  virtual void UnloadWindow() = 0;
  // Shows a failure that no handler caught. The window stays and goes on working.
  virtual void ReportFailure(const Failure& failure) = 0;

  // What the window's further actions use (WindowActions). A runtime that lacks one of them
  // refuses the call (a Failure of kind kRefusedCall).
  // Modal to the window, the field holding `current`, selected, and taking what a prompt's field
  // takes; the typed text, or none when cancelled.
  virtual std::optional<std::string> PromptToEdit(std::string_view prompt, std::string_view title,
                                                  std::string_view current);
  // The desktop clipboard's plain text; the empty text when it holds none; none when the program
  // that holds the clipboard did not answer (it hangs, or was stopped), which is no empty text.
  virtual std::optional<std::string> ClipboardText();
  virtual void SetClipboardText(std::string_view text);
  // A window of selectable plain text, modal; returns once closed. Each button beside its close
  // button runs its `press` while the window stays open (dialogs it opens stand above it); a
  // Failure thrown there is reported as a click's is, and the window stays.
  struct TextButton {
    std::string_view caption;
    std::function<void()> press;
  };
  virtual void ShowText(std::string_view title, std::string_view text,
                        const std::vector<TextButton>& buttons);
  void ShowText(std::string_view title, std::string_view text) { ShowText(title, text, {}); }

  // Files. A path is UTF-8, as the file dialogs give it.
  // The desktop's own file dialog where it has one, else Qt's, modal: `filters` as a file dialog
  // writes them ("Текстови файлове (*.txt)"), the first one chosen as it opens. The chosen file's
  // path, or none when cancelled.
  virtual std::optional<std::string> ChooseFileToOpen(std::string_view title,
                                                      const std::vector<std::string_view>& filters);
  // The same for a file to write, opening on `suggested` (a file's name, or the path of one chosen
  // before); the dialog asks before a file that is there is replaced.
  virtual std::optional<std::string> ChooseFileToSave(std::string_view title,
                                                      const std::vector<std::string_view>& filters,
                                                      std::string_view suggested);
  // A file's bytes, at most `limit` of them (a longer file gives its first `limit`), with
  // FileProblem::kNone; or no bytes, and why the file cannot be read.
  struct FileText {
    std::string text;
    FileProblem problem = FileProblem::kNone;
  };
  virtual FileText ReadFile(std::string_view path, std::size_t limit);
  // Writes the bytes to the file whole or not at all: into a temporary file beside it, renamed
  // over it only once whole, so that a failure (a full disk, a crash) leaves a file that was there
  // as it was. kNone, or why it was not written.
  virtual FileProblem WriteFile(std::string_view path, std::string_view text);
  // The text as a PDF (numbered A4 pages, a fixed-pitch face with Cyrillic, `title` in its
  // properties), written as WriteFile writes.
  virtual FileProblem WritePdf(std::string_view path, std::string_view title,
                               std::string_view text);
  // The worksheet's dialog, modal; what it was answered with, or none when cancelled.
  virtual std::optional<WorksheetChoice> AskForWorksheet(const WorksheetQuestion& question);
  // Writes the sheet as a PDF file at `path`, as WritePdf writes.
  virtual FileProblem WriteWorksheet(const WorksheetContent& sheet, std::string_view path);
};

// How the runtime runs a click handler, and what becomes of what leaves one:
// - a Failure (an entry that is no number, a value out of range, a call a control refused) is
//   what a user can cause: it is caught here, the one place that catches it, and shown by
//   ReportFailure; the window stays and goes on working;
// - any other exception is a programming error (a window table that names a control the window
//   does not have, a broken invariant): it is not caught, and the runtime ends the program with
//   std::terminate rather than let it cross the event loop.
// So nothing thrown ever reaches the event loop.
void RunHandler(FormServices& services, const std::function<void()>& handler);

}  // namespace solver
