#pragma once

#include <string>

#include "core/text/read/refusal.h"
#include "core/text/read/text_source.h"

// Why a text was not read as a system, in Bulgarian a ninth-grader reads without help: where (a
// line and a column, or a cell by its number, row and column), what was found, what was expected
// and how to fix it, and that nothing changed. The words speak of the text's source: the pasted
// text, the input of --solve, or a file by its name.
namespace solver {

// `n` is the number of unknowns.
std::string RefusalText(const Refusal& refusal, int n, const TextSource& source);

namespace refusals {

// No text at all: the program that holds the clipboard did not answer.
std::string NoAnswer();

}  // namespace refusals
}  // namespace solver
