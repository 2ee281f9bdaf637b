/*
 * Solves a system by substitution in exact fractions and writes each step down as it goes. Each
 * round takes one equation and one unknown out, records them as a pivot, and puts the expression
 * into the equations that hold the unknown, until no equation is left. The pivots then go to the
 * way back in the order they were found. A false equality ends the text at once with its verdict.
 * SubstitutedText only shows a substitution; the equation carried on comes from Combination.
 */
#include "core/exact/rational_text.h"
#include "core/text/wording.h"
#include "core/text/working/method_steps.h"
#include "core/text/working/method_wording.h"
#include "core/text/working/method_workings.h"
#include "core/text/working/way_back.h"

namespace solver {
namespace {

namespace words = method_wording;

// The equation with the expression put in place of the unknown: "2x - (6 - x - z) + z = 3".
std::string SubstitutedText(const LinearEquation& equation, int unknown,
                            const std::string& expression) {
  const int n = static_cast<int>(equation.coefficients.size());
  const std::vector<std::string> names = UnknownNames(n);
  std::string text;
  for (int k = 0; k < n; ++k) {
    if (!equation.Has(k)) continue;
    if (k != unknown) {
      text += TermText(equation.At(k), names[static_cast<std::size_t>(k)], text.empty());
      continue;
    }
    const Rational& coefficient = equation.At(k);
    const Rational magnitude = coefficient.Abs();
    // A whole number stands bare ("y + 3", "2·3"); a sum, a negative value, a fraction or a term
    // multiplied stand in parentheses.
    const bool number = expression.find_first_not_of("0123456789") == std::string::npos;
    // For the expression "2z" a coefficient of 1 or -1 leaves it bare, while 3 puts it in
    // parentheses as a factor. The expression must not be empty, since its first character is
    // read.
    const bool single = expression.find(' ') == std::string::npos && expression.front() != '-';
    const bool unit = magnitude == Rational(1);
    std::string body = number || (unit && single) ? expression : "(" + expression + ")";
    if (!unit) body = ValueFactor(magnitude, true) + "·" + body;
    // The sign is written here because the body was built from the magnitude: a first term gets a
    // bare minus, a later one a sign between blanks.
    if (text.empty()) {
      text = (coefficient.Sign() < 0 ? "-" : "") + body;
    } else {
      text += (coefficient.Sign() < 0 ? " - " : " + ") + body;
    }
  }
  return text + " = " + FractionText(equation.constant);
}

}  // namespace

std::string SubstitutionWorking(const ExactSystem& system) {
  std::string out;
  std::vector<LinearEquation> equations = EquationsOf(system);
  // Beyond this point each equation holds an unknown, as ChooseToExpress requires; the loop keeps
  // this true by dropping those that become 0 = 0.
  if (SettleEmptyEquations(out, equations)) return out;
  std::vector<Pivot> pivots;
  // Ends because each round removes at least the chosen equation.
  while (!equations.empty()) {
    const ExpressChoice choice = ChooseToExpress(equations);
    const LinearEquation chosen = equations[choice.equation];
    const int unknown = choice.unknown;
    const std::string expression = ExpressionText(chosen, unknown);
    const std::string name(UnknownNames(system.n())[static_cast<std::size_t>(unknown)]);
    // An equation "x = 3" gives its unknown without a word.
    const bool said = chosen.UnknownCount() > 1 || chosen.At(unknown) != Rational(1);
    if (said) {
      // A last equation has no others to be told apart from, so it is quoted instead of being
      // named by its place.
      const std::string source =
          equations.size() == 1 ? Format(words::kTheEquation, {{"equation", EquationText(chosen)}})
                                : std::string(words::kOrdinalEquations[choice.equation]);
      out += ExpressSentence(choice, chosen, source) + '\n';
      AppendLine(out, name + " = " + expression);
      EndStep(out);
    }
    // Recorded even when nothing was said, since the way back needs its value. An equation "x = 3"
    // already reads as an expression, so the flag holds for it too.
    pivots.push_back({chosen, unknown, true});

    std::vector<LinearEquation> rest;
    std::vector<std::size_t> places;
    for (std::size_t k = 0; k < equations.size(); ++k) {
      if (k == choice.equation) continue;
      // Places count in the list as last written, with the chosen equation still in it: if the
      // first is chosen and both others hold the unknown, the places are 1 and 2.
      if (equations[k].Has(unknown)) places.push_back(k);
      rest.push_back(equations[k]);
    }
    if (places.empty()) {
      if (!rest.empty() && said) {
        out += Format(words::kOthersLack, {{"unknown", name}}) + '\n';
        EndStep(out);
      }
    } else {
      out +=
          Format(words::kSubstitute, {{"unknown", name}, {"in_equations", InEquations(places)}}) +
          '\n';
      std::vector<LinearEquation> kept;
      for (std::size_t k = 0; k < equations.size(); ++k) {
        if (k == choice.equation) continue;
        LinearEquation equation = equations[k];
        if (equation.Has(unknown)) {
          AppendLine(out, SubstitutedText(equation, unknown, expression));
          // The factor is chosen so that the unknown cancels. With x + y + z = 6 chosen for y, the
          // equation 2x - y + z = 3 has the factor -(-1) / 1 = 1 and becomes 3x + 2z = 9.
          equation = Combination(1, equation, -equation.At(unknown) / chosen.At(unknown), chosen);
          AppendLine(out, EquationText(equation));
          if (AppendJudgement(out, equation)) {
            AppendContradiction(out, equation);
            return out;
          }
        }
        // Drops an equation just judged to be 0 = 0; those without the unknown pass through
        // unchanged.
        if (!equation.LeftIsZero()) kept.push_back(equation);
      }
      EndStep(out);
      // Replaces the list gathered above, which still has the equations from before the
      // substitution.
      rest = kept;
    }
    // Written again, so that "the first equation" means the first of these from now on.
    AppendSmallerSystem(out, rest);
    equations = rest;
  }
  // A pivot's equation holds no unknown of an earlier pivot, because each was removed from the
  // equations that followed. The list is empty if the system had only equations 0 = 0.
  AppendWayBack(out, system, pivots);
  return out;
}

}  // namespace solver
