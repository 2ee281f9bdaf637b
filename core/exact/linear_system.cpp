#include "core/exact/linear_system.h"

#include <bit>
#include <stdexcept>
#include <utility>

namespace solver {
namespace {

using Matrix = std::vector<std::vector<Rational>>;

// Brings the matrix to reduced row echelon form in place; gives the pivot column of each pivot
// row, in order.
std::vector<std::size_t> ReduceRows(Matrix& rows) {
  std::vector<std::size_t> pivots;
  if (rows.empty()) return pivots;
  const std::size_t columns = rows.front().size();
  std::size_t next_row = 0;
  for (std::size_t column = 0; column < columns && next_row < rows.size(); ++column) {
    std::size_t pivot = next_row;
    while (pivot < rows.size() && rows[pivot][column].IsZero()) ++pivot;
    if (pivot == rows.size()) continue;
    std::swap(rows[pivot], rows[next_row]);
    const Rational lead = rows[next_row][column];
    for (Rational& value : rows[next_row]) value = value / lead;
    for (std::size_t other = 0; other < rows.size(); ++other) {
      if (other == next_row || rows[other][column].IsZero()) continue;
      const Rational factor = rows[other][column];
      for (std::size_t k = 0; k < columns; ++k) {
        rows[other][k] -= factor * rows[next_row][k];
      }
    }
    pivots.push_back(column);
    ++next_row;
  }
  return pivots;
}

// A basis of the combinations y of the vectors (Σ y_i · vectors[i] = 0).
std::vector<std::vector<Rational>> Combinations(const Matrix& vectors) {
  // The combination solves the transposed system: one equation per component.
  const std::size_t count = vectors.size();
  const std::size_t components = vectors.front().size();
  Matrix transposed(components, std::vector<Rational>(count));
  for (std::size_t i = 0; i < count; ++i) {
    for (std::size_t k = 0; k < components; ++k) transposed[k][i] = vectors[i][k];
  }
  const std::vector<std::size_t> pivots = ReduceRows(transposed);
  std::vector<std::vector<Rational>> basis;
  for (std::size_t free = 0; free < count; ++free) {
    bool is_pivot = false;
    for (std::size_t pivot : pivots) is_pivot = is_pivot || pivot == free;
    if (is_pivot) continue;
    std::vector<Rational> combination(count);
    combination[free] = 1;
    for (std::size_t row = 0; row < pivots.size(); ++row) {
      combination[pivots[row]] = -transposed[row][free];
    }
    basis.push_back(std::move(combination));
  }
  return basis;
}

// The smallest sets of equations whose rows (the left sides, or the whole rows) are dependent,
// each with its one combination, the last equation taking part scaled to 1; in the order of the
// sets' sizes, then of their equations.
std::vector<std::vector<Rational>> Circuits(const Matrix& rows) {
  const std::size_t n = rows.size();
  std::vector<std::vector<Rational>> circuits;
  for (std::size_t size = 1; size <= n; ++size) {
    for (unsigned mask = 1; mask < (1u << n); ++mask) {
      if (static_cast<std::size_t>(std::popcount(mask)) != size) continue;
      Matrix chosen;
      std::vector<std::size_t> members;
      for (std::size_t row = 0; row < n; ++row) {
        if (mask & (1u << row)) {
          chosen.push_back(rows[row]);
          members.push_back(row);
        }
      }
      const std::vector<std::vector<Rational>> basis = Combinations(chosen);
      // One combination in which every member takes part: no smaller set is dependent.
      if (basis.size() != 1) continue;
      bool full = true;
      for (const Rational& multiplier : basis.front()) full = full && !multiplier.IsZero();
      if (!full) continue;
      std::vector<Rational> combination(n);
      const Rational last = basis.front().back();
      for (std::size_t k = 0; k < members.size(); ++k) {
        combination[members[k]] = basis.front()[k] / last;
      }
      circuits.push_back(std::move(combination));
    }
  }
  return circuits;
}

Rational Combined(const std::vector<Rational>& multipliers, const Matrix& rows, std::size_t k) {
  Rational sum;
  for (std::size_t row = 0; row < rows.size(); ++row) sum += multipliers[row] * rows[row][k];
  return sum;
}

// The rank of the rows of combinations, each a vector over the equations.
std::size_t RankOf(Matrix rows) { return ReduceRows(rows).size(); }

}  // namespace

ExactSystem::ExactSystem(int n) : n_(n) {
  if (n != 2 && n != 3) throw std::invalid_argument("a system has 2 or 3 unknowns");
  entries_.resize(static_cast<std::size_t>(n * (n + 1)));
}

std::size_t ExactSystem::Index(int row, int column) const {
  if (row < 1 || row > n_ || column < 1 || column > n_ + 1) {
    throw std::out_of_range("no entry " + std::to_string(row) + std::to_string(column));
  }
  return static_cast<std::size_t>((row - 1) * (n_ + 1) + (column - 1));
}

namespace {

// Each row scaled by the least common multiple of its denominators: whole numbers, with which a
// determinant needs no reduction to lowest terms until its end. Entries of thousands of digits
// (their denominators powers of ten) make that the difference between milliseconds and far more.
struct WholeRows {
  std::vector<std::vector<mpz_class>> rows;
  mpz_class scale = 1;  // the product of the rows' factors
};

WholeRows Whole(const ExactSystem& system) {
  const int n = system.n();
  WholeRows whole;
  for (int row = 1; row <= n; ++row) {
    mpz_class factor = 1;
    for (int column = 1; column <= n + 1; ++column) {
      mpz_lcm(factor.get_mpz_t(), factor.get_mpz_t(),
              system.At(row, column).value().get_den_mpz_t());
    }
    std::vector<mpz_class>& line = whole.rows.emplace_back();
    for (int column = 1; column <= n + 1; ++column) {
      const mpq_class& value = system.At(row, column).value();
      line.push_back(mpz_class(value.get_num() * mpz_class(factor / value.get_den())));
    }
    whole.scale *= factor;
  }
  return whole;
}

Rational Determinant(const WholeRows& whole, int n, int replaced) {
  auto a = [&](int row, int column) -> const mpz_class& {
    return whole.rows[static_cast<std::size_t>(row - 1)]
                     [static_cast<std::size_t>((column == replaced ? n + 1 : column) - 1)];
  };
  mpz_class value;
  if (n == 2) {
    value = a(1, 1) * a(2, 2) - a(1, 2) * a(2, 1);
  } else {
    value = a(1, 1) * (a(2, 2) * a(3, 3) - a(2, 3) * a(3, 2)) -
            a(1, 2) * (a(2, 1) * a(3, 3) - a(2, 3) * a(3, 1)) +
            a(1, 3) * (a(2, 1) * a(3, 2) - a(2, 2) * a(3, 1));
  }
  return Rational::FromGmp(mpq_class(value, whole.scale));
}

}  // namespace

Rational Determinant(const ExactSystem& system, int replaced) {
  return Determinant(Whole(system), system.n(), replaced);
}

ExactAnswer SolveExactly(const ExactSystem& system) {
  const int n = system.n();
  const auto size = static_cast<std::size_t>(n);
  ExactAnswer answer;
  const WholeRows whole = Whole(system);
  answer.D = Determinant(whole, n, 0);
  for (int column = 1; column <= n; ++column) {
    answer.column_determinants.push_back(Determinant(whole, n, column));
  }

  // D not zero: one solution, both ranks n; no elimination is needed.
  if (!answer.D.IsZero()) {
    answer.verdict = Verdict::kUnique;
    answer.coefficient_rank = answer.augmented_rank = n;
    for (const Rational& column : answer.column_determinants) {
      answer.unknowns.push_back(column / answer.D);
    }
    return answer;
  }

  Matrix augmented(size, std::vector<Rational>(size + 1));
  Matrix left(size, std::vector<Rational>(size));
  for (int row = 1; row <= n; ++row) {
    for (int column = 1; column <= n + 1; ++column) {
      const auto r = static_cast<std::size_t>(row - 1);
      const auto c = static_cast<std::size_t>(column - 1);
      augmented[r][c] = system.At(row, column);
      if (column <= n) left[r][c] = system.At(row, column);
    }
  }
  Matrix reduced = augmented;
  const std::vector<std::size_t> pivots = ReduceRows(reduced);
  answer.augmented_rank = static_cast<int>(pivots.size());
  answer.coefficient_rank = 0;
  for (std::size_t pivot : pivots) answer.coefficient_rank += pivot < size ? 1 : 0;

  if (answer.coefficient_rank < answer.augmented_rank) {
    answer.verdict = Verdict::kInconsistent;
    // Some combination of the left sides vanishes while the right sides' does not; among the
    // smallest sets of equations, the first such.
    for (std::vector<Rational>& multipliers : Circuits(left)) {
      Rational constant = Combined(multipliers, augmented, size);
      if (constant.IsZero()) continue;
      answer.dependencies.push_back({std::move(multipliers), std::move(constant)});
      break;
    }
    return answer;
  }

  answer.verdict = Verdict::kInfinite;
  for (std::size_t column = 0; column < size; ++column) {
    bool is_pivot = false;
    for (std::size_t pivot : pivots) is_pivot = is_pivot || pivot == column;
    if (!is_pivot) answer.free_unknowns.push_back(static_cast<int>(column));
  }
  answer.general.resize(size);
  for (std::size_t unknown = 0; unknown < size; ++unknown) {
    answer.general[unknown].per_parameter.resize(answer.free_unknowns.size());
  }
  for (std::size_t k = 0; k < answer.free_unknowns.size(); ++k) {
    answer.general[static_cast<std::size_t>(answer.free_unknowns[k])].per_parameter[k] = 1;
  }
  for (std::size_t row = 0; row < pivots.size(); ++row) {
    GeneralTerm& term = answer.general[pivots[row]];
    term.constant = reduced[row][size];
    for (std::size_t k = 0; k < answer.free_unknowns.size(); ++k) {
      term.per_parameter[k] = -reduced[row][static_cast<std::size_t>(answer.free_unknowns[k])];
    }
  }
  // As many independent dependencies as the equations have to spare, the smallest first.
  Matrix chosen;
  const std::size_t spare = size - pivots.size();
  for (std::vector<Rational>& multipliers : Circuits(augmented)) {
    if (chosen.size() == spare) break;
    Matrix with = chosen;
    with.push_back(multipliers);
    if (RankOf(with) == with.size()) {
      chosen.push_back(multipliers);
      answer.dependencies.push_back({std::move(multipliers), Rational()});
    }
  }
  return answer;
}

}  // namespace solver
