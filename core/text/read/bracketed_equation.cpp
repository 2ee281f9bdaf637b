/*
 * Reads a line with brackets, products, quotients and mixed numbers as a linear equation in exact
 * arithmetic, by recursive descent. Sum splits a side into signed terms, Product joins factors,
 * and Factor reads a number, an unknown or a bracket, which leads back to Sum. They pass one
 * cursor along by reference and return a Form, a value for each unknown and the constant. The
 * first refusal is kept in the reader and stops the rest, so callers test it before using a Form.
 * Read then brings both sides together into entry texts with their places, and ReconsiderAsAlgebra
 * chooses between this result and an earlier refusal.
 */
#include "core/text/read/bracketed_equation.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/exact/rational_text.h"
#include "core/solver/blanks.h"
#include "core/solver/characters.h"
#include "core/solver/numbers.h"
#include "core/text/read/equation_opening.h"
#include "core/text/read/mixed_number.h"
#include "core/text/read/unknown_word.h"
#include "core/text/unknowns.h"

namespace solver {
namespace {

// a·x + b·y (+ c·z) + d: the coefficients, the constant last, and whether an unknown stood in it
// (so that "x - x" times "y" is still a product of unknowns), with the byte of the first term of
// each column.
struct Form {
  // Holds n + 1 values, the constant at the back; code that needs a plain number takes
  // values.back().
  std::vector<Rational> values;
  // Byte offsets into the reader's text_, empty for a column no term has touched; Read turns them
  // into lines and columns.
  std::vector<std::optional<std::size_t>> first;
  bool unknown = false;
};

// Serves one line: refusal_ is never cleared, so a second Read after a refusal would refuse again.
// The line is held by reference and text_ is a view into it, so the PlainLine must outlive the
// reader.
class AlgebraReader {
 public:
  AlgebraReader(const PlainLine& line, std::size_t line_number, int n)
      : line_(line), line_number_(line_number), n_(n) {}

  EquationRow Read();

 private:
  enum class FactorKind { kNumber, kUnknown, kBracket };

  Form Zero() const {
    return {std::vector<Rational>(static_cast<std::size_t>(n_ + 1)),
            std::vector<std::optional<std::size_t>>(static_cast<std::size_t>(n_ + 1)), false};
  }
  // The first refusal wins: callers further out may stumble over the same half-read place, and
  // their reason would hide the real one.
  void Refuse(RefusalKind kind, std::size_t at, std::string_view found,
              std::string_view name = {}) {
    if (refusal_) return;
    refusal_ = Refusal{kind,
                       {line_number_ + line_.LineOffsetAt(at), line_.ColumnAt(at), 0},
                       std::string(found),
                       std::string(name),
                       0};
  }
  std::string_view From(std::size_t start, std::size_t at) const {
    return TrimBlanks(text_.substr(start, at - start));
  }
  void SkipBlanks(std::size_t& at) const {
    while (const std::size_t length = BlankLengthAt(text_, at)) at += length;
  }
  bool AtEnd(std::size_t at) const { return at >= text_.size(); }
  // Gives the sign's length in bytes, 0 for none. The typographic minus takes more than one byte,
  // so callers advance by this length and test for minus as "not '+'".
  std::size_t SignLength(std::size_t at) const {
    if (AtEnd(at)) return 0;
    if (text_[at] == '+' || text_[at] == '-') return 1;
    return text_.substr(at).starts_with(kMinusSign) ? kMinusSign.size() : 0;
  }
  std::size_t TimesLength(std::size_t at) const {
    if (AtEnd(at)) return 0;
    const LookAlikeStep step = LookAlikeAt(text_, at);
    return step.kind == LookAlike::kTimes ? step.length : 0;
  }
  bool AtDigit(std::size_t at) const { return !AtEnd(at) && IsDigit(text_[at]); }
  bool AtNumberStart(std::size_t at) const {
    return !AtEnd(at) && (IsDigit(text_[at]) || text_[at] == '.' || text_[at] == ',');
  }
  // Reads text_[at] unchecked, so `at` must lie inside the text; AtWord makes that test first.
  // Digits do not end a word, which keeps "x2" in one piece for ReadUnknownWord to judge.
  bool EndsWord(std::size_t at) const {
    const char c = text_[at];
    return BlankLengthAt(text_, at) > 0 || SignLength(at) > 0 || TimesLength(at) > 0 || c == '/' ||
           c == '=' || c == '(' || c == ')' || c == '^';
  }
  bool AtWord(std::size_t at) const { return !AtEnd(at) && !EndsWord(at); }

