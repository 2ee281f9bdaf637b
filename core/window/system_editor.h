#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/solver/coefficient_store.h"
#include "core/window/document_services.h"

namespace solver {

// The editor of the whole system, both its faces: the grid of the entries and the box of the
// equations, in step. A field takes what the prompts take, and a mixed number ("1 1/2"); the box
// is read as a paste is read (ReadSystem), and where it is read the grid shows its entries;
// where a field changes, the box shows the system as Copy writes it (SystemText). It opens on
// the entries given, an unset one an empty field.
class SystemEditor final : public SystemEditing {
 public:
  explicit SystemEditor(const CoefficientStore& entries);

  const Words& words() const override { return words_; }
  int n() const override { return n_; }
  const std::string& Cell(int row, int column) const override { return cells_[Index(row, column)]; }
  const std::string& Equations() const override { return equations_; }
  void SetCell(int row, int column, std::string_view text) override;
  void SetEquations(std::string_view text) override;
  std::string CellProblem(int row, int column) const override;
  const Problem& EquationsProblem() const override { return problem_; }
  std::string CellName(int row, int column) const override;
  bool CanAccept() const override;

  // The entries as OK leaves them: each field's text as typed, a mixed number as its exact value
  // ("1,5", "-7/3", which the prompts' numbers take), an empty field unset.
  CoefficientStore Entries() const;

 private:
  std::size_t Index(int row, int column) const {
    return static_cast<std::size_t>((row - 1) * (n_ + 1) + (column - 1));
  }
  void WriteEquations();

  int n_;
  Words words_;
  std::vector<std::string> cells_;
  std::string equations_;
  Problem problem_;
};

}  // namespace solver
