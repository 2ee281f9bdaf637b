#include "core/text/quoting.h"

#include <cstddef>

#include "core/text/utf8.h"

namespace solver {
namespace {

constexpr std::size_t kQuotedCharacters = 40;
constexpr std::string_view kOpen = "„\u2068";
constexpr std::string_view kClose = "\u2069“";

// A control character typed or pasted (ESC, BEL, NUL, a tab, a line break, DEL) is quoted as its
// picture, U+2400 + its code for C0 and U+2421 for DEL: raw, it would act on the terminal a message
// reaches through standard error (colours, the bell, the cursor), and in a window it shows as
// nothing or as a box.
bool AppendControlPicture(char32_t code, std::string& quoted) {
  if (code < 0x20) {
    quoted += "\xE2\x90";
    quoted += static_cast<char>(0x80 + code);
    return true;
  }
  if (code == 0x7F) {
    quoted += "\u2421";
    return true;
  }
  return false;
}

// Bytes that are no UTF-8 are quoted as U+FFFD: a message is always valid text, whatever was
// pasted. At most `limit` characters, then "…" where there were more.
std::string Quoted(std::string_view text, std::size_t limit) {
  std::string quoted(kOpen);
  std::size_t at = 0;
  for (std::size_t characters = 0; at < text.size() && characters < limit; ++characters) {
    const Utf8Step step = DecodeUtf8(text, at);
    if (!step.valid) {
      quoted += kReplacementCharacter;
    } else if (!AppendControlPicture(step.code, quoted)) {
      quoted += text.substr(at, step.length);
    }
    at += step.length;
  }
  if (at < text.size()) quoted += "…";
  return quoted + std::string(kClose);
}

void AppendCode(char32_t code, std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  text += "<U+";
  const int top = code > 0xFFFFF ? 20 : code > 0xFFFF ? 16 : 12;
  for (int shift = top; shift >= 0; shift -= 4) text += kHex[(code >> shift) & 0xF];
  text += ">";
}

bool DrawsNothing(char32_t code) {
  const bool private_use = (code >= 0xE000 && code <= 0xF8FF) || code >= 0xF0000;
  const bool c1 = code >= 0x80 && code <= 0x9F;
  const bool format = IsInvisibleMark(code) || code == 0x2028 || code == 0x2029 ||
                      (code >= 0xFFF9 && code <= 0xFFFB) || (code >= 0xE0000 && code <= 0xE007F);
  return private_use || c1 || format;
}

}  // namespace

std::string UnseenAsCodes(std::string_view text) {
  std::string visible;
  for (std::size_t at = 0; at < text.size();) {
    const Utf8Step step = DecodeUtf8(text, at);
    if (step.valid && DrawsNothing(step.code)) {
      AppendCode(step.code, visible);
    } else {
      visible += text.substr(at, step.length);
    }
    at += step.length;
  }
  return visible;
}

std::string QuotedText(std::string_view text) { return Quoted(text, kQuotedCharacters); }

std::string QuotedPath(std::string_view path) { return Quoted(path, path.size()); }

std::string TerminalText(std::string_view message) {
  std::string text;
  for (std::size_t at = 0; at < message.size();) {
    if (message.substr(at).starts_with(kOpen)) {
      text += "„";
      at += kOpen.size();
      continue;
    }
    if (message.substr(at).starts_with(kClose)) {
      text += "“";
      at += kClose.size();
      continue;
    }
    const Utf8Step step = DecodeUtf8(message, at);
    if (step.valid && IsInvisibleMark(step.code)) {
      AppendCode(step.code, text);
    } else {
      text += message.substr(at, step.length);
    }
    at += step.length;
  }
  return text;
}

}  // namespace solver
