/*
 * Steps through UTF-8 bytes without trusting them. DecodeUtf8 checks one sequence and says how
 * many bytes to take, and CharacterCount repeats that step to the end of the text, so its count
 * follows the decoder's idea of a broken sequence. IsInvisibleMark looks at an already decoded
 * code point and needs no text.
 */
#include "core/text/utf8.h"

namespace solver {

Utf8Step DecodeUtf8(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) return {lead, 1, true};
  const Utf8Step invalid_byte = {kReplacementCode, 1, false};
  int continuations = 0;
  char32_t code = 0;
  // The range of the first continuation byte; it is narrower after the leads whose full range
  // would allow overlong forms, surrogates or values beyond U+10FFFF.
  unsigned low = 0x80;
  unsigned high = 0xBF;
  // C0 and C1 could begin nothing but overlong forms, and F5 to FF nothing up to U+10FFFF, so they
  // match no branch and are taken as one invalid byte.
  if (lead >= 0xC2 && lead <= 0xDF) {
    continuations = 1;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    continuations = 2;
    code = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    continuations = 3;
    code = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return invalid_byte;
  }
  std::size_t length = 1;
  for (int k = 0; k < continuations; ++k) {
    if (at + length >= text.size()) return {kReplacementCode, length, false};
    const auto byte = static_cast<unsigned char>(text[at + length]);
    // The byte that does not fit is left for the next step: E2 82 41 gives an invalid step of
    // length 2, then "A".
    if (byte < low || byte > high) return {kReplacementCode, length, false};
    code = (code << 6) | (byte & 0x3F);
    ++length;
    low = 0x80;
    high = 0xBF;
  }
  return {code, length, true};
}

std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < text.size(); ++count) at += DecodeUtf8(text, at).length;
  return count;
}

bool IsInvisibleMark(char32_t code) {
  return code == 0xAD || code == 0x34F || code == 0x61C || code == 0x180E ||
         (code >= 0x200B && code <= 0x200F) || (code >= 0x202A && code <= 0x202E) ||
         (code >= 0x2060 && code <= 0x2064) || (code >= 0x2066 && code <= 0x206F) || code == 0xFEFF;
}

}  // namespace solver
