#include "core/text/read/fraction_characters.h"

namespace solver {

std::string_view VulgarFractionText(char32_t code) {
  switch (code) {
    case 0xBC:
      return "1/4";
    case 0xBD:
      return "1/2";
    case 0xBE:
      return "3/4";
    case 0x2150:
      return "1/7";
    case 0x2151:
      return "1/9";
    case 0x2152:
      return "1/10";
    case 0x2153:
      return "1/3";
    case 0x2154:
      return "2/3";
    case 0x2155:
      return "1/5";
    case 0x2156:
      return "2/5";
    case 0x2157:
      return "3/5";
    case 0x2158:
      return "4/5";
    case 0x2159:
      return "1/6";
    case 0x215A:
      return "5/6";
    case 0x215B:
      return "1/8";
    case 0x215C:
      return "3/8";
    case 0x215D:
      return "5/8";
    case 0x215E:
      return "7/8";
    default:
      return {};
  }
}

char SmallDigit(char32_t code) {
  switch (code) {
    case 0x2070:
      return '0';
    case 0xB9:
      return '1';
    case 0xB2:
      return '2';
    case 0xB3:
      return '3';
    default:
      break;
  }
  if (code >= 0x2074 && code <= 0x2079) return static_cast<char>('4' + (code - 0x2074));
  if (code >= 0x2080 && code <= 0x2089) return static_cast<char>('0' + (code - 0x2080));
  return 0;
}

std::optional<std::string_view> BracePieceText(char32_t code) {
  // The top, the middle and the bottom of a large parenthesis, of a square bracket and of a brace:
  // each opens a system where the PDF drew its large brace with it.
  switch (code) {
    case 0xF8EB:
    case 0xF8EE:
    case 0xF8F1:
      return "\u23A7";
    case 0xF8F2:
      return "\u23A8";
    case 0xF8ED:
    case 0xF8F0:
    case 0xF8F3:
      return "\u23A9";
    case 0xF8EC:
    case 0xF8EF:
    case 0xF8F4:
      return "\u23AA";
    default:
      break;
  }
  if (code >= 0xF8F6 && code <= 0xF8FE) return std::string_view();
  return std::nullopt;
}

}  // namespace solver
