#include "core/window/system_editor.h"

#include <optional>

#include "core/exact/rational_text.h"
#include "core/solver/numbers.h"
#include "core/text/messages.h"
#include "core/text/read/mixed_number.h"
#include "core/text/read/system_reader.h"
#include "core/text/spoken/spoken.h"
#include "core/text/text_limits.h"
#include "core/text/unknowns.h"
#include "core/text/utf8.h"
#include "core/text/wording.h"
#include "core/text/write/failure_report.h"
#include "core/text/write/system_writer.h"

namespace solver {
namespace {

// A field holds what a prompt takes, and no more: a text beyond that could not be changed at its
// prompt, as a paste's entry could not.
constexpr std::string_view kTooLongField =
    "Коефициентът {entry} е твърде дълъг: позволени са най-много {count} знака.";

// A field's text as an entry holds it: a mixed number as its exact value, else as typed.
std::string EntryText(const std::string& cell) {
  if (!ReadNumber(cell).IsNumber()) {
    if (const std::optional<Rational> mixed = MixedNumberValue(cell)) return ExactEntryText(*mixed);
  }
  return cell;
}

bool AllEmpty(const std::vector<std::string>& cells) {
  for (const std::string& cell : cells) {
    if (!cell.empty()) return false;
  }
  return true;
}

}  // namespace

SystemEditor::SystemEditor(const CoefficientStore& entries) : n_(entries.n()) {
  words_.title = messages::kEditSystemTitle;
  words_.grid_label = messages::kEditSystemGrid;
  words_.box_label = messages::kEditSystemBox;
  for (int column = 0; column < n_; ++column) {
    words_.column_headings.emplace_back(kUnknownNames[static_cast<std::size_t>(column)]);
  }
  words_.column_headings.emplace_back(messages::kConstantHeading);
  for (int row = 1; row <= n_; ++row) {
    for (int column = 1; column <= n_ + 1; ++column) {
      cells_.push_back(entries.EntryAt(row, column).Text());
    }
  }
  WriteEquations();
}

void SystemEditor::WriteEquations() {
  problem_ = {};
  equations_ = AllEmpty(cells_) ? std::string() : SystemText(Entries());
}

void SystemEditor::SetCell(int row, int column, std::string_view text) {
  cells_[Index(row, column)] = std::string(text);
  WriteEquations();
}

void SystemEditor::SetEquations(std::string_view text) {
  equations_ = std::string(text);
  problem_ = {};
  const PastedSystem read = ReadSystem(text, n_, TextSource::Editor());
  // An empty box is the empty grid, as an empty grid writes an empty box.
  if (!read.Accepted() && read.refusal->kind == RefusalKind::kEmpty) {
    for (std::string& cell : cells_) cell.clear();
    return;
  }
  if (!read.Accepted()) {
    problem_ = {read.refusal_text, read.refusal->place.line, read.refusal->place.column};
    return;
  }
  cells_ = read.entries;
}

// In the failure report's words: the sentence it would open with at the solve.
std::string SystemEditor::CellProblem(int row, int column) const {
  const std::string& cell = Cell(row, column);
  if (CharacterCount(cell) > kMaxEntryCharacters) {
    return Format(kTooLongField, {{"entry", EntryName(row, column)},
                                  {"count", std::to_string(kMaxEntryCharacters)}});
  }
  if (cell.empty() || MixedNumberValue(cell)) return {};
  const std::optional<NumberProblem> problem = ReadNumber(cell).problem;
  if (!problem) return {};
  const std::string report = FailureReportText(
      Failure::AtEntry(problem->kind, EntryPlace{row, column}, cell, problem->fault));
  return report.substr(0, report.find('\n'));
}

std::string SystemEditor::CellName(int row, int column) const {
  return spoken::EntryPlace(row, column, n_);
}

bool SystemEditor::CanAccept() const {
  if (!problem_.text.empty()) return false;
  for (int row = 1; row <= n_; ++row) {
    for (int column = 1; column <= n_ + 1; ++column) {
      if (!CellProblem(row, column).empty()) return false;
    }
  }
  return true;
}

CoefficientStore SystemEditor::Entries() const {
  EntryTexts texts;
  for (const std::string& cell : cells_) {
    texts.push_back(cell.empty() ? std::nullopt : std::optional<std::string>(EntryText(cell)));
  }
  return CoefficientStore::FromTexts(n_, texts);
}

}  // namespace solver
