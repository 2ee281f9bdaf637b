#pragma once

#include <string>
#include <string_view>

namespace solver {

// Whether a text is LaTeX source, as it is copied from a document's source or a formula editor:
// it holds a "$" or a command ("\begin", "\frac", "\cdot", "\\").
bool IsLatexSource(std::string_view text);

// LaTeX source as the text it typesets, for the readers: "$", "\[ \]", "\begin{cases}",
// "aligned" and "array" (with its column layout), "\left\{" and "\right." left out; "\\"
// ends a line; "&" aligns (a blank between the sides of an equation, a tab between a matrix's
// cells); "\cdot" and "\times" are multiplication signs; "\frac{1}{2}" is 1/2 ("(x + y)/(2)"
// where a part is more than a number or an unknown); "{,}" is a decimal comma, as Bulgarian
// documents set it; spacing commands are blanks and other braces group only. Any other command is
// kept, for the reader to refuse.
std::string LatexAsText(std::string_view text);

}  // namespace solver
