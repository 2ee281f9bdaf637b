/*
 * Cuts a text into numbered lines in one pass, then pairs each with its plain form. The lines are
 * views into the caller's text, which must outlive them.
 */
#include "core/text/read/lines.h"

namespace solver {

std::vector<TextLine> SplitLines(std::string_view text) {
  std::vector<TextLine> lines;
  std::size_t number = 1;
  std::size_t start = 0;
  for (std::size_t at = 0; at < text.size();) {
    const LookAlikeStep step = LookAlikeAt(text, at);
    if (step.kind != LookAlike::kLineBreak) {
      at += step.length;
      continue;
    }
    lines.push_back({number++, text.substr(start, at - start)});
    at += step.length;
    // "\r\n" is one break: taken as two, it would add a blank line and shift every later number.
    if (text[at - 1] == '\r' && at < text.size() && text[at] == '\n') ++at;
    start = at;
  }
  // What follows the last break is a line too, so an empty text gives one empty line.
  lines.push_back({number, text.substr(start)});
  return lines;
}

std::vector<PlainTextLine> PlainLines(std::string_view text) {
  std::vector<PlainTextLine> lines;
  for (const TextLine& line : SplitLines(text)) {
    lines.push_back({line.number, line.text, Plain(line.text)});
  }
  return lines;
}

}  // namespace solver
