#pragma once

#include <string_view>
#include <vector>

namespace solver {

// Whether the lines (blanks around them trimmed) are an answer as AnswerText writes it for n
// unknowns, so that a copied system pastes back without it. The answer is known by the patterns
// that wrote it (answer_catalogue.h), not by copies of them.
bool IsAnswerText(const std::vector<std::string_view>& lines, int n);

}  // namespace solver
