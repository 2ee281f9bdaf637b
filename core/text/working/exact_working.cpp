/*
 * Turns an already computed exact answer into a worked Cramer's rule text; nothing is solved here,
 * although products and substitutions are recomputed for display. UnwrappedExactWorking writes D
 * and then one determinant per replaced column, and branches on the verdict: quotients and a
 * check, a contradiction, or the dependent equations followed by a general solution. The helpers
 * mostly return one sentence or line, while the Append functions add to the shared output string.
 * Where equations have to be quoted, they come from the system writer's text, split at the equals
 * sign, so the quotes match that text. ExactWorkingText only adds word wrapping.
 */
#include "core/text/working/exact_working.h"

#include <vector>

#include "core/exact/rational_text.h"
#include "core/text/unknowns.h"
#include "core/text/wording.h"
#include "core/text/working/method_wording.h"
#include "core/text/working/monospace.h"
#include "core/text/working/working_catalogue.h"
#include "core/text/write/system_writer.h"

namespace solver {
namespace {

namespace catalogue = working_catalogue;

// The index is the parameter's position in GeneralTerm::per_parameter, so at most three parameters
// can be named. ParameterNames in linear_equation.cpp holds the same letters in the same order;
// change both together.
constexpr std::string_view kParameterNames[] = {"t", "s", "u"};

// A value inside an expression: a negative value or a fraction stands in parentheses.
std::string Factor(const Rational& value) {
  // The condition of the ternary is the whole "negative or not an integer" test. So 5 stays "5",
  // while -5 becomes "(-5)" and 8/7 becomes "(8/7)", which keeps a sign or a slash from running
  // into the operator beside it.
  const std::string text = FractionText(value);
  return value.Sign() < 0 || !value.IsInteger() ? "(" + text + ")" : text;
}

// n may not exceed the number of entries in kUnknownNames, because the index is not checked.
std::string UnknownsListed(int n) {
  std::vector<std::string> names;
  for (int k = 0; k < n; ++k) names.emplace_back(kUnknownNames[static_cast<std::size_t>(k)]);
  return Listed(names);
}

// "уравнение 2" (1-based), and the same at the start of a sentence.
std::string Equation(std::size_t row) {
  // Rows are counted from 0 in dependencies and from 1 in the text, so row 0 reads as equation 1.
  return Format(catalogue::kEquation, {{"number", std::to_string(row + 1)}});
}
std::string EquationFirst(std::size_t row) {
  return Format(catalogue::kEquationFirst, {{"number", std::to_string(row + 1)}});
}

// The working's sentences stand indented under their headings.
constexpr std::string_view kIndent = "  ";

// The equations as the writer writes them, split into their left and right sides.
struct WrittenEquation {
  std::string left;
  std::string right;
};

// Element k is the equation of row k, counted from 0, which lets a dependency's member index
// select its text directly. This holds as long as SystemText writes one line per equation in
// system order.
std::vector<WrittenEquation> WrittenEquations(const CoefficientStore& store) {
  std::vector<WrittenEquation> equations;
  const std::string text = SystemText(store);
  // Relies on each line ending in '\n', the last one too: find would otherwise give npos, and end
  // + 1 would wrap to 0 and restart the scan.
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find('\n', at);
    const std::string line = text.substr(at, end - at);
    // The split is at the last " = " of the line, which must be present; the 3 skipped below is
    // the length of that separator.
    const std::size_t equals = line.rfind(" = ");
    equations.push_back({line.substr(0, equals), line.substr(equals + 3)});
    at = end + 1;
  }
  return equations;
}

// One determinant: its matrix with bars, its terms by the rule of Sarrus (a11·a22 − a12·a21 for
// two unknowns), their products, and its value.
void AppendDeterminant(std::string& out, const ExactSystem& system, int replaced,
                       const Rational& value) {
  // n has to be 2 or 3: any value other than 2 takes the table of six three-factor terms further
  // down.
  const int n = system.n();
  // Reads the matrix with the constants, column n + 1, in place of the replaced column. Columns
  // run from 1, so replaced == 0 matches none of them and gives the plain coefficient matrix for
  // D. No changed matrix is built.
  auto a = [&](int row, int column) -> const Rational& {
    return system.At(row, column == replaced ? n + 1 : column);
  };
  const std::string name =
      replaced == 0 ? "D"
                    : "D" + std::string(kUnknownNames[static_cast<std::size_t>(replaced - 1)]);
  std::vector<std::vector<std::string>> cells;
  for (int row = 1; row <= n; ++row) {
    std::vector<std::string>& line = cells.emplace_back();
    for (int column = 1; column <= n; ++column) line.push_back(FractionText(a(row, column)));
  }
  const std::vector<std::string> rows = AlignedColumns(cells, "  ");
  const std::string lead = name + " = ";
  const std::string blank(Width(lead), ' ');
  // The name stands beside one row only. With two rows the index is 2 / 2 - 1 = 0, the first row;
  // with three it is 3 / 2 = 1, the middle one. The other rows get blanks of the same width, so
  // the bars line up.
  for (std::size_t row = 0; row < rows.size(); ++row) {
    out += "  " + (row == rows.size() / 2 - (n == 2 ? 1 : 0) ? lead : blank) + "| " + rows[row] +
           " |\n";
  }

  // Each term: its sign and its factors as (row, column) pairs.
  struct Term {
    bool added;
    std::vector<std::pair<int, int>> factors;
  };
  // The added terms are the diagonals that run down to the right and the subtracted ones those
  // that run down to the left. The order here is the order on the page, and an added term comes
  // first, so the text opens without a sign.
  const std::vector<Term> terms =
      n == 2
          ? std::vector<Term>{{true, {{1, 1}, {2, 2}}}, {false, {{1, 2}, {2, 1}}}}
          : std::vector<Term>{{true, {{1, 1}, {2, 2}, {3, 3}}},  {true, {{1, 2}, {2, 3}, {3, 1}}},
                              {true, {{1, 3}, {2, 1}, {3, 2}}},  {false, {{1, 3}, {2, 2}, {3, 1}}},
                              {false, {{1, 1}, {2, 3}, {3, 2}}}, {false, {{1, 2}, {2, 1}, {3, 3}}}};
  std::vector<std::string> factors_pieces;
  std::vector<std::string> product_pieces;
  for (std::size_t k = 0; k < terms.size(); ++k) {
    std::string factors;
    // Starts at 1, the neutral value for a product, and is built from the same entries as the
    // factor text, so both lines describe the same term.
    Rational product(1);
    for (const auto& [row, column] : terms[k].factors) {
      if (!factors.empty()) factors += "·";
      factors += Factor(a(row, column));
      product *= a(row, column);
    }
    // This sign belongs to the rule and not to the product, which may itself be negative. With a12
    // = 2 and a21 = -3 the second term reads "- 2·(-3)" and then "- (-6)", so Factor's parentheses
    // keep the two minus signs apart.
    const std::string sign = k == 0 ? (terms[k].added ? "" : "- ") : (terms[k].added ? "+ " : "- ");
    factors_pieces.push_back(sign + factors);
    product_pieces.push_back(sign + Factor(product));
  }
  // The lead ends in "= ", so dropping two blanks and adding "= " puts this equals sign under the
  // one after the name. For "Dx = ", of width 5, that is three blanks and then "= ".
  const std::string continued = "  " + blank.substr(0, blank.size() - 2) + "= ";
  AppendWrapped(out, continued, factors_pieces);
  AppendWrapped(out, continued, product_pieces);
  // The result is the value passed in, not a sum of the products above, so the caller must pass
  // the determinant that belongs to the same replaced column.
  out += continued + FractionText(value) + '\n';
}

// "x = Dx / D = 8 / 7 = 1,(142857)": the quotient, reduced where that changes it, and as a
// decimal where that differs.
std::string QuotientLine(std::size_t unknown, const Rational& numerator,
                         const Rational& denominator, const Rational& value) {
  const std::string name(kUnknownNames[unknown]);
  const std::string quotient = Factor(numerator) + " / " + Factor(denominator);
  std::string line = "  " + name + " = D" + name + " / D = " + quotient;
  const std::string reduced = FractionText(value);
  // The comparison is between texts. 8 and 7 give "8/7" on both sides, so nothing is repeated,
  // while 4 and 2 compare "2" with "4/2" and " = 2" is added. A negative denominator also makes
  // the texts differ, since 8 / (-7) reduces to "-8/7".
  if (reduced != FractionText(numerator) + "/" + FractionText(denominator)) line += " = " + reduced;
  const std::string decimal = SchoolDecimalText(value);
  if (decimal != reduced) line += " = " + decimal;
  return line;
}

// "2·(8/7) - 29/14 + 39/14 = 3 ✓": an equation's left side with the solution put in.
std::string CheckLine(const ExactSystem& system, int row, const std::vector<Rational>& values) {
  const int n = system.n();
  std::string line;
  Rational left;
  for (int column = 1; column <= n; ++column) {
    const Rational& coefficient = system.At(row, column);
    const Rational& value = values[static_cast<std::size_t>(column - 1)];
    // The sum is computed exactly beside the text, so the comparison with the constant at the end
    // needs no tolerance.
    left += coefficient * value;
    if (coefficient.IsZero()) continue;
    const bool minus = coefficient.Sign() < 0;
    const Rational magnitude = coefficient.Abs();
    // A coefficient of 1 or -1 is left out, and then only a negative value needs parentheses: "-
    // 29/14", but "- (-3)". After a "·" a fraction needs them too, which is why the other branch
    // uses Factor for both parts.
    std::string term = magnitude == Rational(1)
                           ? (value.Sign() < 0 ? Factor(value) : FractionText(value))
                           : Factor(magnitude) + "·" + Factor(value);
    if (line.empty()) {
      line = (minus ? "-" : "") + term;
    } else {
      line += (minus ? " - " : " + ") + term;
    }
  }
  // With every coefficient zero no term was written, and the left side still has to show
  // something: "0 = 0".
  if (line.empty()) line = "0";
  const bool holds = left == system.At(row, n + 1);
  return "  " + std::to_string(row) + ") " + line + " = " + FractionText(left) +
         (holds ? " ✓" : " ✗");
}

void AppendUnique(std::string& out, const ExactSystem& system, const ExactAnswer& exact) {
  const int n = system.n();
  out += Format(catalogue::kExactUnique, {{"d", FractionText(exact.D)}}) + '\n';
  // Position k means the same unknown in column_determinants and in unknowns, so the two must have
  // the same order and length.
  for (std::size_t k = 0; k < exact.unknowns.size(); ++k) {
    out += QuotientLine(k, exact.column_determinants[k], exact.D, exact.unknowns[k]) + '\n';
  }
  out += Format(catalogue::kCheck, {{"unknowns", UnknownsListed(n)}}) + '\n';
  for (int row = 1; row <= n; ++row) out += CheckLine(system, row, exact.unknowns) + '\n';
}

// The members of a dependency (the equations with a multiplier), in order.
std::vector<std::size_t> Members(const Dependency& dependency) {
  // Indices come out ascending, from 0. The callers take back() as the equation explained by the
  // others, so a dependency needs at least one nonzero multiplier.
  std::vector<std::size_t> members;
  for (std::size_t k = 0; k < dependency.multipliers.size(); ++k) {
    if (!dependency.multipliers[k].IsZero()) members.push_back(k);
  }
  return members;
}

// The other members, each with its factor, as a sentence lists them: "уравнение 1, умножено по
// 1/5, и уравнение 2". The last member's multiplier is 1, so the last member is the sum of the
// others with their multipliers' signs turned.
std::string Others(const Dependency& dependency, const std::vector<std::size_t>& members) {
  std::string text;
  // Stops before the last member, which is the one being explained. For a single member k + 1 < 1
  // fails at once and the text is empty.
  for (std::size_t k = 0; k + 1 < members.size(); ++k) {
    const Rational factor = -dependency.multipliers[members[k]];
    if (k > 0) text += catalogue::kListAnd;
    if (factor == Rational(1)) {
      text += Equation(members[k]);
      continue;
    }
    text += Format(catalogue::kMultiplied,
                   {{"equation", Equation(members[k])}, {"factor", FractionText(factor)}});
    // The comma closes the "multiplied by" phrase when another member follows. A member with
    // factor 1 has no such phrase and has already left through continue, so it gets no comma.
    if (k + 2 < members.size()) text += catalogue::kListComma;
  }
  return text;
}

// The others taken that way: "Умножете уравнение 1 по 2", "Съберете уравнение 1, умножено по
// 1/5, и уравнение 2".
std::string Combine(const Dependency& dependency, const std::vector<std::size_t>& members) {
  // Two members mean one equation is scaled to match the last; with multipliers -2 and 1 the
  // factor shown is 2. Three members mean a sum, which is worded by Others.
  if (members.size() == 2) {
    return Format(catalogue::kMultiply,
                  {{"equation", Equation(members[0])},
                   {"factor", FractionText(-dependency.multipliers[members[0]])}});
  }
  return Format(catalogue::kAdd, {{"others", Others(dependency, members)}});
}

// Picks the simplest true explanation, so the order of the tests matters: first an equation with
// nothing on its left, then two equations with equal left sides, then the general combination,
// which would also fit the second case but say it less plainly.
std::string ContradictionText(const ExactSystem& system,
                              const std::vector<WrittenEquation>& written,
                              const Dependency& dependency) {
  const int n = system.n();
  const std::vector<std::size_t> members = Members(dependency);
  const std::size_t last = members.back();
  const WrittenEquation& equation = written[last];
  if (members.size() == 1) {
    return std::string(kIndent) +
           Format(catalogue::kZeroLeftSide, {{"equation", Equation(last)},
                                             {"left", equation.left},
                                             {"right", equation.right},
                                             {"unknowns", UnknownsListed(n)}});
  }
  // Multipliers -1 and 1 cancel the left sides, so these are equal and quoting the two differing
  // right sides is enough.
  if (members.size() == 2 && dependency.multipliers[members[0]] == Rational(-1)) {
    const WrittenEquation& first = written[members[0]];
    return std::string(kIndent) +
           Format(catalogue::kSameLeftSides, {{"first", Equation(members[0])},
                                              {"equation", Equation(last)},
                                              {"left", equation.left},
                                              {"first_right", first.right},
                                              {"right", equation.right}});
  }
  // What the right side of the last member would have to be, were the others true.
  Rational expected;
  for (std::size_t k = 0; k + 1 < members.size(); ++k) {
    // Subtracting turns the multipliers' signs, as Others does in words. For x + y = 1 and 2x + 2y
    // = 3 the multipliers are -2 and 1, so expected is 0 - (-2)·1 = 2, which contradicts the
    // written 3. Members count from 0 and system rows from 1, hence the + 1.
    expected -=
        dependency.multipliers[members[k]] * system.At(static_cast<int>(members[k]) + 1, n + 1);
  }
  return std::string(kIndent) +
         Format(catalogue::kCombinedContradicts, {{"combine", Combine(dependency, members)},
                                                  {"equation", Equation(last)},
                                                  {"expected", FractionText(expected)},
                                                  {"right", equation.right}});
}

// Follows the same cases as ContradictionText, but for a dependency whose constants agree too. It
// must be given only such dependencies, because no constant is checked here.
std::string SameEquationText(const std::vector<WrittenEquation>& written,
                             const Dependency& dependency) {
  const std::vector<std::size_t> members = Members(dependency);
  const std::size_t last = members.back();
  if (members.size() == 1) {
    return std::string(kIndent) + Format(catalogue::kAlwaysTrue, {{"equation", EquationFirst(last)},
                                                                  {"left", written[last].left},
                                                                  {"right", written[last].right}});
  }
  if (members.size() == 2 && dependency.multipliers[members[0]] == Rational(-1)) {
    return std::string(kIndent) +
           Format(catalogue::kSameEquation, {{"first", std::to_string(members[0] + 1)},
                                             {"second", std::to_string(last + 1)}});
  }
  return std::string(kIndent) +
         Format(members.size() == 2 ? catalogue::kMultipleOfOther : catalogue::kSumOfOthers,
                {{"equation", EquationFirst(last)}, {"others", Others(dependency, members)}});
}

// "3 - 2t", "t", "1 - t - s", "0".
std::string GeneralText(const GeneralTerm& term) {
  // A zero constant starts as empty text, so the first parameter term knows it stands first and
  // takes a bare "-" or no sign. If no term follows either, the result is "0".
  std::string text = term.constant.IsZero() ? "" : FractionText(term.constant);
  for (std::size_t k = 0; k < term.per_parameter.size(); ++k) {
    const Rational& coefficient = term.per_parameter[k];
    if (coefficient.IsZero()) continue;
    const Rational magnitude = coefficient.Abs();
    const std::string piece =
        (magnitude == Rational(1) ? "" : Factor(magnitude)) + std::string(kParameterNames[k]);
    if (text.empty()) {
      text = (coefficient.Sign() < 0 ? "-" : "") + piece;
    } else {
      text += (coefficient.Sign() < 0 ? " - " : " + ") + piece;
    }
  }
  return text.empty() ? "0" : text;
}

// count has to be from 1 to 3: the last pattern is the fallback for the rest, and there are three
// names to index.
std::string Parameters(std::size_t count) {
  std::vector<std::string> names;
  for (std::size_t k = 0; k < count; ++k) names.emplace_back(kParameterNames[k]);
  const std::string_view pattern = count == 1   ? catalogue::kForEveryNumber
                                   : count == 2 ? catalogue::kForEveryTwoNumbers
                                                : catalogue::kForEveryThreeNumbers;
  return Format(pattern, {{"names", Listed(names)}});
}

// The false equality that shows there is no solution, as the other methods show it: D·x = Dx
// with D = 0 and Dx not zero, or, where every determinant is zero, the contradicting
// equations' combination, 0 = its constant.
void AppendFalseEquality(std::string& out, const ExactAnswer& exact) {
  // This is the default for the case where every column determinant is zero. It is read before the
  // loop, so at least one dependency must exist even when a determinant later replaces the text.
  std::string equality = "0 = " + FractionText(exact.dependencies.front().constant);
  std::string sentence(method_wording::kCombinationGivesFalse);
  for (std::size_t k = 0; k < exact.column_determinants.size(); ++k) {
    if (exact.column_determinants[k].IsZero()) continue;
    const std::string name(kUnknownNames[k]);
    sentence = Format(method_wording::kRuleGivesFalse, {{"unknown", name}});
    equality = "0·" + name + " = " + FractionText(exact.column_determinants[k]);
    // One false equality is enough, so the first unknown with a nonzero determinant is used. With
    // Dx = 0 and Dy = 5 the line is "0·y = 5".
    break;
  }
  out += sentence + '\n';
  out += "  " + equality + '\n';
  out += std::string(method_wording::kFalse) + '\n';
}

}  // namespace

