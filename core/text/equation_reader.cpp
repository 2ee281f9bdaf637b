#include "core/text/equation_reader.h"

#include <array>
#include <optional>
#include <utility>

#include "core/solver/blanks.h"
#include "core/solver/characters.h"
#include "core/solver/number_check.h"
#include "core/text/paste_refusals.h"
#include "core/text/unknowns.h"

namespace solver {
namespace {

// A place in one side of an equation, moved on by what it takes. Every multi-byte symbol it knows
// begins with a lead byte, so a byte-wise walk finds them only where they stand, whatever bytes
// surround them.
class Cursor {
 public:
  explicit Cursor(std::string_view text) : text_(text) {}

  bool AtEnd() const { return at_ == text_.size(); }
  std::size_t at() const { return at_; }
  std::string_view Rest() const { return text_.substr(at_); }
  std::string_view Since(std::size_t start) const { return text_.substr(start, at_ - start); }

  void SkipBlanks() {
    while (const std::size_t length = BlankLengthAt(text_, at_)) at_ += length;
  }
  // '+', '-' or U+2212; the empty text where no sign stands.
  std::string_view TakeSign() { return Take(SignLengthAt(at_)); }
  // '*' or U+00B7; the empty text where neither stands.
  std::string_view TakeTimes() { return Take(TimesLengthAt(at_)); }

  bool AtNumberStart() const {
    return !AtEnd() && (IsDigit(text_[at_]) || text_[at_] == '.' || text_[at_] == ',');
  }
  bool AtTimes() const { return TimesLengthAt(at_) > 0; }
  bool AtWord() const { return !AtEnd() && !EndsWord(at_); }

  // What the grammar of TextToNumber could take for a number: digits and separators, then an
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

