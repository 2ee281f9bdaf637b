#include "core/quoting.h"

#include <cstddef>

namespace solver {
namespace {

constexpr std::size_t kQuotedCharacters = 40;

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string QuotedText(std::string_view text) {
  std::size_t characters = 0;
  std::size_t cut = 0;
  while (cut < text.size()) {
    if (!IsContinuationByte(text[cut]) && characters++ == kQuotedCharacters) break;
    ++cut;
  }
  std::string quoted = "„\u2068";
  quoted += text.substr(0, cut);
  if (cut < text.size()) quoted += "…";
  return quoted + "\u2069“";
}

}  // namespace solver
