#pragma once

#include <optional>
#include <vector>

#include "core/exact/rational.h"
#include "core/exact/verdict.h"

namespace solver {

// n linear equations in n unknowns (n = 2 or 3) with exact coefficients: n rows of n + 1 values,
// the constant term last in each row. Rows and columns are numbered from 1.
class ExactSystem {
 public:
  explicit ExactSystem(int n);

  int n() const { return n_; }
  Rational& At(int row, int column) { return entries_[Index(row, column)]; }
  const Rational& At(int row, int column) const { return entries_[Index(row, column)]; }

 private:
  std::size_t Index(int row, int column) const;

  int n_;
  std::vector<Rational> entries_;
};

// The determinant of the coefficients with the constant terms in place of column `replaced`
// (1 to n), or of the coefficients themselves when `replaced` is 0: D, Dx, Dy, Dz.
Rational Determinant(const ExactSystem& system, int replaced = 0);

// An unknown of a system with infinitely many solutions, in terms of the free unknowns taken as
// parameters: constant + Σ per_parameter[k] · parameter k.
struct GeneralTerm {
  Rational constant;
  std::vector<Rational> per_parameter;
};

// How the equations depend on each other: multipliers, one per equation (zero where the equation
// takes no part), whose combination of the equations' left sides is zero. `constant` is the
// same combination of the right sides: zero when the equations agree, not zero when they
// contradict each other (the combination reads 0 = constant). The last equation taking part has
// the multiplier 1, and no smaller set of the equations has such a combination.
struct Dependency {
  std::vector<Rational> multipliers;
  Rational constant;
};

// The exact answer of a system.
struct ExactAnswer {
  Verdict verdict = Verdict::kInfinite;
  Rational D;
  std::vector<Rational> column_determinants;  // Dx, Dy (, Dz)
  int coefficient_rank = 0;
  int augmented_rank = 0;
  // kUnique: x, y (, z).
  std::vector<Rational> unknowns;
  // kInfinite: the unknowns (0 for x) taken as parameters, in order, and every unknown in terms
  // of them.
  std::vector<int> free_unknowns;
  std::vector<GeneralTerm> general;
  // kInconsistent: a smallest set of equations that contradict each other. kInfinite: the
  // smallest sets of equations that say the same (as many as the equations have to spare).
  std::vector<Dependency> dependencies;
};

// Unique when D is not zero; otherwise no solution when the coefficients have a lower rank than
// the augmented matrix, infinitely many when the ranks are equal.
ExactAnswer SolveExactly(const ExactSystem& system);

}  // namespace solver
