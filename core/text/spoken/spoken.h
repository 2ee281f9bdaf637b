#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/exact/linear_system.h"
#include "core/solver/coefficient_store.h"
#include "core/solver/solve_outcome.h"
#include "core/text/spoken/spoken_catalogue.h"

namespace solver::spoken {

// What a screen reader says after an action that changes what the window shows, one short
// sentence each, for a listener who cannot see the labels change. Message boxes speak for
// themselves and need none.

// Which entry (row, column) of an n-unknown system is: its name, then its place in the system, as
// a screen reader says it of the label that shows it ("a12, коефициентът пред y в първото
// уравнение", "a14, свободният член на първото уравнение").
std::string EntryPlace(int row, int column, int n);

// The unknowns of a unique solution as the labels show them: "x = 1,1428572, y = 2,0714285", each
// with its exact value where the exact answer is shown ("x = 1,1428572 (точно 8/7)").
std::string Results(const SolveOutcome& outcome, const ExactAnswer* exact);
// Where the exact answer is shown or hidden and no result is on screen.
std::string ExactShown(bool exact);

// After the entries changed as a whole: what happened, then the system equation by equation, as it
// is read aloud ("Поставена система: −x + 3y − z = 5; x − y + z = 1; x + y + z = 3", every sign
// the minus sign); `what` is one of the catalogue's (kPasted).
std::string Entries(std::string_view what, const CoefficientStore& entries);
// After an undo or a redo: the change taken back or made again ("поставянето"), then the system.
std::string Undone(std::string_view change, const CoefficientStore& entries);
std::string Redone(std::string_view change, const CoefficientStore& entries);

// After one entry changed: which one, and what it holds now.
std::string EntryChanged(int row, int column, const CoefficientStore& entries);

}  // namespace solver::spoken
