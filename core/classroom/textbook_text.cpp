#include "core/classroom/textbook_text.h"

#include <initializer_list>
#include <string_view>

#include "core/classroom/sheet_texts.h"
#include "core/exact/rational_text.h"
#include "core/text/unknowns.h"
#include "core/text/wording.h"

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

constexpr std::string_view kParameterNames[] = {"t", "s"};

// A value before a letter: a fraction in parentheses, so that 3/2t is not read as 3/(2t).
std::string Coefficient(const Rational& magnitude) {
  if (magnitude == Rational(1)) return "";
  return magnitude.IsInteger() ? FractionText(magnitude)
                               : Concatenated({"(", FractionText(magnitude), ")"});
}

// "3 − 2t", "t", "1 − t − s", "0": the constant first, then each parameter with its sign.
std::string GeneralTermText(const GeneralTerm& term) {
  std::string text = term.constant.IsZero() ? "" : TextbookNumber(term.constant);
  for (std::size_t k = 0; k < term.per_parameter.size(); ++k) {
    const Rational& coefficient = term.per_parameter[k];
    if (coefficient.IsZero()) continue;
    const std::string piece = Concatenated({Coefficient(coefficient.Abs()), kParameterNames[k]});
    if (text.empty()) {
      text = coefficient.Sign() < 0 ? Concatenated({kMinus, piece}) : piece;
    } else {
      text += Concatenated({" ", coefficient.Sign() < 0 ? kMinus : "+", " ", piece});
    }
  }
  return text.empty() ? std::string("0") : text;
}

// The general solution, every unknown given: "x = 3 − 2t; y = t", with its parameters named.
std::string GeneralSolutionLine(const ExactAnswer& answer) {
  std::vector<std::string> unknowns;
  for (std::size_t k = 0; k < answer.general.size(); ++k) {
    unknowns.push_back(Concatenated({kUnknownNames[k], " = ", GeneralTermText(answer.general[k])}));
  }
  const std::string solution = Joined(unknowns, kBetween);
  return Filled(answer.free_unknowns.size() == 1 ? sheet_texts::kGeneralSolutionOfOne
                                                 : sheet_texts::kGeneralSolutionOfTwo,
                {{"solution", solution}});
}

// The smallest set of equations that contradict each other, by their numbers.
std::string ContradictionLine(const ExactAnswer& answer) {
  std::vector<std::string> numbers;
  const Dependency& smallest = answer.dependencies.front();
  for (std::size_t k = 0; k < smallest.multipliers.size(); ++k) {
    if (!smallest.multipliers[k].IsZero()) numbers.push_back(std::to_string(k + 1));
  }
  return Filled(sheet_texts::kContradiction, {{"equations", Listed(numbers)}});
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
      answer_line = ContradictionLine(answer);
      break;
    case Verdict::kInfinite:
      answer_line = GeneralSolutionLine(answer);
      break;
  }
  return {Joined(determinants, kBetween), answer_line};
}

}  // namespace solver
