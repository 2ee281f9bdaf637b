#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/exact/linear_system.h"
#include "core/text/working/linear_equation.h"

namespace solver {

// The steps the workings by substitution, addition and Gauss's method share on their way to the
// equations they set aside: how a line and a system are written, what an equation without
// unknowns says, which unknown a teacher expresses (the way back is in way_back.h). A working is a
// text of paragraphs, one step each, separated by blank lines; no line is wrapped here.

// An equation set aside on the way, with the unknown it gives once the later ones are known.
struct Pivot {
  LinearEquation equation;
  int unknown = 0;
  bool expressed = false;  // already written as "y = 6 - x - z" (by substitution)
};

// "  " and the line.
void AppendLine(std::string& out, std::string_view line);
// A blank line: the step ends.
void EndStep(std::string& out);
// Each equation on a line of its own.
void AppendEquations(std::string& out, const std::vector<LinearEquation>& equations);
// "Получаваме система с неизвестни y и z:" and its equations, where two or more are left.
void AppendSmallerSystem(std::string& out, const std::vector<LinearEquation>& equations);

// The unknowns that any of the equations holds, as a sentence lists them: "y и z".
std::string UnknownsOf(const std::vector<LinearEquation>& equations);
// "в първото и третото уравнение" for the places (from 0) given.
std::string_view InEquations(const std::vector<std::size_t>& places);

// Where an equation has no unknown left: the sentence that it is always true (it is to be left
// out) or never true. Gives whether it is false.
bool AppendJudgement(std::string& out, const LinearEquation& equation);
// The verdict of a false equality: which equations of the system as entered contradict each
// other, from its origin.
void AppendContradiction(std::string& out, const LinearEquation& falsehood);
// The system's equations whose left side is zero: each said, and judged; the true ones are taken
// out of `equations`. Gives whether one is false (the working ends with the verdict, then).
bool SettleEmptyEquations(std::string& out, std::vector<LinearEquation>& equations);

// The equation and unknown a teacher expresses first: a coefficient 1 or -1 (from the equation
// with the fewest unknowns), else one that divides the whole equation, so that no fraction
// appears, else the smallest coefficient; then the earlier equation and unknown.
struct ExpressChoice {
  std::size_t equation = 0;
  int unknown = 0;
  std::string_view reason;  // a kExpress… pattern
};
ExpressChoice ChooseToExpress(const std::vector<LinearEquation>& equations);
// The choice said in one sentence, `source` naming the equation.
std::string ExpressSentence(const ExpressChoice& choice, const LinearEquation& equation,
                            std::string_view source);
// "6 - x - z": the unknown's value from the equation, in terms of its other unknowns.
std::string ExpressionText(const LinearEquation& equation, int unknown);

}  // namespace solver
