#pragma once

#include <string>
#include <vector>

#include "core/exact/linear_system.h"
#include "core/exact/rational.h"

namespace solver {

// An equation that a working writes: Σ coefficients[k] · unknown k = constant, with the
// combination of the system's equations that gives it (origin[i] times equation i + 1, summed),
// so that a false equality can say which of the equations contradict each other.
struct LinearEquation {
  std::vector<Rational> coefficients;
  Rational constant;
  std::vector<Rational> origin;

  bool Has(int unknown) const { return !coefficients[static_cast<std::size_t>(unknown)].IsZero(); }
  const Rational& At(int unknown) const { return coefficients[static_cast<std::size_t>(unknown)]; }
  int UnknownCount() const;
  bool LeftIsZero() const { return UnknownCount() == 0; }
};

// The system's equations, each its own origin.
std::vector<LinearEquation> EquationsOf(const ExactSystem& system);

// first_factor · first + second_factor · second, origins too.
LinearEquation Combination(const Rational& first_factor, const LinearEquation& first,
                           const Rational& second_factor, const LinearEquation& second);

// A value as it stands after a "·" or alone in a sum: "5", "8/7"; a negative value in
// parentheses, "(-5)", and a fraction too where it is multiplied ("2·(8/7)").
std::string ValueFactor(const Rational& value, bool multiplied);

// "(3/2)x", "-y", "2x" for the first term; " - y", " + (3/2)x" for the next ones.
std::string TermText(const Rational& coefficient, const std::string& name, bool first);

// The constant, then each term with its name, the zero ones left out: "6 - x - z", "2y", "0".
std::string LinearText(const Rational& constant, const std::vector<Rational>& coefficients,
                       const std::vector<std::string>& names);

// "y", and "y и z" as a sentence lists them, for unknowns numbered from 0.
std::string UnknownName(int unknown);
std::string UnknownsListed(const std::vector<int>& unknowns);

// The names of the unknowns x, y (, z) and of the parameters t, s, u.
std::vector<std::string> UnknownNames(int n);
std::vector<std::string> ParameterNames(std::size_t count);

// "2x - y + z = 3", "0 = 5".
std::string EquationText(const LinearEquation& equation);

}  // namespace solver
