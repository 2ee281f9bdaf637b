/*
 * Holds the equation type that the elimination works on and the text forms of its parts.
 * EquationsOf turns a system into equations, Combination derives new ones from them, and the
 * origin vector follows each step, so a derived equation can still be traced to the ones it came
 * from. On the text side TermText writes one term, LinearText joins terms with a constant, and
 * EquationText uses that for the left side.
 */
#include "core/text/working/linear_equation.h"

#include "core/exact/rational_text.h"
#include "core/text/unknowns.h"
#include "core/text/wording.h"

namespace solver {

int LinearEquation::UnknownCount() const {
  int count = 0;
  for (const Rational& coefficient : coefficients) count += coefficient.IsZero() ? 0 : 1;
  return count;
}

std::vector<LinearEquation> EquationsOf(const ExactSystem& system) {
  const int n = system.n();
  std::vector<LinearEquation> equations;
  for (int row = 1; row <= n; ++row) {
    LinearEquation& equation = equations.emplace_back();
    // The system counts rows and columns from 1 and keeps the constant in column n + 1, while the
    // vectors here count from 0.
    for (int column = 1; column <= n; ++column) {
      equation.coefficients.push_back(system.At(row, column));
    }
    equation.constant = system.At(row, n + 1);
    equation.origin.assign(static_cast<std::size_t>(n), Rational());
    // Equation i starts as once itself and zero times the others: for the second of three, (0, 1,
    // 0).
    equation.origin[static_cast<std::size_t>(row - 1)] = 1;
  }
  return equations;
}

// Both equations need equally long vectors, since the first one's lengths drive the loops. The
// result is a separate object, so a caller may assign it over one of the inputs. With R2 - 2·R1 on
// fresh equations the origin becomes (-2, 1, 0).
LinearEquation Combination(const Rational& first_factor, const LinearEquation& first,
                           const Rational& second_factor, const LinearEquation& second) {
  LinearEquation sum = first;
  for (std::size_t k = 0; k < sum.coefficients.size(); ++k) {
    sum.coefficients[k] =
        first_factor * first.coefficients[k] + second_factor * second.coefficients[k];
  }
  sum.constant = first_factor * first.constant + second_factor * second.constant;
  for (std::size_t k = 0; k < sum.origin.size(); ++k) {
    sum.origin[k] = first_factor * first.origin[k] + second_factor * second.origin[k];
  }
  return sum;
}

std::string ValueFactor(const Rational& value, bool multiplied) {
  const std::string text = FractionText(value);
  if (value.Sign() < 0 || (multiplied && !value.IsInteger())) return "(" + text + ")";
  return text;
}

// A zero coefficient is not dropped here but would give "0x", so callers leave such terms out
// first.
std::string TermText(const Rational& coefficient, const std::string& name, bool first) {
  const Rational magnitude = coefficient.Abs();
  std::string body;
  if (magnitude == Rational(1)) {
    body = name;
  } else if (magnitude.IsInteger()) {
    body = FractionText(magnitude) + name;
  } else {
    body = "(" + FractionText(magnitude) + ")" + name;
  }
  if (first) return (coefficient.Sign() < 0 ? "-" : "") + body;
  return (coefficient.Sign() < 0 ? " - " : " + ") + body;
}

std::string LinearText(const Rational& constant, const std::vector<Rational>& coefficients,
                       const std::vector<std::string>& names) {
  std::string terms;
  for (std::size_t k = 0; k < coefficients.size(); ++k) {
    if (coefficients[k].IsZero()) continue;
    // terms.empty() marks the first term written, not index 0, so a leading zero coefficient does
    // not leave a stray " + " in front.
    terms += TermText(coefficients[k], names[k], terms.empty());
  }
  if (constant.IsZero()) return terms.empty() ? "0" : terms;
  // "y - 1" rather than "-1 + y": a minus sign in front only where every part has one.
  if (constant.Sign() < 0 && !terms.empty() && terms.front() != '-') {
    return terms + " - " + FractionText(constant.Abs());
  }
  if (terms.empty()) return FractionText(constant);
  // The leading minus is cut off and written again with spaces: 6 and "-x - z" give "6 - x - z".
  if (terms.front() == '-') return FractionText(constant) + " - " + terms.substr(1);
  return FractionText(constant) + " + " + terms;
}

std::string UnknownName(int unknown) {
  return std::string(kUnknownNames[static_cast<std::size_t>(unknown)]);
}

std::string UnknownsListed(const std::vector<int>& unknowns) {
  std::vector<std::string> names;
  for (int unknown : unknowns) names.push_back(UnknownName(unknown));
  return Listed(names);
}

std::vector<std::string> UnknownNames(int n) {
  std::vector<std::string> names;
  for (int k = 0; k < n; ++k) names.emplace_back(kUnknownNames[static_cast<std::size_t>(k)]);
  return names;
}

// count may be at most 3, the length of the array, because the range is copied without a check.
std::vector<std::string> ParameterNames(std::size_t count) {
  static const char* const kNames[] = {"t", "s", "u"};
  return std::vector<std::string>(kNames, kNames + count);
}

std::string EquationText(const LinearEquation& equation) {
  const int n = static_cast<int>(equation.coefficients.size());
  // Passing a zero constant makes LinearText write the terms alone, and "0" when no unknown is
  // left, which is how "0 = 5" comes about.
  return LinearText(Rational(), equation.coefficients, UnknownNames(n)) + " = " +
         FractionText(equation.constant);
}

}  // namespace solver
