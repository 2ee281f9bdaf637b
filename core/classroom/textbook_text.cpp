#include "core/classroom/textbook_text.h"

#include <initializer_list>
#include <string_view>

#include "core/exact/rational_text.h"
#include "core/text/messages.h"
#include "core/text/unknowns.h"

namespace solver {
namespace {

constexpr std::string_view kMinus = "\u2212";
// Between the values of one line of the key: a comma would read as a decimal comma.
constexpr std::string_view kBetween = "; ";

// The parts one after the other. Appended, not added up with operator+: GCC 12 at -O3 warns of an
// overlap in such a chain that is not there (-Wrestrict).
std::string Concatenated(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (std::string_view part : parts) text += part;
  return text;
}

std::string Joined(const std::vector<std::string>& parts, std::string_view between) {
  std::string text;
  for (const std::string& part : parts) {
    if (part.empty()) continue;
    if (!text.empty()) text += between;
    text += part;
  }
  return text;
}

}  // namespace

std::string TextbookNumber(const Rational& value) {
  const std::string magnitude = FractionText(value.Abs());
  return value.Sign() < 0 ? Concatenated({kMinus, magnitude}) : magnitude;
}

std::vector<WorksheetContent::Align> TextbookColumns(int n) {
  using Align = WorksheetContent::Align;
  std::vector<Align> columns = {Align::kRight};
  for (int k = 1; k < n; ++k) columns.insert(columns.end(), {Align::kCenter, Align::kRight});
  columns.insert(columns.end(), {Align::kCenter, Align::kRight});
  return columns;
}

WorksheetContent::Equation TextbookEquation(const ExactSystem& system, int row) {
  const int n = system.n();
  WorksheetContent::Equation equation;
  bool first = true;
  for (int column = 1; column <= n; ++column) {
    const Rational& coefficient = system.At(row, column);
    std::string sign;
    std::string term;
    if (!coefficient.IsZero()) {
      const Rational magnitude = coefficient.Abs();
      // A fraction before its unknown in parentheses, so that 3/2x is not read as 3/(2x).
      if (!(magnitude == Rational(1))) {
        term = magnitude.IsInteger() ? FractionText(magnitude)
                                     : Concatenated({"(", FractionText(magnitude), ")"});
      }
      term += kUnknownNames[static_cast<std::size_t>(column - 1)];
      if (first) {
        if (coefficient.Sign() < 0) term.insert(0, kMinus);
      } else {
        sign = coefficient.Sign() < 0 ? std::string(kMinus) : "+";
      }
      first = false;
    }
    if (column > 1) equation.cells.push_back(sign);
    equation.cells.push_back(term);
  }
  // A string, not a literal, for the same warning of GCC 12.
  if (first) equation.cells.front() = std::string("0");
  equation.cells.push_back("=");
  equation.cells.push_back(TextbookNumber(system.At(row, n + 1)));
  equation.line = Joined(equation.cells, " ");
  return equation;
}

std::vector<std::string> AnswerKeyLines(const ExactSystem& system) {
  const ExactAnswer answer = SolveExactly(system);
  std::vector<std::string> determinants = {Concatenated({"D = ", TextbookNumber(answer.D)})};
  for (std::size_t k = 0; k < answer.column_determinants.size(); ++k) {
    determinants.push_back(Concatenated(
        {"D", kUnknownNames[k], " = ", TextbookNumber(answer.column_determinants[k])}));
  }
  std::string answer_line;
  switch (answer.verdict) {
    case Verdict::kUnique: {
      std::vector<std::string> unknowns;
      for (std::size_t k = 0; k < answer.unknowns.size(); ++k) {
        unknowns.push_back(
            Concatenated({kUnknownNames[k], " = ", TextbookNumber(answer.unknowns[k])}));
      }
      answer_line = Joined(unknowns, kBetween);
      break;
    }
    case Verdict::kInconsistent:
      answer_line = messages::kNoSolution;
      break;
    case Verdict::kInfinite:
      answer_line = messages::kInfinitelyMany;
      break;
  }
  return {Joined(determinants, kBetween), answer_line};
}

}  // namespace solver
