#pragma once

#include <cstddef>
#include <string>

#include "core/exact/linear_system.h"
#include "core/solver/solve_outcome.h"

namespace solver {

// One line of a computed answer: "x = 1,1428572", and beside it the exact value where the exact
// answer is unique too and its value reads otherwise ("x = 1,1428572 (точно 8/7)"; "x = 2"
// alone), or what the exact answer is where it is not unique ("x = 2,8823037e+15 (точно:
// системата няма решение)").
std::string AnswerLine(std::size_t unknown, float value, const ExactAnswer* exact);

// What the window shows of an answer, one line each: "x = 1,1428572\n", "y = ...\n"
// (, "z = ...\n") for a unique solution, else the verdict's sentence and a line break. With the
// exact answer, each line carries the exact value, and where the exact verdict is another, a last
// line says it ("Точно: системата няма решение.").
std::string AnswerText(const SolveOutcome& outcome, const ExactAnswer* exact = nullptr);

// A result label's caption where the exact answer is shown: the reduced fraction ("8/7", "-5/2",
// "3"), or a dash where the exact answer has no unique solution.
std::string ExactCaption(std::size_t unknown, const ExactAnswer& exact);

}  // namespace solver
