#pragma once

#include <cstddef>
#include <string_view>

namespace solver {

// One step through a UTF-8 text: a whole character, or the bytes at that place that cannot begin
// one (the longest start of a sequence that breaks off, else one byte), so that a reader of any
// bytes always moves on and never reads past the end.
struct Utf8Step {
  char32_t code = 0;       // the character; kReplacementCode for bytes that are no UTF-8
  std::size_t length = 0;  // bytes taken: at least 1 before the end of the text
  bool valid = false;
};

inline constexpr char32_t kReplacementCode = 0xFFFD;
inline constexpr std::string_view kReplacementCharacter = "\uFFFD";

// The step at byte `at`, which must be before the end of `text`. Overlong forms, surrogates and
// values beyond U+10FFFF are no UTF-8.
Utf8Step DecodeUtf8(std::string_view text, std::size_t at);

// The characters of a text, one for each step of DecodeUtf8: bytes that are no UTF-8 count as
// the U+FFFD they are shown as, whether a runtime made them U+FFFD already or not.
std::size_t CharacterCount(std::string_view text);

// Whether the code point is a mark that takes no place and shows nothing where it stands: the
// zero-width spaces and joiners, the direction marks and isolates, a byte-order mark, the soft
// hyphen.
bool IsInvisibleMark(char32_t code);

}  // namespace solver
