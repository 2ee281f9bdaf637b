/*
 * Writes the elimination method step by step while carrying it out in exact arithmetic. In each
 * round ChooseElimination picks an unknown and the equation to keep, FactorsFor finds the
 * multipliers, CombineSentence and SumText put them into words and symbols, and Combination
 * computes the sum that joins the next, smaller system. The kept equations gather as pivots, from
 * which AppendWayBack finishes the text. A contradiction ends the working at once, without a way
 * back.
 */
#include <optional>

#include "core/exact/multiples.h"
#include "core/exact/rational_text.h"
#include "core/text/wording.h"
#include "core/text/working/method_steps.h"
#include "core/text/working/method_wording.h"
#include "core/text/working/method_workings.h"
#include "core/text/working/way_back.h"

namespace solver {
namespace {

namespace words = method_wording;

// The factors that make `unknown` drop out of kept_factor · kept + changed_factor · changed: the
// least whole numbers, the changed equation's positive.
struct Factors {
  Rational kept;
  Rational changed;
};

// Both coefficients of the unknown must be nonzero, as each is a divisor. For 2x kept and 3x
// changed the multiple is 6, so the changed factor is 6 / 3 = 2 and the kept one -(2·3) / 2 = -3,
// and -3·2 + 2·3 = 0. With -3x instead the kept factor turns to 3: the sign is carried by the kept
// factor alone.
Factors FactorsFor(const LinearEquation& kept, const LinearEquation& changed, int unknown) {
  const Rational multiple = CommonMultiple(kept.At(unknown), changed.At(unknown));
  const Rational changed_factor = multiple / changed.At(unknown).Abs();
  return {-(changed_factor * changed.At(unknown)) / kept.At(unknown), changed_factor};
}

// "-2·(x + y + z) + (2x - y + z) = -2·6 + 3".
std::string SumText(const Factors& factors, const LinearEquation& kept,
                    const LinearEquation& changed) {
  auto side = [](const Rational& factor, const std::string& text, bool first) {
    const Rational magnitude = factor.Abs();
    // A factor of 1 or -1 leaves just its sign, so no "1·" is written.
    std::string body = magnitude == Rational(1) ? text : ValueFactor(magnitude, true) + "·" + text;
    if (first) return (factor.Sign() < 0 ? "-" : "") + body;
    return (factor.Sign() < 0 ? " - " : " + ") + body;
  };
  const int n = static_cast<int>(kept.coefficients.size());
  // A left side of one term stands bare where taken once, an unknown alone always: "-2·y + 2y".
  auto left = [&](const LinearEquation& equation, const Rational& factor) {
    const std::string text = LinearText(Rational(), equation.coefficients, UnknownNames(n));
    // A leading minus needs the brackets, or two signs would meet. A text of one byte is a lone
    // letter, so y taken -2 times reads "-2·y", while 2y taken 3 times keeps its brackets.
    const bool bare = equation.UnknownCount() == 1 && text.front() != '-' &&
                      (factor == Rational(1) || text.size() == 1);
    return bare ? text : "(" + text + ")";
  };
  auto right = [&](const Rational& factor, const Rational& constant, bool first) {
    // The constant is marked as part of a product just when a factor is written before it.
    return side(factor, ValueFactor(constant, factor.Abs() != Rational(1)), first);
  };
  return side(factors.kept, left(kept, factors.kept), true) +
         side(factors.changed, left(changed, factors.changed), false) + " = " +
         right(factors.kept, kept.constant, true) + right(factors.changed, changed.constant, false);
}

std::string CombineSentence(const Factors& factors, std::size_t kept, std::size_t changed,
                            const std::string& name, const LinearEquation& kept_equation,
                            const LinearEquation& changed_equation, int unknown) {
  // The ordinals name places in the current round's equations, not in the system as given, since
  // the list is rebuilt after each round.
  const std::string_view first = words::kOrdinals[kept];
  const std::string_view second = words::kOrdinals[changed];
  const Rational one(1);
  // The tests run from the narrowest case to the widest, as factors of 1 and 1 would also satisfy
  // the later ones. A changed factor of -1 needs no test because that factor is positive.
  if (factors.changed == one && factors.kept == one) {
    return Format(words::kAdd, {{"first", first}, {"second", second}, {"unknown", name}});
  }
  if (factors.changed == one && factors.kept == -one) {
    return Format(words::kSubtract, {{"first", first}, {"second", second}, {"unknown", name}});
  }
  if (factors.changed == one) {
    return Format(words::kMultiplyOne, {{"first", first},
                                        {"factor", FractionText(factors.kept)},
                                        {"second", second},
                                        {"unknown", name}});
  }
  if (factors.kept == one) {
    // The equation named first is the one to be multiplied, so the roles swap here. 6x kept and
    // -2x changed give factors 1 and 3 and come this way; 6x and 2x give -1 and 3 and go on to the
    // wording for two factors.
    return Format(words::kMultiplyOne, {{"first", second},
                                        {"factor", FractionText(factors.changed)},
                                        {"second", first},
                                        {"unknown", name}});
  }
  // The product keeps the changed coefficient's sign, and the kept equation's product is its
  // opposite: 2x and 3x give -6 and 6, 2x and -3x give 6 and -6, with 6 as the least multiple both
  // times.
  const Rational multiple = factors.changed * changed_equation.At(unknown);
  return Format(words::kMultiplyBoth, {{"first", first},
                                       {"first_factor", FractionText(factors.kept)},
                                       {"second", second},
                                       {"second_factor", FractionText(factors.changed)},
                                       {"unknown", name}}) +
         '\n' +
         Format(words::kLeastMultiple,
                {{"unknown", name},
                 {"first_product", FractionText(-multiple)},
                 {"second_product", FractionText(multiple)},
                 {"multiple", FractionText(multiple.Abs())},
                 {"first_value", FractionText(kept_equation.At(unknown).Abs())},
                 {"second_value", FractionText(changed_equation.At(unknown).Abs())}});
}

// The unknown to take out and the equation kept for it: the one whose factors are smallest in
// sum, an unknown that only one equation has costing nothing; then a coefficient 1 or -1 in the
// kept equation, then the earlier unknown and equation.
struct Elimination {
  int unknown = 0;
  std::size_t kept = 0;
};

constexpr std::size_t kExactCostBits = 4096;

Elimination ChooseElimination(const std::vector<LinearEquation>& equations) {
  const int n = static_cast<int>(equations.front().coefficients.size());
  // Past some thousand digits the least multiples cost more to find than the working itself;
  // there the coefficients' lengths stand for the factors' sizes.
  bool long_values = false;
  // One long coefficient switches the measure for the whole round, so that all candidates are
  // compared on the same scale.
  for (const LinearEquation& equation : equations) {
    for (const Rational& coefficient : equation.coefficients) {
      long_values = long_values || BitLength(coefficient) > kExactCostBits;
    }
  }
  std::optional<Elimination> best;
  Rational best_cost;
  bool best_unit = false;
  for (int unknown = 0; unknown < n; ++unknown) {
    for (std::size_t kept = 0; kept < equations.size(); ++kept) {
      if (!equations[kept].Has(unknown)) continue;
      Rational cost;
      for (std::size_t other = 0; other < equations.size(); ++other) {
        if (other == kept || !equations[other].Has(unknown)) continue;
        if (long_values) {
          cost += Rational(static_cast<long>(BitLength(equations[kept].At(unknown)) +
                                             BitLength(equations[other].At(unknown))));
          continue;
        }
        // For x + y and 2x + y, taking out x costs 2 + 1 = 3 and taking out y costs 1 + 1 = 2, so
        // y goes and the first equation is kept.
        const Factors factors = FactorsFor(equations[kept], equations[other], unknown);
        cost += factors.kept.Abs() + factors.changed.Abs();
      }
      const bool unit = equations[kept].At(unknown).Abs() == Rational(1);
      // On a full tie the candidate met first stays, which makes the loop order part of the rule.
      if (best && (cost > best_cost || (cost == best_cost && (best_unit || !unit)))) continue;
      best = Elimination{unknown, kept};
      best_cost = cost;
      best_unit = unit;
    }
  }
  // There is a candidate as long as some equation has an unknown; the caller keeps this true by
  // dropping sums whose left side is zero.
  return *best;
}

}  // namespace

std::string EliminationWorking(const ExactSystem& system) {
  std::string out;
  std::vector<LinearEquation> equations = EquationsOf(system);
  // When this returns true the text is already complete and there is nothing to eliminate.
  if (SettleEmptyEquations(out, equations)) return out;
  const std::vector<std::string> names = UnknownNames(system.n());
  std::vector<Pivot> pivots;
  while (equations.size() > 1) {
    const Elimination choice = ChooseElimination(equations);
    const LinearEquation kept = equations[choice.kept];
    const std::string& name = names[static_cast<std::size_t>(choice.unknown)];
    std::vector<LinearEquation> rest;
    bool any = false;
    for (std::size_t k = 0; k < equations.size(); ++k) {
      if (k == choice.kept) continue;
      // An equation without the unknown passes to the next round as it is, with no step written.
      if (!equations[k].Has(choice.unknown)) {
        rest.push_back(equations[k]);
        continue;
      }
      any = true;
      const Factors factors = FactorsFor(kept, equations[k], choice.unknown);
      out +=
          CombineSentence(factors, choice.kept, k, name, kept, equations[k], choice.unknown) + '\n';
      AppendLine(out, SumText(factors, kept, equations[k]));
      const LinearEquation sum = Combination(factors.kept, kept, factors.changed, equations[k]);
      AppendLine(out, EquationText(sum));
      if (AppendJudgement(out, sum)) {
        AppendContradiction(out, sum);
        return out;
      }
      EndStep(out);
      // A sum 0 = 0 is dropped, so a round can shrink the system by more than one: x + y = 2 and
      // 2x + 2y = 4 leave no equation at all, and the loop ends.
      if (!sum.LeftIsZero()) rest.push_back(sum);
    }
    if (!any) {
      out += Format(words::kOnlyOneHas,
                    {{"ordinal", words::kOrdinals[choice.kept]}, {"unknown", name}}) +
             '\n';
      EndStep(out);
    }
    // Pivots stand in the order of elimination, and an unknown taken out is absent from the
    // equations of later pivots. The way back relies on this list, so it must be filled before the
    // system is replaced.
    pivots.push_back({kept, choice.unknown, false});
    AppendSmallerSystem(out, rest);
    equations = rest;
  }
  // At most one equation is left here, and none if the last sums vanished; then there are fewer
  // pivots than unknowns.
  if (!equations.empty()) {
    // The last equation gives one of its unknowns; any others are free.
    const ExpressChoice choice = ChooseToExpress(equations);
    pivots.push_back({equations.front(), choice.unknown, false});
  }
  AppendWayBack(out, system, pivots);
  return out;
}

}  // namespace solver
