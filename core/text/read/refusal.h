#pragma once

#include <cstddef>
#include <string>

#include "core/solver/numbers.h"

namespace solver {

// Why a text was not read as a system, as data: the kind, the place and what stood there. The
// wording (refusal_text.h) is made from it for the text's source.
enum class RefusalKind {
  // The whole text.
  kTooLong,  // count: the limit in characters
  kEmpty,
  kUtf16,  // UTF-16, by the byte-order mark it opens with, which some editors write, or its nulls
  kUtf32,  // UTF-32, likewise
  // Either form: an entry longer than a prompt takes; name: the entry ("a23"), count: the limit.
  kEntryTooLong,

  // Either form, at a cell or in a line (the place says which). found: the cell's text, or the
  // number as it stood in its line, with its term's minus.
  kNotANumber,
  kNumberTooLarge,   // beyond the double range
  kZeroDenominator,  // a fraction, or an unknown, over zero

  // The numbers form, at a cell.
  kCellCount,  // count: the numbers found; place: the first extra one, or the last

  // The equations form, at a line (and a column where it is one place in it).
  kEquationCount,        // count: the equations found; place: the first extra one, or the last
  kNoEquals,             // found: the line
  kManyEquals,           // found: the line; column: the second "="
  kEmptyLeftSide,        // column: the "="
  kEmptyRightSide,       // column: the "="
  kNoUnknown,            // found: the line
  kForeignUnknown,       // found: the word where an unknown or a number was due
  kSignWithoutTerm,      // found: the sign
  kTimesWithoutNumber,   // found: the multiplication sign
  kTimesWithoutUnknown,  // found: the number and the multiplication sign
  kSlashWithoutNumber,   // found: what stood around the "/"
  kMissingOperator,      // name: the term before; found: what followed it
  kSumTooLarge,          // name: the unknown, or empty for the constant term; found: the sum
  kSumTooPrecise,        // name: as above; the sum, a fraction whose parts a number cannot hold

  // What makes a line no linear equation, or breaks its brackets; found: what stood there.
  kProductOfUnknowns,     // "xy", "x(y + 1)", "(x + 1)(y - 1)"
  kUnknownInDenominator,  // "1/x", "2/(x + y)"
  kPower,                 // "x^2", "x²"
  kIndex,                 // "x₁", "x_1", "x[1]", "x1"
  kUnclosedBracket,       // found: "("
  kUnopenedBracket,       // found: ")"
  kEmptyBrackets,         // found: "()"
};

// Where in the text: a line and a column, or a cell. Lines are numbered as they stand in the
// text, blank lines counted, from 1; columns count characters (an invisible mark too) from 1.
struct TextPlace {
  std::size_t line = 0;    // 0: the whole text
  std::size_t column = 0;  // 0: the whole line
  std::size_t cell = 0;    // the cell's number among the system's numbers, from 1; 0: no cell
  bool operator==(const TextPlace&) const = default;
};

struct Refusal {
  RefusalKind kind = RefusalKind::kEmpty;
  TextPlace place;
  std::string found;
  std::string name;
  std::size_t count = 0;
};

// The refusal of a number's text, by why it is no number.
inline RefusalKind NumberRefusalKind(const NumberProblem& problem) {
  if (problem.kind == FailureKind::kOverflow) return RefusalKind::kNumberTooLarge;
  return problem.fault == TextFault::kZeroDenominator ? RefusalKind::kZeroDenominator
                                                      : RefusalKind::kNotANumber;
}

}  // namespace solver
