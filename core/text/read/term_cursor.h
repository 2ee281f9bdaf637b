#pragma once

#include <cstddef>
#include <string_view>

#include "core/solver/blanks.h"
#include "core/solver/characters.h"
#include "core/text/read/look_alikes.h"

namespace solver {

// A place in one side of a plain line (see Plain), moved on by what it takes. Every multi-byte
// symbol it knows begins with a lead byte, so a byte-wise walk finds them only where they stand,
// whatever bytes surround them.
class TermCursor {
 public:
  TermCursor(std::string_view text, std::size_t begin, std::size_t end)
      : text_(text.substr(0, end)), at_(begin) {}

  bool AtEnd() const { return at_ >= text_.size(); }
  std::size_t at() const { return at_; }
  void MoveTo(std::size_t at) { at_ = at; }
  std::string_view Rest() const { return text_.substr(at_); }
  std::string_view Since(std::size_t start) const { return text_.substr(start, at_ - start); }

  void SkipBlanks() {
    while (const std::size_t length = BlankLengthAt(text_, at_)) at_ += length;
  }
  // '+', '-' or U+2212 (Plain made every other dash a '-'); the empty text where none stands.
  std::string_view TakeSign() { return Take(SignLengthAt(at_)); }
  std::string_view TakeTimes() { return Take(TimesLengthAt(at_)); }

  bool AtNumberStart() const {
    return !AtEnd() && (IsDigit(text_[at_]) || text_[at_] == '.' || text_[at_] == ',');
  }
  bool AtTimes() const { return TimesLengthAt(at_) > 0; }
  bool AtSlash() const { return !AtEnd() && text_[at_] == '/'; }
  bool AtWord() const { return !AtEnd() && !EndsWord(at_); }

  // What the grammar of TextToNumber could take for a decimal: digits and separators, then an
  // exponent mark, its sign and digits. Separators are taken wherever digits are, so that
  // "2,5,3" and "1e5,5" are quoted whole; TextToNumber then decides. A letter other than the
  // exponent mark ends the number, which is why "1e5x" is 1e5 times x.
  std::string_view TakeNumber() {
    const std::size_t start = at_;
    while (AtNumberStart()) ++at_;
    if (!AtEnd() && (text_[at_] == 'e' || text_[at_] == 'E')) {
      ++at_;
      at_ += SignLengthAt(at_);
      while (AtNumberStart()) ++at_;
    }
    return Since(start);
  }

  // Everything up to the next blank, sign, multiplication sign or slash: an unknown's name, or
  // what stands where one was due.
  std::string_view TakeWord() {
    const std::size_t start = at_;
    while (AtWord()) ++at_;
    return Since(start);
  }

 private:
  std::size_t SignLengthAt(std::size_t at) const {
    if (at >= text_.size()) return 0;
    if (text_[at] == '+' || text_[at] == '-') return 1;
    return text_.substr(at, kMinusSign.size()) == kMinusSign ? kMinusSign.size() : 0;
  }
  std::size_t TimesLengthAt(std::size_t at) const {
    if (at >= text_.size()) return 0;
    const LookAlikeStep step = LookAlikeAt(text_, at);
    return step.kind == LookAlike::kTimes ? step.length : 0;
  }
  bool EndsWord(std::size_t at) const {
    return BlankLengthAt(text_, at) > 0 || SignLengthAt(at) > 0 || TimesLengthAt(at) > 0 ||
           text_[at] == '/' || text_[at] == '=';
  }
  std::string_view Take(std::size_t length) {
    const std::string_view taken = text_.substr(at_, length);
    at_ += length;
    return taken;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace solver