  // Everything up to the next blank, sign or multiplication sign: an unknown's name, or what
  // stands where one was due.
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
    if (text_[at] == '*') return 1;
    return text_.substr(at, kMiddleDot.size()) == kMiddleDot ? kMiddleDot.size() : 0;
  }
  bool EndsWord(std::size_t at) const {
    return BlankLengthAt(text_, at) > 0 || SignLengthAt(at) > 0 || TimesLengthAt(at) > 0;
  }
  std::string_view Take(std::size_t length) {
    const std::string_view taken = text_.substr(at_, length);
    at_ += length;
    return taken;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

// One term of the left side as it stood: its coefficient's number (empty for a bare unknown) and
// the unknown as written; or why it is no term.
struct Term {
  std::string_view number;
  std::string_view unknown;
  std::string refusal;
};

Term RefusedTerm(std::string refusal) {
  Term term;
  term.refusal = std::move(refusal);
  return term;
}

bool IsMinus(std::string_view sign) { return sign == "-" || sign == kMinusSign; }

// A refusal quotes a coefficient with its term's minus, as it would be entered: "- 1e400y" is
// refused for "-1e400", and the written form of an entry "-abc" is refused for "-abc".
Term RefusedCoefficient(std::size_t line_number, std::string_view sign, std::string_view text,
                        FailureKind failure = FailureKind::kConversion) {
  const std::string coefficient = std::string(IsMinus(sign) ? sign : "") + std::string(text);
  return RefusedTerm(failure == FailureKind::kOverflow
                         ? refusals::NumberTooLargeInLine(line_number, coefficient)
                         : refusals::CoefficientNotANumber(line_number, coefficient));
}

// Reads a term after its sign and the blanks that follow it; the term began at `term_start`, for
// a refusal that quotes it.
Term ReadTerm(Cursor& cursor, std::size_t line_number, std::size_t term_start,
              std::string_view sign) {
  const auto term_text = [&] { return TrimBlanks(cursor.Since(term_start)); };
  Term term;
  if (cursor.AtNumberStart()) {
    const std::size_t number_start = cursor.at();
    term.number = cursor.TakeNumber();
    term.unknown = cursor.TakeWord();
    if (!term.unknown.empty()) {
      const std::string_view stretch = cursor.Since(number_start);
      cursor.SkipBlanks();
      // "2a·x": the whole of "2a" was meant as the coefficient.
      if (cursor.AtTimes()) return RefusedCoefficient(line_number, sign, stretch);
    } else {
      cursor.SkipBlanks();
      if (!cursor.TakeTimes().empty()) cursor.SkipBlanks();
      if (!cursor.AtWord() || cursor.AtNumberStart()) {
        return RefusedTerm(refusals::TermWithoutUnknown(line_number, term_text()));
      }
      term.unknown = cursor.TakeWord();
    }
    if (const std::optional<Failure> failure = NumberFailure(term.number)) {
      return RefusedCoefficient(line_number, sign, term.number, failure->kind());
    }
    return term;
  }
  if (cursor.AtTimes())
    return RefusedTerm(refusals::TimesWithoutNumber(line_number, cursor.TakeTimes()));
  if (!cursor.AtWord()) return RefusedTerm(refusals::TermWithoutUnknown(line_number, term_text()));
  term.unknown = cursor.TakeWord();
  cursor.SkipBlanks();
  // "abc·x", as a system with a word for a coefficient is written; but "y * 2" is an unknown
  // with something after it.
  if (cursor.AtTimes() && !UnknownColumn(term.unknown)) {
    return RefusedCoefficient(line_number, sign, term.unknown);
  }
  return term;
}

std::string ReadLeftSide(std::string_view left, std::size_t line_number, int n,
                         std::vector<std::string>& texts) {
  std::array<bool, 3> seen = {false, false, false};
  std::string_view previous_unknown;
  Cursor cursor(left);
  cursor.SkipBlanks();
  while (!cursor.AtEnd()) {
    const std::size_t term_start = cursor.at();
    const std::string_view sign = cursor.TakeSign();
    if (sign.empty() && !previous_unknown.empty()) {
      return refusals::MissingOperator(line_number, previous_unknown, TrimBlanks(cursor.Rest()));
    }
    cursor.SkipBlanks();
    const Term term = ReadTerm(cursor, line_number, term_start, sign);
    if (!term.refusal.empty()) return term.refusal;

    const std::optional<int> column = UnknownColumn(term.unknown);
    if (!column || *column >= n) return refusals::ForeignUnknown(line_number, term.unknown, n);
    const auto index = static_cast<std::size_t>(*column);
    if (seen[index]) return refusals::RepeatedUnknown(line_number, kUnknownNames[index]);
    seen[index] = true;
    texts[index] = std::string(IsMinus(sign) ? "-" : "") +
                   std::string(term.number.empty() ? std::string_view("1") : term.number);
    previous_unknown = kUnknownNames[index];
    cursor.SkipBlanks();
  }
  return {};
}

std::string ReadRightSide(std::string_view right, std::size_t line_number, std::string& text) {
  Cursor cursor(right);
  cursor.SkipBlanks();
  const std::string_view sign = cursor.TakeSign();
  cursor.SkipBlanks();
  const std::string_view number = cursor.AtNumberStart() ? cursor.TakeNumber() : "";
  cursor.SkipBlanks();
  text = std::string(sign) + std::string(number);
  const std::optional<Failure> failure = NumberFailure(text);
  if (number.empty() || !cursor.AtEnd() ||
      (failure && failure->kind() == FailureKind::kConversion)) {
    return refusals::RightSideNotANumber(line_number, TrimBlanks(right));
  }
  if (failure) return refusals::NumberTooLargeInLine(line_number, text);
  return {};
}

EquationRow RefusedRow(std::string refusal) {
  EquationRow row;
  row.refusal = std::move(refusal);
  return row;
}

}  // namespace

EquationRow ReadEquation(std::string_view line, std::size_t line_number, int n) {
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) {
    return RefusedRow(refusals::NoEquals(line_number, TrimBlanks(line)));
  }
  if (line.find('=', equals + 1) != std::string_view::npos) {
    return RefusedRow(refusals::ManyEquals(line_number, TrimBlanks(line)));
  }
  const std::string_view left = line.substr(0, equals);
  const std::string_view right = line.substr(equals + 1);
  if (IsAllBlanks(left)) return RefusedRow(refusals::EmptyLeftSide(line_number));
  if (IsAllBlanks(right)) return RefusedRow(refusals::EmptyRightSide(line_number));

  EquationRow row;
  row.texts.assign(static_cast<std::size_t>(n + 1), "0");
  std::string refusal = ReadLeftSide(left, line_number, n, row.texts);
  if (refusal.empty()) refusal = ReadRightSide(right, line_number, row.texts.back());
  if (!refusal.empty()) return RefusedRow(std::move(refusal));
  return row;
}

}  // namespace solver