std::string UnwrappedExactWorking(const CoefficientStore& store, const ExactSystem& system,
                                  const ExactAnswer& exact) {
  const int n = system.n();
  std::string out = std::string(catalogue::kExactDeterminants) + '\n';
  // Step 0 is D and steps 1 to n replace that column, so column_determinants is read at replaced -
  // 1. All determinants are written before the verdict is looked at, since each verdict's text
  // refers back to them.
  for (int replaced = 0; replaced <= n; ++replaced) {
    out += '\n';
    out += replaced == 0
               ? Format(catalogue::kMainDeterminant, {{"unknowns", UnknownsListed(n)}})
               : Format(catalogue::kColumnDeterminant,
                        {{"unknown", kUnknownNames[static_cast<std::size_t>(replaced - 1)]}});
    out += '\n';
    AppendDeterminant(out, system, replaced,
                      replaced == 0
                          ? exact.D
                          : exact.column_determinants[static_cast<std::size_t>(replaced - 1)]);
  }
  out += '\n';
  if (exact.verdict == Verdict::kUnique) {
    AppendUnique(out, system, exact);
    return out;
  }
  // From here on D is zero. The written equations are needed only to quote them, so the unique
  // case returns before they are made.
  const std::vector<WrittenEquation> written = WrittenEquations(store);
  out += std::string(catalogue::kZeroD) + '\n';
  if (exact.verdict == Verdict::kInconsistent) {
    out += std::string(catalogue::kContradiction) + '\n';
    // The first dependency has to be a contradicting one when the verdict is inconsistent;
    // AppendFalseEquality reads the same one, so both passages speak of the same equations.
    out += ContradictionText(system, written, exact.dependencies.front()) + '\n';
    AppendFalseEquality(out, exact);
    out += std::string(catalogue::kExactNoSolution) + '\n';
    return out;
  }
  out += std::string(catalogue::kNoContradiction) + '\n';
  // Every dependency is reported, because each one accounts for an equation that adds no new
  // condition.
  for (const Dependency& dependency : exact.dependencies) {
    out += SameEquationText(written, dependency) + '\n';
  }
  out += Format(catalogue::kExactInfinitelyMany,
                {{"parameters", Parameters(exact.free_unknowns.size())}}) +
         '\n';
  for (std::size_t k = 0; k < exact.general.size(); ++k) {
    out += "  " + std::string(kUnknownNames[k]) + " = " + GeneralText(exact.general[k]) + '\n';
  }
  return out;
}

std::string ExactWorkingText(const CoefficientStore& store, const ExactSystem& system,
                             const ExactAnswer& exact) {
  return WrapWords(UnwrappedExactWorking(store, system, exact));
}

}  // namespace solver
