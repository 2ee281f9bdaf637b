/*
 * Sorts characters by what they look like and rewrites a line with the plain signs. LookAlikeAt
 * decodes one character and classifies it; Plain walks the line with it, but first tries the small
 * digits, vulgar fractions and brace pieces, which the kinds don't tell apart. While it writes, it
 * keeps the text and the columns in step, byte for byte.
 */
#include "core/text/read/look_alikes.h"

#include "core/solver/characters.h"
#include "core/text/read/fraction_characters.h"
#include "core/text/utf8.h"

namespace solver {
namespace {

bool IsBlank(char32_t code) {
  return code == U' ' || code == U'\t' || code == 0xA0 || code == 0x1680 ||
         (code >= 0x2000 && code <= 0x200A) || code == 0x202F || code == 0x205F || code == 0x3000;
}

bool IsMinus(char32_t code) {
  return code == U'-' || (code >= 0x2010 && code <= 0x2015) || code == 0x2212 || code == 0xFE58 ||
         code == 0xFE63 || code == 0xFF0D;
}

LookAlike KindOf(char32_t code) {
  if (IsBlank(code)) return LookAlike::kBlank;
  if (IsInvisibleMark(code)) return LookAlike::kInvisible;
  if (IsMinus(code)) return LookAlike::kMinus;
  switch (code) {
    case U'+':
    case 0xFE62:
    case 0xFF0B:
      return LookAlike::kPlus;
    case U'=':
    case 0xFE66:
    case 0xFF1D:
      return LookAlike::kEquals;
    case U'*':
    case 0xB7:
    case 0xD7:
    case 0x2217:
    case 0x2219:
    case 0x22C5:
      return LookAlike::kTimes;
    case U'/':
    case 0x2044:
    case 0x2215:
    case 0xFF0F:
      return LookAlike::kSlash;
    case U'\n':
    case U'\r':
    case U'\v':
    case U'\f':
    case 0x85:
    case 0x2028:
    case 0x2029:
      return LookAlike::kLineBreak;
    default:
      return LookAlike::kOther;
  }
}

// Whether superscript or subscript digits from `at` on lead to the fraction slash: "¹⁄₂".
bool SmallDigitsBeforeFractionSlash(std::string_view line, std::size_t at) {
  // From the first digit of "¹²⁄₂₅" this passes two digits and meets the slash; in "x²" it runs
  // off the end and the digit is no part of a fraction.
  while (at < line.size()) {
    const Utf8Step step = DecodeUtf8(line, at);
    if (step.valid && step.code == 0x2044) return true;
    if (!step.valid || SmallDigit(step.code) == 0) return false;
    at += step.length;
  }
  return false;
}

}  // namespace

LookAlikeStep LookAlikeAt(std::string_view text, std::size_t at) {
  const Utf8Step step = DecodeUtf8(text, at);
  return {step.valid ? KindOf(step.code) : LookAlike::kOther, step.length};
}

PlainLine Plain(std::string_view line) {
  PlainLine plain;
  plain.text.reserve(line.size());
  plain.columns.reserve(line.size());
  std::size_t column = 1;
  // The only way into the text, so that `columns` has one entry for each byte: a "½" at column 3
  // adds three bytes, all of column 3.
  const auto append = [&](std::string_view bytes) {
    plain.text += bytes;
    plain.columns.insert(plain.columns.end(), bytes.size(), column);
  };
  bool after_fraction_slash = false;
  // The column moves in the loop's header, so the branches that `continue` and the marks that
  // leave nothing behind count as characters too.
  for (std::size_t at = 0; at < line.size(); ++column) {
    const LookAlikeStep step = LookAlikeAt(line, at);
    const std::string_view bytes = line.substr(at, step.length);
    const Utf8Step character = DecodeUtf8(line, at);
    const bool fraction_slash = character.valid && character.code == 0x2044;
    const char small_digit = character.valid ? SmallDigit(character.code) : 0;
    const std::string_view fraction =
        character.valid ? VulgarFractionText(character.code) : std::string_view();
    const std::optional<std::string_view> brace_piece =
        character.valid ? BracePieceText(character.code) : std::nullopt;
    // Looks back where SmallDigitsBeforeFractionSlash looks ahead: the flag rises at the slash,
    // lasts through the digits below it and falls at the next other character, so in "¹⁄₂x²" the
    // last digit stays raised.
    after_fraction_slash = fraction_slash || (after_fraction_slash && small_digit != 0);
    if (small_digit != 0 && (after_fraction_slash || SmallDigitsBeforeFractionSlash(line, at))) {
      append(std::string_view(&small_digit, 1));
      at += step.length;
      continue;
    }
    if (!fraction.empty()) {
      // "2½" is two and a half: the blank makes it the mixed number the readers take.
      if (!plain.text.empty() && IsDigit(plain.text.back())) append(" ");
      append(fraction);
      at += step.length;
      continue;
    }
    // Tests the optional, not the text: a right piece holds an empty text, which must be dropped
    // here and not reach kOther, where it would be copied.
    if (brace_piece) {
      append(*brace_piece);
      at += step.length;
      continue;
    }
    switch (step.kind) {
      case LookAlike::kInvisible:
        break;
      case LookAlike::kBlank:
        append(bytes == " " || bytes == "\t" || bytes == kNoBreakSpace ? bytes : " ");
        break;
      case LookAlike::kMinus:
        append(bytes == kMinusSign ? bytes : "-");
        break;
      case LookAlike::kPlus:
        append("+");
        break;
      case LookAlike::kEquals:
        append("=");
        break;
      case LookAlike::kSlash:
        append("/");
        break;
      case LookAlike::kLineBreak:
        append(" ");
        break;
      // Unlike the other signs, a multiplication sign keeps its own character, so the readers must
      // know each one that KindOf lists.
      case LookAlike::kTimes:
      case LookAlike::kOther:
        append(bytes);
        break;
    }
    at += step.length;
  }
  plain.end_column = column;
  return plain;
}

}  // namespace solver
