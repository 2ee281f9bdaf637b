#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "core/text/read/look_alikes.h"

namespace solver {

// Where a text's lines begin and end: \n, \r\n, \r, and every other character that looks like a
// line break (LookAlike::kLineBreak). Every reader splits a text into lines here.
struct TextLine {
  std::size_t number;  // from 1, blank lines counted
  std::string_view text;
};
std::vector<TextLine> SplitLines(std::string_view text);

// A text's lines, each as it stood and as plain (see Plain).
struct PlainTextLine {
  std::size_t number;
  std::string_view raw;
  PlainLine plain;
};
std::vector<PlainTextLine> PlainLines(std::string_view text);

}  // namespace solver
