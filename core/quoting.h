#pragma once

#include <string>
#include <string_view>

namespace solver {

// A text as the user typed it, ready to stand inside a Bulgarian sentence: in Bulgarian quotation
// marks, cut after 40 characters (UTF-8 aware) so that a pasted page stays readable, and isolated
// (U+2068 ... U+2069) so that direction marks typed in it cannot reorder the sentence around it.
std::string QuotedText(std::string_view text);

}  // namespace solver