  Form Sum(std::size_t& at, bool inner);
  Form Product(std::size_t& at);
  Form Factor(std::size_t& at, FactorKind& kind);
  Form Number(std::size_t& at);
  Form Word(std::size_t& at);
  std::size_t MixedNumberEnd(std::size_t at) const;
  Form Multiply(const Form& a, const Form& b, std::size_t start, std::size_t at);
  Form Divide(const Form& a, const Form& b, std::size_t start, std::size_t at);

  const PlainLine& line_;
  std::string_view text_;
  std::size_t line_number_;
  int n_;
  std::optional<Refusal> refusal_;
};

// Terms joined by signs, up to the "=", the line's end or, inside a bracket, its ")".
Form AlgebraReader::Sum(std::size_t& at, bool inner) {
  // For "2x - (x + 3)" with n = 2 the sum goes from {2, 0, 0} to {1, 0, -3}: the minus applies to
  // the whole Form of the bracket.
  Form sum = Zero();
  std::string_view previous;
  for (bool first = true; !refusal_; first = false) {
    SkipBlanks(at);
    if (AtEnd(at) || text_[at] == '=') break;
    if (text_[at] == ')') {
      // Inside a bracket the ")" is left unread, for Factor to check and step over.
      if (!inner) Refuse(RefusalKind::kUnopenedBracket, at, ")");
      break;
    }
    const std::size_t term_at = at;
    const std::size_t sign = SignLength(at);
    // Only the first term may lack a sign. In "x 2y" Product stops after "x", and the refusal
    // names "x" as the unknown before and "2y" as what was found.
    if (sign == 0 && !first) {
      Refuse(RefusalKind::kMissingOperator, at, From(at, text_.size()), previous);
      break;
    }
    const bool minus = sign > 0 && text_[at] != '+';
    at += sign;
    SkipBlanks(at);
    // Two signs in a row are refused here, before Product, because Factor would accept the second
    // one as its own.
    if (sign > 0 && (AtEnd(at) || text_[at] == '=' || text_[at] == ')' || SignLength(at) > 0)) {
      Refuse(RefusalKind::kSignWithoutTerm, term_at, text_.substr(term_at, sign));
      break;
    }
    const std::size_t body = at;
    const Form term = Product(at);
    if (refusal_) break;
    previous = From(body, at);
    for (std::size_t k = 0; k < sum.values.size(); ++k) {
      sum.values[k] += minus ? -term.values[k] : term.values[k];
      // The place recorded is that of the term's sign, if it has one, and the earliest term of a
      // column keeps it.
      if (term.first[k] && !sum.first[k]) sum.first[k] = term_at;
    }
    sum.unknown = sum.unknown || term.unknown;
  }
  return sum;
}

// Factors multiplied, by a sign or by standing together ("2(x + y)", "2x", "1/2 x"), or divided.
Form AlgebraReader::Product(std::size_t& at) {
  // Works strictly from left to right: "1/2 x" divides 1 by 2 first and then multiplies by x,
  // giving the coefficient 1/2 and not 1/(2x).
  const std::size_t start = at;
  FactorKind kind = FactorKind::kNumber;
  Form product = Factor(at, kind);
  while (!refusal_) {
    const std::size_t after = at;
    SkipBlanks(at);
    // The sign and exponent are taken in only to be quoted, so "3x^2" is shown whole and not as
    // "3x^".
    if (!AtEnd(at) && text_[at] == '^') {
      std::size_t power_end = at + 1;
      power_end += SignLength(power_end);
      while (AtNumberStart(power_end) || AtWord(power_end)) ++power_end;
      Refuse(RefusalKind::kPower, start, From(start, power_end));
      break;
    }
    FactorKind next = FactorKind::kNumber;
    if (const std::size_t times = TimesLength(at)) {
      at += times;
      SkipBlanks(at);
      const Form factor = Factor(at, next);
      product = Multiply(product, factor, start, at);
    } else if (!AtEnd(at) && text_[at] == '/') {
      ++at;
      SkipBlanks(at);
      // A sign after "/" is refused, though one after a multiplication sign is read: "x/-2" needs
      // a bracket, "x/(-2)".
      if (!AtNumberStart(at) && !AtWord(at) && (AtEnd(at) || text_[at] != '(')) {
        Refuse(RefusalKind::kSlashWithoutNumber, at - 1, From(start, at));
        break;
      }
      const Form divisor = Factor(at, next);
      product = Divide(product, divisor, start, at);
    } else if ((!AtEnd(at) && text_[at] == '(') ||
               (kind != FactorKind::kUnknown && AtWord(at) && !AtNumberStart(at))) {
      const std::size_t factor_at = at;
      const Form factor = Factor(at, next);
      // Numbers side by side with no sign between are no product: "= 3(1)" is a numbering
      // glued to the constant, a mistake to be told of, not 3.
      if (!product.unknown && !factor.unknown) {
        Refuse(RefusalKind::kMissingOperator, factor_at, From(factor_at, at),
               From(start, factor_at));
        break;
      }
      product = Multiply(product, factor, start, at);
    } else {
      // The blanks were skipped only to look ahead; the cursor goes back to the end of the last
      // factor.
      at = after;
      break;
    }
    kind = next;
  }
  return product;
}

// `kind` is set when a number, word or bracket is reached and tells Product what may stand next
// without a sign. Where the factor is refused it may keep its old value, which no longer matters.
Form AlgebraReader::Factor(std::size_t& at, FactorKind& kind) {
  SkipBlanks(at);
  if (refusal_) return Zero();
  if (const std::size_t sign = SignLength(at)) {
    // "2·(-x)" written without its bracket, "2 · -x".
    const bool minus = text_[at] != '+';
    at += sign;
    Form form = Factor(at, kind);
    if (minus) {
      for (Rational& value : form.values) value = -value;
    }
    return form;
  }
  if (!AtEnd(at) && text_[at] == '(') {
    const std::size_t open = at;
    ++at;
    SkipBlanks(at);
    // Must be tested before Sum, which would stop at once at the ")" and return zero, making "()"
    // pass as 0.
    if (!AtEnd(at) && text_[at] == ')') {
      Refuse(RefusalKind::kEmptyBrackets, open, "()");
      return Zero();
    }
    Form inner = Sum(at, true);
    if (refusal_) return inner;
    // Sum also stops at "=" and at the end of the text, so a bracket left open across the "=" is
    // caught here and reported at its opening.
    if (AtEnd(at) || text_[at] != ')') {
      Refuse(RefusalKind::kUnclosedBracket, open, "(");
      return inner;
    }
    ++at;
    kind = FactorKind::kBracket;
    return inner;
  }
  if (AtNumberStart(at)) {
    kind = FactorKind::kNumber;
    return Number(at);
  }
  if (AtWord(at)) {
    kind = FactorKind::kUnknown;
    return Word(at);
  }
  if (const std::size_t times = TimesLength(at)) {
    Refuse(RefusalKind::kTimesWithoutNumber, at, text_.substr(at, times));
  } else if (!AtEnd(at) && text_[at] == '/') {
    Refuse(RefusalKind::kSlashWithoutNumber, at, "/");
  } else {
    Refuse(RefusalKind::kSignWithoutTerm, at, AtEnd(at) ? "" : text_.substr(at, 1));
  }
  return Zero();
}

// After a whole number and a blank, digits, "/" and digits: where a mixed number may end ("1 1/2");
// `at` itself where none may.
std::size_t AlgebraReader::MixedNumberEnd(std::size_t at) const {
  // For "1 1/2" the cursor comes in at 1 and 5 is returned. A point or comma after the
  // denominator, as in "1 1/2.5", rules the mixed number out.
  std::size_t p = at;
  if (BlankLengthAt(text_, p) == 0) return at;
  SkipBlanks(p);
  const std::size_t numerator_at = p;
  while (AtDigit(p)) ++p;
  if (p == numerator_at || AtEnd(p) || text_[p] != '/') return at;
  const std::size_t denominator_at = ++p;
  while (AtDigit(p)) ++p;
  if (p == denominator_at || (!AtEnd(p) && (text_[p] == '.' || text_[p] == ','))) return at;
  return p;
}

// Takes every digit, point and comma in a run, so "1.2.3" is refused as a whole and not split into
// two numbers.
Form AlgebraReader::Number(std::size_t& at) {
  const std::size_t start = at;
  while (AtNumberStart(at)) ++at;
  // An "e" belongs to the number only if digits follow, with or without a sign; otherwise it is
  // left to be read as a word.
  if (!AtEnd(at) && (text_[at] == 'e' || text_[at] == 'E') &&
      (AtDigit(at + 1) || (SignLength(at + 1) > 0 && AtDigit(at + 1 + SignLength(at + 1))))) {
    ++at;
    at += SignLength(at);
    while (AtNumberStart(at)) ++at;
  }
  const std::string_view number = text_.substr(start, at - start);
  const std::optional<NumberProblem> problem = ReadNumber(number).problem;
  if (problem) {
    Refuse(problem->kind == FailureKind::kOverflow ? RefusalKind::kNumberTooLarge
                                                   : RefusalKind::kNotANumber,
           start, number);
    return Zero();
  }
  Form form = Zero();
  // Dereferenced without a test, so it must stay after the ReadNumber check.
  form.values.back() = *ExactValue(number);
  form.first.back() = start;
  bool whole = true;
  for (char c : number) whole = whole && IsDigit(c);
  // Only a number of plain digits can begin a mixed one. If MixedNumberValue gives nothing, the
  // cursor stays after the whole number and the digits that follow meet Sum's missing operator
  // refusal.
  const std::size_t mixed_end = whole ? MixedNumberEnd(at) : at;
  if (const std::optional<Rational> mixed =
          MixedNumberValue(text_.substr(start, mixed_end - start))) {
    form.values.back() = *mixed;
    at = mixed_end;
  }
  return form;
}

// An unknown, or why the word is none: a power, an index, unknowns side by side, a word.
Form AlgebraReader::Word(std::size_t& at) {
  // Steps by whole characters, since a look-alike letter can take several bytes and must not be
  // split.
  const std::size_t start = at;
  while (AtWord(at)) at += LookAlikeAt(text_, at).length;
  const std::string_view word = text_.substr(start, at - start);
  const UnknownWord read = ReadUnknownWord(word, n_);
  switch (read.kind) {
    case UnknownWord::Kind::kUnknown: {
      Form form = Zero();
      form.values[static_cast<std::size_t>(read.column)] = Rational(1);
      form.first[static_cast<std::size_t>(read.column)] = start;
      form.unknown = true;
      return form;
    }
    case UnknownWord::Kind::kPower:
      Refuse(RefusalKind::kPower, start, word);
      break;
    case UnknownWord::Kind::kIndex:
      Refuse(RefusalKind::kIndex, start, word);
      break;
    case UnknownWord::Kind::kProduct:
      Refuse(RefusalKind::kProductOfUnknowns, start, word);
      break;
    case UnknownWord::Kind::kForeign:
      Refuse(RefusalKind::kForeignUnknown, start, word);
      break;
  }
  return Zero();
}

// One side must be free of unknowns, and its constant scales every column of the other: 2(x + 3)
// with n = 2 turns {1, 0, 3} into {2, 0, 6}. The test uses the `unknown` flag and not the values,
// which may have cancelled to zero.
Form AlgebraReader::Multiply(const Form& a, const Form& b, std::size_t start, std::size_t at) {
  if (refusal_) return a;
  if (a.unknown && b.unknown) {
    Refuse(RefusalKind::kProductOfUnknowns, start, From(start, at));
    return a;
  }
  const bool a_constant = !a.unknown;
  const Rational factor = a_constant ? a.values.back() : b.values.back();
  Form product = a_constant ? b : a;
  for (Rational& value : product.values) value *= factor;
  for (std::size_t k = 0; k < product.first.size(); ++k) {
    if (!product.first[k]) product.first[k] = a.first[k] ? a.first[k] : b.first[k];
  }
  return product;
}

// The divisor may be a whole bracket as long as no unknown stands in it. Its value is exact, so
// "x/(1 - 1)" is found to be a division by zero before any value is divided.
Form AlgebraReader::Divide(const Form& a, const Form& b, std::size_t start, std::size_t at) {
  if (refusal_) return a;
  if (b.unknown) {
    Refuse(RefusalKind::kUnknownInDenominator, start, From(start, at));
    return a;
  }
  if (b.values.back().IsZero()) {
    Refuse(RefusalKind::kZeroDenominator, start, From(start, at));
    return a;
  }
  Form quotient = a;
  for (Rational& value : quotient.values) value = value / b.values.back();
  return quotient;
}

EquationRow Refused(Refusal refusal) {
  EquationRow row;
  row.refusal = std::move(refusal);
  return row;
}

EquationRow AlgebraReader::Read() {
  const std::string_view text = line_.text;
  const std::size_t begin = EquationStart(text);
  const std::size_t end = EquationEnd(text, begin);
  // Cut at the end but not at the start: offsets in text_ must match those in line_.text, which
  // LineOffsetAt and ColumnAt are given.
  text_ = text.substr(0, end);
  const std::size_t equals = text_.find('=', begin);
  if (equals == std::string_view::npos || text_.find('=', equals + 1) != std::string_view::npos ||
      IsAllBlanks(text_.substr(begin, equals - begin)) || IsAllBlanks(text_.substr(equals + 1))) {
    // The sums' reader words these already.
    return Refused({RefusalKind::kNoEquals, {line_number_, 0, 0}, {}, {}, 0});
  }
  // Without a refusal the left Sum ends exactly at the "=". After one, the right Sum returns at
  // once, so a single test below covers both sides.
  std::size_t at = begin;
  const Form left = Sum(at, false);
  at = equals + 1;
  const Form right = Sum(at, false);
  if (refusal_) return Refused(std::move(*refusal_));
  // Unknowns that cancel still count: "x - x = 0" passes and gives a row of zeros.
  if (!left.unknown && !right.unknown) {
    return Refused({RefusalKind::kNoUnknown,
                    {line_number_, 0, 0},
                    std::string(TrimBlanks(text_.substr(begin))),
                    {},
                    0});
  }
  EquationRow row;
  // Unknowns go to the left and constants to the right. "2(x + 1) = y + 5" has {2, 0, 2} and {0,
  // 1, 5}, which become the entries 2, -1 and 5 - 2 = 3.
  for (std::size_t k = 0; k < left.values.size(); ++k) {
    const bool constant = k + 1 == left.values.size();
    const Rational value =
        constant ? right.values[k] - left.values[k] : left.values[k] - right.values[k];
    std::string entry = ExactEntryText(value);
    std::optional<std::size_t> first = left.first[k];
    if (right.first[k] && (!first || *right.first[k] < *first)) first = right.first[k];
    const std::size_t place = first.value_or(begin);
    // Numbers that were each readable can combine into one that is not, so the result is checked
    // again as text. An infinite nearest double means it is too large; otherwise it is refused as
    // too precise.
    if (!ReadNumber(entry).IsNumber()) {
      const bool beyond = std::isinf(value.NearestDouble());
      return Refused({beyond ? RefusalKind::kSumTooLarge : RefusalKind::kSumTooPrecise,
                      {line_number_ + line_.LineOffsetAt(place), line_.ColumnAt(place), 0},
                      beyond ? entry : std::string(),
                      constant ? std::string() : std::string(kUnknownNames[k]),
                      0});
    }
    row.texts.push_back(std::move(entry));
    // Column 0 marks an entry that no term of the line produced, such as the 0 for y in "x = 1".
    row.places.push_back(
        {line_number_ + line_.LineOffsetAt(place), first ? line_.ColumnAt(*first) : 0, 0});
  }
  return row;
}

// What only algebra reads: a bracket, or a whole number, a blank and a fraction.
bool HoldsAlgebra(std::string_view text, bool& bracket) {
  bracket = text.find_first_of("()") != std::string_view::npos;
  if (bracket) return true;
  // Looks for a digit, blanks, digits and "/", as in "1 1/2". What follows the slash is not
  // examined; this only decides whether the algebra reading may replace the refusal.
  for (std::size_t at = 1; at + 1 < text.size(); ++at) {
    if (!IsDigit(text[at - 1]) || BlankLengthAt(text, at) == 0) continue;
    std::size_t p = at;
    while (const std::size_t length = BlankLengthAt(text, p)) p += length;
    const std::size_t digits = p;
    while (p < text.size() && IsDigit(text[p])) ++p;
    if (p > digits && p < text.size() && text[p] == '/') return true;
  }
  return false;
}

// Powers and indices are worth reporting in any line. The other reasons listed count only where a
// bracket stands, and for the rest the earlier refusal is kept.
bool TellsMore(RefusalKind kind, bool bracket) {
  switch (kind) {
    case RefusalKind::kPower:
    case RefusalKind::kIndex:
      return true;
    case RefusalKind::kProductOfUnknowns:
    case RefusalKind::kUnknownInDenominator:
    case RefusalKind::kUnclosedBracket:
    case RefusalKind::kUnopenedBracket:
    case RefusalKind::kEmptyBrackets:
      return bracket;
    default:
      return false;
  }
}

}  // namespace

EquationRow ReadBracketedEquation(const PlainLine& line, std::size_t line_number, int n) {
  return AlgebraReader(line, line_number, n).Read();
}

// The line is read even when it holds no algebra, because a power or an index found here can still
// replace the reason. A row accepted without a bracket or a mixed number is dropped and `refused`
// is returned unchanged.
EquationRow ReconsiderAsAlgebra(const PlainLine& line, std::size_t line_number, int n,
                                EquationRow refused) {
  bool bracket = false;
  const bool algebra = HoldsAlgebra(line.text, bracket);
  EquationRow row = ReadBracketedEquation(line, line_number, n);
  if (row.Accepted()) return algebra ? row : refused;
  return TellsMore(row.refusal->kind, bracket) ? row : refused;
}

}  // namespace solver
