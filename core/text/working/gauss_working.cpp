/*
 * Writes Gaussian elimination as it is carried out: the same loop changes the rows and describes
 * each change. The system becomes LinearEquation rows, which go through swaps and combinations
 * column by column until they are in echelon form, with the matrix shown again after each change.
 * Rows left without unknowns are then judged, and a contradiction ends the text there. Otherwise
 * the collected pivots go to AppendWayBack, which finishes the working.
 */
#include <utility>

#include "core/exact/multiples.h"
#include "core/exact/rational_text.h"
#include "core/text/wording.h"
#include "core/text/working/method_steps.h"
#include "core/text/working/method_wording.h"
#include "core/text/working/method_workings.h"
#include "core/text/working/monospace.h"
#include "core/text/working/way_back.h"

namespace solver {
namespace {

namespace words = method_wording;

// The matrix, a row a line: "( 1   1   1 |  6 )".
void AppendMatrix(std::string& out, const std::vector<LinearEquation>& rows) {
  std::vector<std::vector<std::string>> cells;
  for (const LinearEquation& row : rows) {
    std::vector<std::string>& line = cells.emplace_back();
    for (const Rational& coefficient : row.coefficients) line.push_back(FractionText(coefficient));
    line.push_back(FractionText(row.constant));
  }
  for (const std::string& line : AlignedColumns(cells, " | ")) AppendLine(out, "( " + line + " )");
}

// R1, R2 and so on name positions in the current matrix. After a swap, R2 need not be the system's
// second equation; the row's origin still tells where it came from.
std::string RowName(std::size_t row) { return "R" + std::to_string(row + 1); }

// "R2 → R2 - 2·R1", "R3 → 2·R3 + 3·R1": the row's factor first, then the pivot row's.
std::string OperationText(std::size_t row, const Rational& row_factor, std::size_t pivot,
                          const Rational& pivot_factor) {
  std::string text = RowName(row) + " → ";
  if (row_factor != Rational(1)) text += FractionText(row_factor) + "·";
  text += RowName(row);
  // The pivot factor's sign becomes the operator and only its magnitude is written, so -2 gives "-
  // 2·R1". A factor of 1 is left out.
  text += pivot_factor.Sign() < 0 ? " - " : " + ";
  const Rational magnitude = pivot_factor.Abs();
  if (magnitude != Rational(1)) text += ValueFactor(magnitude, true) + "·";
  return text + RowName(pivot);
}

}  // namespace

std::string GaussWorking(const ExactSystem& system) {
  const int n = system.n();
  const std::vector<std::string> names = UnknownNames(n);
  std::string out;
  std::vector<LinearEquation> rows = EquationsOf(system);
  out += std::string(words::kMatrix) + '\n';
  AppendMatrix(out, rows);
  EndStep(out);

  std::vector<Pivot> pivots;
  // Rows before next are finished pivot rows and are not changed again. It advances only when a
  // column yields a pivot, so it is also the number of pivots.
  std::size_t next = 0;
  bool changed = false;
  for (int column = 0; column < n && next < rows.size(); ++column) {
    const std::string& name = names[static_cast<std::size_t>(column)];
    std::size_t swap = next;
    while (swap < rows.size() && !rows[swap].Has(column)) ++swap;
    if (swap == rows.size()) continue;  // no row has this unknown: it stays free
    std::string_view reason = words::kSwapForZero;
    // Looked for only when the row in place already has the unknown. After a zero, the first row
    // that has the unknown is taken, even if a later one holds a 1.
    if (swap == next && rows[next].At(column).Abs() != Rational(1)) {
      // A 1 or -1 below makes the pivot that needs no fractions.
      for (std::size_t k = next + 1; k < rows.size(); ++k) {
        if (rows[k].At(column).Abs() == Rational(1)) {
          swap = k;
          reason = words::kSwapForUnit;
          break;
        }
      }
    }
    if (swap != next) {
      std::swap(rows[swap], rows[next]);
      // The swap is already done, so rows[next] is the new pivot row and the value shown is the 1
      // or -1 that was fetched.
      out += reason == words::kSwapForZero
                 ? Format(reason, {{"row", std::to_string(next + 1)},
                                   {"other", std::to_string(swap + 1)},
                                   {"unknown", name}})
                 : Format(reason, {{"row", std::to_string(next + 1)},
                                   {"other", std::to_string(swap + 1)},
                                   {"value", FractionText(rows[next].At(column))},
                                   {"unknown", name}});
      out += '\n';
      AppendMatrix(out, rows);
      EndStep(out);
      changed = true;
    }

    // Stays valid as a reference because the loop below assigns only to rows after next.
    const LinearEquation& lead = rows[next];
    std::vector<std::string> operations;
    bool scaled = false;
    for (std::size_t k = next + 1; k < rows.size(); ++k) {
      if (!rows[k].Has(column)) continue;
      const Rational ratio = rows[k].At(column) / lead.At(column);
      Rational row_factor(1);
      Rational pivot_factor = -ratio;
      if (!ratio.IsInteger()) {
        // Both rows by whole numbers instead of a fraction of the pivot row.
        const Rational multiple = CommonMultiple(lead.At(column), rows[k].At(column));
        // Taking the absolute value leaves any minus sign to the pivot's factor. For a pivot 2
        // over a 3 with common multiple 6, the row factor is 6 / 3 = 2 and the pivot factor -(2·3)
        // / 2 = -3: "R2 → 2·R2 - 3·R1", and 2·3 - 3·2 = 0.
        row_factor = multiple / rows[k].At(column).Abs();
        pivot_factor = -(row_factor * rows[k].At(column)) / lead.At(column);
        scaled = true;
      }
      operations.push_back(OperationText(k, row_factor, next, pivot_factor));
      rows[k] = Combination(row_factor, rows[k], pivot_factor, lead);
    }
    if (!operations.empty()) {
      // One scaled row is enough to choose the whole-number wording for the entire step.
      out += Format(scaled ? words::kClearBelowWhole : words::kClearBelow,
                    {{"unknown", name}, {"row", std::to_string(next + 1)}});
      out += '\n';
      for (const std::string& operation : operations) AppendLine(out, operation);
      AppendMatrix(out, rows);
      EndStep(out);
      changed = true;
    }
    pivots.push_back({rows[next], column, false});
    ++next;
  }

  // With every coefficient zero there is no pivot and no echelon form to show.
  if (next > 0) {
    out += std::string(changed ? words::kEchelon : words::kAlreadyEchelon) + '\n';
    for (std::size_t k = 0; k < next; ++k) AppendLine(out, EquationText(rows[k]));
    EndStep(out);
  }
  // The rows below the last pivot have no unknown left.
  for (std::size_t k = next; k < rows.size(); ++k) {
    out += Format(words::kRowReads, {{"row", std::to_string(k + 1)}}) + '\n';
    AppendLine(out, EquationText(rows[k]));
    // The first row judged a contradiction ends the working, so the way back runs only when none
    // was found.
    if (AppendJudgement(out, rows[k])) {
      AppendContradiction(out, rows[k]);
      return out;
    }
    EndStep(out);
  }
  AppendWayBack(out, system, pivots);
  return out;
}

}  // namespace solver
