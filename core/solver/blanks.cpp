#include "core/solver/blanks.h"

#include "core/solver/characters.h"

namespace solver {

std::size_t BlankLengthAt(std::string_view text, std::size_t at) {
  if (at >= text.size()) return 0;
  if (text[at] == ' ' || text[at] == '\t') return 1;
  if (text.substr(at, kNoBreakSpace.size()) == kNoBreakSpace) return kNoBreakSpace.size();
  return 0;
}

std::string_view TrimBlanks(std::string_view text) {
  std::size_t start = 0;
  while (const std::size_t length = BlankLengthAt(text, start)) start += length;
  std::size_t end = text.size();
  // Each blank is one byte or the two of U+00A0, whose second byte no other blank ends with.
  for (;;) {
    if (end > start && BlankLengthAt(text, end - 1) == 1) {
      --end;
    } else if (end >= start + 2 && BlankLengthAt(text, end - 2) == 2) {
      end -= 2;
    } else {
      break;
    }
  }
  return text.substr(start, end - start);
}

bool IsAllBlanks(std::string_view text) { return TrimBlanks(text).empty(); }

}  // namespace solver
