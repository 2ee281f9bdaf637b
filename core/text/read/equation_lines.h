#pragma once

#include <vector>

#include "core/text/read/lines.h"
#include "core/text/read/look_alikes.h"

namespace solver {

// The lines of a text of equations arranged one equation a line, as the equation reader takes
// them, from the ways documents lay them out:
// - a heading with a number before the first equation ("Задача 3", "Пример 2:", and
//   "Упражнение 4." where a blank line follows it, since a numbered line among the equations is
//   more often a mistake) is left out, and so is a line that holds only the opening of a system
//   (a brace drawn in pieces, a piece on a line of its own);
// - a bullet before an equation ("•", "◦", "▪", "‣", and "*" or "-" and a blank where every
//   equation has one, as a list writes them) is left out;
// - a line of several equations separated by ";", one "=" in each, is that many lines, and a ";"
//   that ends an equation is left out;
// - an equation broken across lines, as a PDF or a narrow page wraps it (a line that ends with a
//   sign, or a line without "=" followed by one that goes on with a sign or the "="), is one line.
// Every character keeps the line and the column it had, so that a refusal points where it stood.
std::vector<PlainTextLine> EquationLines(const std::vector<PlainTextLine>& lines);

}  // namespace solver
