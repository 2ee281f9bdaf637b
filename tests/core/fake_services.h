#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/solver/coefficient_store.h"
#include "core/solver/failure.h"
#include "core/window/accessibility_services.h"
#include "core/window/desktop_services.h"
#include "core/window/document_services.h"
#include "core/window/window_layout.h"
#include "core/window/window_services.h"

namespace solver::testing {

// What the script answers a prompt with: the text typed before OK, or kCancel.
using Answer = std::optional<std::string>;
inline constexpr std::nullopt_t kCancel = std::nullopt;

// A message box or a window of text, as it was shown.
struct Shown {
  std::string title;
  std::string text;
  bool operator==(const Shown&) const = default;
};

inline void PrintTo(const Shown& shown, std::ostream* out) {
  *out << '"' << shown.title << "\" \"" << shown.text << '"';
}

// A prompt, and what the window showed while it waited for its answer.
struct Prompt {
  std::string title;
  std::string text;
  // The text its field opened on, selected (a prompt to edit); none for a prompt that opens empty.
  std::optional<std::string> current;
  // The row and the column index labels, side by side.
  std::string indexes;
  std::map<std::string, std::string> captions;
  // What a screen reader says the field asks for; empty for a prompt to edit.
  std::string spoken_role = {};
};

// A runtime that opens no window, in every role of its services: it answers the prompts, the file
// dialogs and the worksheet's dialog from a script, keeps a clipboard and files of its own, and
// records everything it is asked to show, say or write. Its labels open as a window's do: each
// coefficient label shows the name of its entry, any other label is empty.
class FakeServices : public WindowServices,
                     public AccessibilityServices,
                     public DesktopServices,
                     public DocumentServices {
 public:
  explicit FakeServices(WindowLayout layout) : layout_(std::move(layout)) {
    for (int i = 1; i <= layout_.n; ++i) {
      for (int j = 1; j <= layout_.n + 1; ++j) captions[CoefficientLabel(i, j)] = EntryName(i, j);
    }
  }

  void SetCaption(std::string_view label, std::string_view text) override {
    captions[std::string(label)] = std::string(text);
  }
  void SetFaded(std::string_view label, bool faded) override {
    if (faded) {
      this->faded.insert(std::string(label));
    } else {
      this->faded.erase(std::string(label));
    }
  }
  void ShowNote(std::string_view text) override { note = text; }
  void SetDescription(std::string_view label, std::string_view text) override {
    descriptions[std::string(label)] = std::string(text);
  }
  void SetSpokenRole(std::string_view label, std::string_view role) override {
    roles[std::string(label)] = std::string(role);
  }
  void Announce(std::string_view sentence) override { announced.emplace_back(sentence); }
  std::string PromptForText(std::string_view prompt, std::string_view title,
                            std::string_view spoken_role) override {
    // A cancelled prompt of this kind gives the empty text.
    const Answer answer = Answered(prompt, title, std::nullopt);
    prompts.back().spoken_role = spoken_role;
    return answer.value_or("");
  }
  void ShowMessage(std::string_view text, std::string_view title) override {
    messages.push_back({std::string(title), std::string(text)});
  }
  void UnloadWindow() override { ++unloads; }
  void ReportFailure(const Failure& failure) override { failures.push_back(failure); }

  std::optional<std::string> PromptToEdit(std::string_view prompt, std::string_view title,
                                          std::string_view current) override {
    return Answered(prompt, title, std::string(current));
  }
  std::optional<std::string> ClipboardText() override {
    if (!clipboard_answers) return std::nullopt;
    return clipboard;
  }
  void SetClipboardText(std::string_view text) override { clipboard = text; }
  void ShowText(std::string_view title, std::string_view text,
                const std::vector<TextButton>& buttons) override {
    texts.push_back({std::string(title), std::string(text)});
    std::vector<std::string> captions;
    for (const TextButton& button : buttons) captions.emplace_back(button.caption);
    text_buttons.push_back(captions);
    // The buttons the script presses while the window is open, as the runtime runs them.
    while (!presses.empty()) {
      const std::string caption = presses.front();
      presses.pop_front();
      bool found = false;
      for (const TextButton& button : buttons) {
        if (button.caption != caption) continue;
        found = true;
        RunHandler(*this, button.press);
      }
      if (!found) ADD_FAILURE() << "no button " << caption << " in " << title;
    }
  }

  // Recorded as the window of text it opens as; a test that steps through it scripts its own.
  void ShowTextPages(std::string_view title, const TextPages& pages,
                     const std::vector<TextButton>& buttons) override {
    ShowText(title, pages.text(), buttons);
  }

  std::optional<std::string> ChooseFileToOpen(
      std::string_view title, const std::vector<std::string_view>& filters) override {
    return Chosen(title, filters, std::nullopt);
  }
  std::optional<std::string> ChooseFileToSave(std::string_view title,
                                              const std::vector<std::string_view>& filters,
                                              std::string_view suggested) override {
    return Chosen(title, filters, std::string(suggested));
  }
  FileText ReadFile(std::string_view path, std::size_t limit) override {
    const std::string name(path);
    if (const auto problem = read_problems.find(name); problem != read_problems.end()) {
      return {"", problem->second};
    }
    const auto file = files.find(name);
    if (file == files.end()) return {"", FileProblem::kMissing};
    return {file->second.substr(0, limit), FileProblem::kNone};
  }
  FileProblem WriteFile(std::string_view path, std::string_view text) override {
    return Written(path, [&] { files[std::string(path)] = text; });
  }
  FileProblem WritePdf(std::string_view path, std::string_view title,
                       std::string_view text) override {
    const auto keep = [&] { pdfs[std::string(path)] = {std::string(title), std::string(text)}; };
    return Written(path, keep);
  }
  // The working's PDF is kept as WritePdf keeps one, its picture by what it says.
  FileProblem WriteWorkingPdf(std::string_view path, std::string_view title, std::string_view text,
                              const picture::SystemPicture& picture) override {
    const auto keep = [&] {
      pdfs[std::string(path)] = {std::string(title), std::string(text)};
      pdf_pictures[std::string(path)] = picture.lines ? picture.lines->sentences
                                        : picture.planes
                                            ? picture.planes->sentences
                                            : std::vector<std::string>{picture.not_drawn};
    };
    return Written(path, keep);
  }
  std::optional<WorksheetChoice> AskForWorksheet(const WorksheetQuestion& question) override {
    worksheet_questions.push_back(question);
    if (worksheet_answers.empty()) {
      ADD_FAILURE() << "a worksheet dialog the script has no answer for";
      return std::nullopt;
    }
    std::optional<WorksheetChoice> answer = std::move(worksheet_answers.front());
    worksheet_answers.pop_front();
    return answer;
  }
  // Each sheet is kept as asked for, also where its file cannot be written.
  FileProblem WriteWorksheet(const std::vector<WorksheetContent>& versions,
                             std::string_view path) override {
    worksheets.push_back({versions.front(), versions, std::string(path)});
    return Written(path, [] {});
  }
  // Said as a message is, the file it offers to open kept beside.
  void ShowWrittenFile(std::string_view text, std::string_view title, std::string_view open,
                       std::string_view path) override {
    messages.push_back({std::string(title), std::string(text)});
    written_files.push_back({std::string(open), std::string(path)});
  }

  // The caption a label shows now.
  std::string Caption(const std::string& label) const {
    const auto found = captions.find(label);
    return found == captions.end() ? std::string() : found->second;
  }
  const std::string& CoefficientLabel(int row, int column) const {
    return layout_.coefficient_labels[row - 1][column - 1];
  }
  // What the label of an entry shows now.
  std::string EntryCaption(int row, int column) const {
    return Caption(CoefficientLabel(row, column));
  }
  // What the row and the column index labels show now, side by side.
  std::string Indexes() const {
    return Caption(layout_.row_index_label) + Caption(layout_.column_index_label);
  }
  std::vector<std::string> Results() const {
    std::vector<std::string> shown;
    for (const std::string& label : layout_.result_labels) shown.push_back(Caption(label));
    return shown;
  }
  std::vector<std::string> ResultDescriptions() const {
    std::vector<std::string> shown;
    for (const std::string& label : layout_.result_labels) {
      const auto found = descriptions.find(label);
      shown.push_back(found == descriptions.end() ? std::string() : found->second);
    }
    return shown;
  }
  // What the index labels showed at each prompt, in order.
  std::vector<std::string> IndexesAtEachPrompt() const {
    std::vector<std::string> indexes;
    for (const Prompt& prompt : prompts) indexes.push_back(prompt.indexes);
    return indexes;
  }

  std::deque<Answer> answers;
  std::map<std::string, std::string> captions;
  std::map<std::string, std::string> descriptions;
  std::map<std::string, std::string> roles;
  // The labels drawn faded, and the window's note ("" while it is hidden).
  std::set<std::string> faded;
  std::string note;
  // What a screen reader was told, in order.
  std::vector<std::string> announced;
  std::vector<Prompt> prompts;
  std::vector<Shown> messages;
  std::vector<Shown> texts;
  std::vector<Failure> failures;
  std::string clipboard;
  bool clipboard_answers = true;  // false: the clipboard's owner does not answer
  // The worksheet dialog: its answers in order (none: Cancel), and each question it was asked.
  std::deque<std::optional<WorksheetChoice>> worksheet_answers;
  std::vector<WorksheetQuestion> worksheet_questions;
  // Each sheet asked to be written (write_problems says which cannot be).
  struct Sheet {
    WorksheetContent sheet;  // the first version
    std::vector<WorksheetContent> versions;
    std::string path;
  };
  std::vector<Sheet> worksheets;
  // The box that says a file was written: its button that opens the file, and the file.
  struct WrittenFile {
    std::string open;
    std::string path;
  };
  std::vector<WrittenFile> written_files;
  int unloads = 0;

  // The buttons of each window of text shown; the captions of those the script presses, in order.
  std::vector<std::vector<std::string>> text_buttons;
  std::deque<std::string> presses;
  // A file dialog as it opened: its title, its filters, and the file it suggested ("" to open).
  struct FileDialog {
    std::string title;
    std::vector<std::string> filters;
    std::optional<std::string> suggested;
  };
  std::vector<FileDialog> file_dialogs;
  // What each file dialog answers: a path, or kCancel.
  std::deque<Answer> chosen_files;
  // A file system of its own: each file's bytes, each PDF's title and text, and the files that
  // cannot be read or written, with why.
  std::map<std::string, std::string> files;
  std::map<std::string, Shown> pdfs;
  std::map<std::string, std::vector<std::string>> pdf_pictures;
  std::map<std::string, FileProblem> read_problems;
  std::map<std::string, FileProblem> write_problems;

 private:
  Answer Answered(std::string_view prompt, std::string_view title,
                  std::optional<std::string> current) {
    prompts.push_back({std::string(title), std::string(prompt), std::move(current),
                       Caption(layout_.row_index_label) + Caption(layout_.column_index_label),
                       captions});
    if (answers.empty()) {
      ADD_FAILURE() << "a prompt the script has no answer for: " << prompt;
      return kCancel;
    }
    Answer answer = std::move(answers.front());
    answers.pop_front();
    return answer;
  }

  Answer Chosen(std::string_view title, const std::vector<std::string_view>& filters,
                std::optional<std::string> suggested) {
    file_dialogs.push_back({std::string(title), {filters.begin(), filters.end()}, suggested});
    if (chosen_files.empty()) {
      ADD_FAILURE() << "a file dialog the script has no answer for: " << title;
      return kCancel;
    }
    Answer chosen = std::move(chosen_files.front());
    chosen_files.pop_front();
    return chosen;
  }
  template <typename Write>
  FileProblem Written(std::string_view path, Write write) {
    if (const auto problem = write_problems.find(std::string(path));
        problem != write_problems.end()) {
      return problem->second;
    }
    write();
    return FileProblem::kNone;
  }

  WindowLayout layout_;
};

}  // namespace solver::testing
