#include "core/text/quoting.h"

#include <cstddef>

#include "core/text/utf8.h"

namespace solver {
namespace {

constexpr std::size_t kQuotedCharacters = 40;

}  // namespace

// Bytes that are no UTF-8 are quoted as U+FFFD: a message is always valid text, whatever was
// pasted.
std::string QuotedText(std::string_view text) {
  std::string quoted = "„\u2068";
  std::size_t at = 0;
  for (std::size_t characters = 0; at < text.size() && characters < kQuotedCharacters;
       ++characters) {
    const Utf8Step step = DecodeUtf8(text, at);
    if (step.valid) {
      quoted += text.substr(at, step.length);
    } else {
      quoted += kReplacementCharacter;
    }
    at += step.length;
  }
  if (at < text.size()) quoted += "…";
  return quoted + "\u2069“";
}

}  // namespace solver
