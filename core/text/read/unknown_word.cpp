/*
 * Sorts a word into one of the unknowns or a reason it is none, trying the whole word first and
 * then its longest beginning that names an unknown.
 */
#include "core/text/read/unknown_word.h"

#include <optional>

#include "core/text/unknowns.h"
#include "core/text/utf8.h"

namespace solver {
namespace {

bool IsSuperscriptDigit(char32_t code) {
  return code == 0xB2 || code == 0xB3 || code == 0xB9 || code == 0x2070 ||
         (code >= 0x2074 && code <= 0x2079);
}

bool IsSubscriptDigit(char32_t code) { return code >= 0x2080 && code <= 0x2089; }

}  // namespace

UnknownWord ReadUnknownWord(std::string_view word, int n) {
  using Kind = UnknownWord::Kind;
  if (const std::optional<int> column = UnknownColumn(word)) {
    return {*column < n ? Kind::kUnknown : Kind::kForeign, *column};
  }
  // The longest unknown the word begins with, and what follows it.
  for (std::size_t length = word.size(); length > 0; --length) {
    if (!UnknownColumn(word.substr(0, length))) continue;
    // Not empty here, because the whole word has already failed as an unknown; "xy" leaves "y",
    // itself an unknown, which makes a product.
    const std::string_view rest = word.substr(length);
    const Utf8Step next = DecodeUtf8(rest, 0);
    if (IsSuperscriptDigit(next.code)) return {Kind::kPower, 0};
    if (IsSubscriptDigit(next.code) || next.code == U'_' || next.code == U'[' ||
        (next.code >= U'0' && next.code <= U'9')) {
      return {Kind::kIndex, 0};
    }
    if (UnknownColumn(rest.substr(0, next.length))) return {Kind::kProduct, 0};
    // Only the longest match is judged; shorter beginnings are not tried and the word ends up
    // foreign.
    break;
  }
  return {Kind::kForeign, 0};
}

}  // namespace solver
