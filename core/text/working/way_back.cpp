/*
 * Computes the back substitution of an eliminated system in exact rationals and writes it out as
 * worked text in the same pass. A value is held as a constant plus one coefficient per free
 * unknown, so a single solution and a family of solutions go through the same arithmetic.
 * AppendWayBack gives the free unknowns their parameters, then walks the pivots backwards, storing
 * each result before the next step reads it. Only when nothing is free does it go on to put the
 * values into the equations of the system.
 */
#include "core/text/working/way_back.h"

#include "core/exact/rational_text.h"
#include "core/text/wording.h"
#include "core/text/working/method_wording.h"

namespace solver {
namespace {

namespace words = method_wording;

// The sum constant + per_parameter[0]·first parameter + …: with one free unknown, 2 - t is
// constant 2 and {-1}. Values that are combined need vectors of equal length, one slot per free
// unknown.
struct Value {
  Rational constant;
  std::vector<Rational> per_parameter;

  // Also true of an empty vector, the case of a system with one solution.
  bool IsNumber() const {
    for (const Rational& coefficient : per_parameter) {
      if (!coefficient.IsZero()) return false;
    }
    return true;
  }
  std::string Text() const {
    return LinearText(constant, per_parameter, ParameterNames(per_parameter.size()));
  }
  void Add(const Rational& factor, const Value& other) {
    constant += factor * other.constant;
    for (std::size_t k = 0; k < per_parameter.size(); ++k) {
      per_parameter[k] += factor * other.per_parameter[k];
    }
  }
};

// coefficient · value, as a term of a sum: "29/14", " + 2·(8/7)", " - (2 - t)", " + t".
std::string SubstitutedTerm(const Rational& coefficient, const Value& value, bool first) {
  // The body is built from the magnitude alone; the sign is put on at the end, where it depends on
  // the term's place in the sum.
  const Rational magnitude = coefficient.Abs();
  const bool unit = magnitude == Rational(1);
  const std::string factor = unit ? "" : ValueFactor(magnitude, true) + "·";
  std::string body;
  if (value.IsNumber()) {
    // The flag is false only when no factor stands before the number: "29/14" alone, but "2·(8/7)"
    // after a factor.
    body = factor + ValueFactor(value.constant, !unit);
  } else if (const std::string text = value.Text(); value.constant.IsZero() && text.size() == 1) {
    // A parameter alone: "5t", as a term is written.
    body = TermText(magnitude, text, true);
  } else {
    // Brackets keep the sign and the factor over the whole sum: 3 times 2 - t is "3·(2 - t)".
    body = factor + "(" + text + ")";
  }
  if (first) return (coefficient.Sign() < 0 ? "-" : "") + body;
  return (coefficient.Sign() < 0 ? " - " : " + ") + body;
}

void AppendFreeUnknowns(std::string& out, const std::vector<int>& free) {
  if (free.empty()) return;
  if (free.size() == 1) {
    out += Format(words::kOneFree, {{"first", UnknownName(free[0])}});
  } else if (free.size() == 2) {
    out += Format(words::kTwoFree,
                  {{"first", UnknownName(free[0])}, {"second", UnknownName(free[1])}});
  } else {
    // This sentence takes no names, unlike the two above.
    out += words::kThreeFree;
  }
  out += '\n';
  EndStep(out);
}

// One pivot's unknown from the values of the others.
Value AppendBackStep(std::string& out, const Pivot& pivot, const std::vector<Value>& values) {
  const LinearEquation& equation = pivot.equation;
  const int n = static_cast<int>(equation.coefficients.size());
  const int unknown = pivot.unknown;
  const Rational& lead = equation.At(unknown);
  std::vector<int> others;
  // The parameter count is taken from the first value, so values must not be empty.
  Value rest{equation.constant, std::vector<Rational>(values.front().per_parameter.size())};
  for (int k = 0; k < n; ++k) {
    if (k == unknown || !equation.Has(k)) continue;
    others.push_back(k);
    rest.Add(-equation.At(k), values[static_cast<std::size_t>(k)]);
  }
  Value result = rest;
  result.constant = rest.constant / lead;
  for (Rational& coefficient : result.per_parameter) coefficient = coefficient / lead;
  const std::string name = UnknownName(unknown);

  if (pivot.expressed) {
    // Written as "y = …" when expressed; a number then needs nothing more.
    if (others.empty()) return result;
    out += Format(words::kBackIntoExpression,
                  {{"unknowns", UnknownsListed(others)}, {"unknown", name}}) +
           '\n';
    // In the order the expression is written: "7·(17/13) - 8" for "7z - 8".
    std::string leading;    // the terms, the first as a sum begins with it
    std::string following;  // the same terms after a constant
    for (int k : others) {
      // Expressing the unknown moves the term across and divides by lead: in 2x + 4y = 6 the
      // factor of y is -2.
      const Rational factor = -equation.At(k) / lead;
      const Value& value = values[static_cast<std::size_t>(k)];
      leading += SubstitutedTerm(factor, value, leading.empty());
      following += SubstitutedTerm(factor, value, false);
    }
    const Rational constant = equation.constant / lead;
    std::string substituted = leading;
    // A negative constant goes last if the terms don't open with a minus. Any other nonzero
    // constant goes first, followed by the terms with spaced signs, as in "3 - 2·5"; a zero one is
    // left out. Reading front() needs a term, which the return for empty others ensures.
    if (constant.Sign() < 0 && leading.front() != '-') {
      substituted += " - " + FractionText(constant.Abs());
    } else if (!constant.IsZero()) {
      substituted = FractionText(constant) + following;
    }
    // "= 1 - t - s" once where putting the parameters in is all there is to do.
    std::string line = name + " = " + ExpressionText(equation, unknown) + " = " + substituted;
    if (substituted != result.Text()) line += " = " + result.Text();
    AppendLine(out, line);
    EndStep(out);
    return result;
  }
  if (others.empty()) {
    // "x = 3" says it already.
    if (lead == Rational(1)) return result;
    out +=
        Format(words::kFindFrom, {{"equation", EquationText(equation)}, {"unknown", name}}) + '\n';
    AppendLine(out, name + " = " + result.Text());
    EndStep(out);
    return result;
  }
  out += Format(words::kBackIntoEquation,
                {{"unknowns", UnknownsListed(others)}, {"equation", EquationText(equation)}}) +
         '\n';
  std::string substituted;
  // The equation is rewritten in column order with its own unknown kept and the others replaced;
  // an empty string so far marks the first term.
  for (int k = 0; k < n; ++k) {
    if (!equation.Has(k)) continue;
    substituted += k == unknown
                       ? TermText(lead, name, substituted.empty())
                       : SubstitutedTerm(equation.At(k), values[static_cast<std::size_t>(k)],
                                         substituted.empty());
  }
  AppendLine(out, substituted + " = " + FractionText(equation.constant));
  // With a lead of 1 this line would only repeat the next one.
  if (lead != Rational(1)) AppendLine(out, TermText(lead, name, true) + " = " + rest.Text());
  AppendLine(out, name + " = " + result.Text());
  EndStep(out);
  return result;
}

// Meant for values without parameters: left adds up only the constants. Rows and columns of the
// system count from 1, with the right side in column n + 1, while values counts from 0.
void AppendCheck(std::string& out, const ExactSystem& system, const std::vector<Value>& values) {
  const int n = system.n();
  std::vector<int> all;
  for (int k = 0; k < n; ++k) all.push_back(k);
  out += Format(words::kCheck, {{"unknowns", UnknownsListed(all)}}) + '\n';
  for (int row = 1; row <= n; ++row) {
    std::string line;
    Rational left;
    for (int column = 1; column <= n; ++column) {
      const Rational& coefficient = system.At(row, column);
      if (coefficient.IsZero()) continue;
      const Value& value = values[static_cast<std::size_t>(column - 1)];
      left += coefficient * value.constant;
      line += SubstitutedTerm(coefficient, value, line.empty());
    }
    if (line.empty()) line = "0";
    // Both sides are exact rationals, so plain equality decides, with no tolerance.
    const bool holds = left == system.At(row, n + 1);
    AppendLine(out, std::to_string(row) + ") " + line + " = " + FractionText(left) +
                        (holds ? " ✓" : " ✗"));
  }
}

}  // namespace

void AppendWayBack(std::string& out, const ExactSystem& system, const std::vector<Pivot>& pivots) {
  const int n = system.n();
  std::vector<bool> pivotal(static_cast<std::size_t>(n), false);
  for (const Pivot& pivot : pivots) pivotal[static_cast<std::size_t>(pivot.unknown)] = true;
  std::vector<int> free;
  for (int k = 0; k < n; ++k) {
    if (!pivotal[static_cast<std::size_t>(k)]) free.push_back(k);
  }
  std::vector<Value> values(static_cast<std::size_t>(n),
                            Value{Rational(), std::vector<Rational>(free.size())});
  // The p-th free unknown is exactly the p-th parameter: if only z is free, z = 0 + 1·t.
  for (std::size_t p = 0; p < free.size(); ++p) {
    values[static_cast<std::size_t>(free[p])].per_parameter[p] = 1;
  }
  AppendFreeUnknowns(out, free);
  // A pivot's equation may hold, beside its own unknown, only free unknowns and those of later
  // pivots; another unknown would still be read here as its initial zero.
  for (auto pivot = pivots.rbegin(); pivot != pivots.rend(); ++pivot) {
    values[static_cast<std::size_t>(pivot->unknown)] = AppendBackStep(out, *pivot, values);
  }

  if (!free.empty()) {
    // Indexed by the number of free unknowns less one, so there may be at most three.
    constexpr std::string_view kMany[] = {words::kManyOne, words::kManyTwo, words::kManyThree};
    out += kMany[free.size() - 1];
    out += '\n';
    for (int k = 0; k < n; ++k) {
      AppendLine(out, UnknownName(k) + " = " + values[static_cast<std::size_t>(k)].Text());
    }
    return;
  }
  out += std::string(words::kOneSolution) + '\n';
  for (int k = 0; k < n; ++k) {
    // With nothing free the constant is the whole value.
    const Rational& value = values[static_cast<std::size_t>(k)].constant;
    std::string line = UnknownName(k) + " = " + FractionText(value);
    const std::string decimal = SchoolDecimalText(value);
    if (decimal != FractionText(value)) line += " = " + decimal;
    AppendLine(out, line);
  }
  EndStep(out);
  AppendCheck(out, system, values);
}

}  // namespace solver
