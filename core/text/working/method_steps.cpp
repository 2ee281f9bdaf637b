/*
 * Writes the steps that several workings share: lines, equations, smaller systems, verdicts and
 * the choice of an unknown, each appended to a text the caller owns. SettleEmptyEquations comes
 * first, since ChooseToExpress needs at least one equation that still holds an unknown. The choice
 * then goes to ExpressSentence for the reason and its unknown to ExpressionText for the formula.
 * Places and ordinals count from the list passed in, and the wording tables cover three equations,
 * so longer lists must not reach them.
 */
#include "core/text/working/method_steps.h"

#include <optional>

#include "core/exact/multiples.h"
#include "core/exact/rational_text.h"
#include "core/text/wording.h"
#include "core/text/working/method_wording.h"

namespace solver {
namespace {

namespace words = method_wording;

}  // namespace

void AppendLine(std::string& out, std::string_view line) {
  out += "  ";
  out += line;
  out += '\n';
}

void EndStep(std::string& out) { out += '\n'; }

void AppendEquations(std::string& out, const std::vector<LinearEquation>& equations) {
  for (const LinearEquation& equation : equations) AppendLine(out, EquationText(equation));
}

void AppendSmallerSystem(std::string& out, const std::vector<LinearEquation>& equations) {
  // A single equation is no system to announce. The return also keeps an empty list away from
  // UnknownsOf, which reads the first equation.
  if (equations.size() < 2) return;
  out += Format(words::kSmallerSystem, {{"unknowns", UnknownsOf(equations)}}) + '\n';
  AppendEquations(out, equations);
  EndStep(out);
}

std::string UnknownsOf(const std::vector<LinearEquation>& equations) {
  std::vector<int> held;
  // The first equation sets the number of unknowns for the whole list, so the list must not be
  // empty and the others must have as many coefficients.
  const int n = static_cast<int>(equations.front().coefficients.size());
  for (int k = 0; k < n; ++k) {
    bool has = false;
    for (const LinearEquation& equation : equations) has = has || equation.Has(k);
    if (has) held.push_back(k);
  }
  return UnknownsListed(held);
}

std::string_view InEquations(const std::vector<std::size_t>& places) {
  std::size_t mask = 0;
  // Each place sets one bit, and the mask is the index into the table: places 0 and 2 give 1 + 4 =
  // 5, the phrase for the first and third equations. A place above 2 would index past the eight
  // phrases.
  for (std::size_t place : places) mask |= std::size_t{1} << place;
  return words::kInEquations[mask];
}

bool AppendJudgement(std::string& out, const LinearEquation& equation) {
  // False here means only "no contradiction": it comes back both for an equation that still has
  // unknowns, with nothing written, and for 0 = 0, with its sentence written.
  if (!equation.LeftIsZero()) return false;
  const bool falsehood = !equation.constant.IsZero();
  out += falsehood ? words::kFalse : words::kTrue;
  out += '\n';
  return falsehood;
}

void AppendContradiction(std::string& out, const LinearEquation& falsehood) {
  std::vector<std::string> members;
  for (std::size_t k = 0; k < falsehood.origin.size(); ++k) {
    // A nonzero entry in the origin marks an entered equation that took part in the false
    // equality. An origin of 1, -2, 0 names the first and the second.
    if (!falsehood.origin[k].IsZero()) members.emplace_back(words::kOrdinals[k]);
  }
  out += members.size() == 1 ? Format(words::kNoneAlone, {{"ordinal", members.front()}})
                             : Format(words::kNoneTogether, {{"ordinals", Listed(members)}});
  out += '\n';
}

bool SettleEmptyEquations(std::string& out, std::vector<LinearEquation>& equations) {
  std::vector<LinearEquation> kept;
  for (std::size_t k = 0; k < equations.size(); ++k) {
    const LinearEquation& equation = equations[k];
    if (!equation.LeftIsZero()) {
      kept.push_back(equation);
      continue;
    }
    // The ordinal is the place in the list as passed in, not in `kept`, so it still fits what the
    // reader sees after an earlier equation has dropped out.
    out += Format(words::kEquationReads, {{"ordinal", words::kOrdinalsFirst[k]}}) + '\n';
    AppendLine(out, EquationText(equation));
    if (AppendJudgement(out, equation)) {
      AppendContradiction(out, equation);
      // On a contradiction `equations` stays as it was, true equalities included; it is replaced
      // only when the loop runs to its end.
      return true;
    }
    EndStep(out);
  }
  // May leave the list empty, when each equation was 0 = 0.
  equations = kept;
  return false;
}

// About 1,200 digits: past it the teacher's arithmetic of small numbers is no guide.
constexpr std::size_t kLongBits = 4096;

ExpressChoice ChooseToExpress(const std::vector<LinearEquation>& equations) {
  // Ranked by (kind, unknowns in the equation, |coefficient|); the first found wins a tie.
  std::optional<ExpressChoice> best;
  int best_kind = 0;
  int best_count = 0;
  Rational best_size;
  const int n = static_cast<int>(equations.front().coefficients.size());
  for (std::size_t e = 0; e < equations.size(); ++e) {
    const LinearEquation& equation = equations[e];
    for (int k = 0; k < n; ++k) {
      if (!equation.Has(k)) continue;
      const Rational size = equation.At(k).Abs();
      // Whether every term divides by the coefficient; a long coefficient is taken not to, as it
      // all but never does, and each division would cost as much as the working's arithmetic.
      bool whole = BitLength(equation.At(k)) <= kLongBits &&
                   (equation.constant / equation.At(k)).IsInteger();
      // The unknown itself gives 1 and an absent one gives 0, so neither spoils the result. In 2x
      // + 4y = 6 the coefficient of x passes with 1, 2 and 3, while that of y fails on 2/4. Once
      // `whole` is false, no more divisions are made.
      for (int other = 0; other < n; ++other) {
        whole = whole && (equation.At(other) / equation.At(k)).IsInteger();
      }
      const int count = equation.UnknownCount();
      // An equation of one unknown gives it at once; then a 1 or -1, then no fractions.
      const int kind = count == 1 ? -1 : size == Rational(1) ? 0 : whole ? 1 : 2;
      bool better = !best || kind < best_kind;
      // With 2x + 3y + 5z = 1 and 3x + 5y = 1 all coefficients are of kind 2, and the 2 wins
      // although its equation has more unknowns. With x + y + z = 6 and x - y = 1 the kind is 0,
      // and the shorter equation wins.
      if (best && kind == best_kind) {
        // For a fraction the size decides before the count: "the smallest" must be true.
        better = kind == 2 ? (size < best_size || (size == best_size && count < best_count))
                           : (count < best_count || (count == best_count && size < best_size));
      }
      if (!better) continue;
      best_kind = kind;
      best_count = count;
      best_size = size;
      // The reasons, in the order of the kinds.
      constexpr std::string_view kReasons[] = {words::kFindFrom, words::kExpressUnit,
                                               words::kExpressWhole, words::kExpressSmallest};
      // Kinds start at -1, hence the shift by one: kind -1 reads entry 0, kind 2 entry 3. A new
      // kind needs its reason at the matching place.
      best = ExpressChoice{e, k, kReasons[kind + 1]};
    }
  }
  // Empty if no equation held an unknown, so the caller must have removed such equations before.
  return *best;
}

std::string ExpressSentence(const ExpressChoice& choice, const LinearEquation& equation,
                            std::string_view source) {
  const std::string name = UnknownName(choice.unknown);
  // The reason's text itself tells which pattern it is and so which values it needs. This one
  // quotes the equation, and `source` goes unused.
  if (choice.reason == words::kFindFrom) {
    return Format(choice.reason, {{"equation", EquationText(equation)}, {"unknown", name}});
  }
  if (choice.reason == words::kExpressUnit) {
    return Format(choice.reason, {{"unknown", name},
                                  {"source", source},
                                  {"value", FractionText(equation.At(choice.unknown))}});
  }
  return Format(choice.reason, {{"unknown", name}, {"source", source}});
}

std::string ExpressionText(const LinearEquation& equation, int unknown) {
  const Rational& lead = equation.At(unknown);
  std::vector<Rational> coefficients;
  // Solves for the unknown by dividing by its coefficient, which must not be zero, and moving the
  // other terms across: 2x + 4y = 6 for x gives the constant 3 and the coefficients 0 and -2. The
  // zero in the unknown's own slot keeps the others lined up with their names.
  for (std::size_t k = 0; k < equation.coefficients.size(); ++k) {
    coefficients.push_back(static_cast<int>(k) == unknown ? Rational()
                                                          : -equation.coefficients[k] / lead);
  }
  return LinearText(equation.constant / lead, coefficients,
                    UnknownNames(static_cast<int>(coefficients.size())));
}

}  // namespace solver
