#include "core/text/read/equation_reader.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/exact/rational_text.h"
#include "core/solver/blanks.h"
#include "core/solver/characters.h"
#include "core/solver/numbers.h"
#include "core/text/read/bracketed_equation.h"
#include "core/text/read/equation_opening.h"
#include "core/text/read/term_cursor.h"
#include "core/text/unknowns.h"

namespace solver {
namespace {

bool IsMinus(std::string_view sign) { return sign == "-" || sign == kMinusSign; }

// One term as it stood.
struct Term {
  std::size_t start = 0;       // where its sign, or the term itself, begins
  std::string_view sign;       // as written: "", "+", "-" or U+2212
  std::string_view number;     // the coefficient or the constant: "2,5", "1/2"; empty for none
  std::optional<int> unknown;  // the column of its unknown, for a term with one
  std::string_view divisor;    // "x/2": "2"; empty for none
  std::string_view text;       // the term without its sign, for a refusal that names it

  bool minus() const { return IsMinus(sign); }
};

struct Side {
  std::vector<Term> terms;
  bool HasUnknown() const {
    for (const Term& term : terms) {
      if (term.unknown) return true;
    }
    return false;
  }
};

// Reads one line; every refusal it makes names the line and the column of what it found.
class LineReader {
 public:
  LineReader(const PlainLine& line, std::size_t line_number, int n)
      : line_(line), line_number_(line_number), n_(n) {}

  EquationRow Read();

 private:
  // A refusal at byte `at` of the plain line.
  Refusal At(RefusalKind kind, std::size_t at, std::string_view found,
             std::string_view name = {}) const {
    return {kind,
            {line_number_ + line_.LineOffsetAt(at), line_.ColumnAt(at), 0},
            std::string(found),
            std::string(name),
            0};
  }
  Refusal OfLine(RefusalKind kind, std::size_t column = 0) const {
    return {kind, {line_number_, column, 0}, std::string(TrimBlanks(line_.text)), {}, 0};
  }

  std::optional<Refusal> ReadSide(std::size_t begin, std::size_t end, Side& side) const;
  std::optional<Refusal> ReadTerm(TermCursor& cursor, Term& term) const;
  std::optional<Refusal> ReadUnknown(TermCursor& cursor, std::size_t word_at, std::string_view word,
                                     Term& term) const;
  std::optional<Refusal> CheckNumber(std::string_view sign, std::string_view number,
                                     std::size_t at) const;
  std::optional<Refusal> Combine(const Side& left, const Side& right, EquationRow& row) const;

  const PlainLine& line_;
  std::size_t line_number_;
  int n_;
};

// A number's failure as a refusal quoting it with its term's minus, as it would be entered:
// "- 1e400y" is refused for "-1e400".
std::optional<Refusal> LineReader::CheckNumber(std::string_view sign, std::string_view number,
                                               std::size_t at) const {
  const std::string signed_number = std::string(IsMinus(sign) ? sign : "") + std::string(number);
  const std::optional<NumberProblem> problem = ReadNumber(signed_number).problem;
  if (!problem) return std::nullopt;
  return At(NumberRefusalKind(*problem), at, signed_number);
}

// The word where an unknown is due, and a divisor after it: "x", "y/2".
std::optional<Refusal> LineReader::ReadUnknown(TermCursor& cursor, std::size_t word_at,
                                               std::string_view word, Term& term) const {
  const std::optional<int> column = UnknownColumn(word);
  if (!column || *column >= n_) return At(RefusalKind::kForeignUnknown, word_at, word);
  term.unknown = column;
  const std::size_t after = cursor.at();
  cursor.SkipBlanks();
  if (!cursor.AtSlash()) {
    cursor.MoveTo(after);
    return std::nullopt;
  }
  const std::size_t slash_at = cursor.at();
  cursor.MoveTo(slash_at + 1);
  cursor.SkipBlanks();
  if (!cursor.AtNumberStart()) {
    return At(RefusalKind::kSlashWithoutNumber, slash_at, TrimBlanks(cursor.Since(word_at)));
  }
  const std::size_t divisor_at = cursor.at();
  term.divisor = cursor.TakeNumber();
  if (std::optional<Refusal> refusal = CheckNumber("", term.divisor, divisor_at)) return refusal;
  // A divisor too small for double precision counts as zero, as it would in a fraction.
  if (ExactValue(term.divisor)->IsZero()) {
    return At(RefusalKind::kZeroDenominator, word_at, cursor.Since(word_at));
  }
  return std::nullopt;
}

// A term after its sign and the blanks that follow it.
std::optional<Refusal> LineReader::ReadTerm(TermCursor& cursor, Term& term) const {
  const std::size_t body = cursor.at();
  const std::string minus(term.minus() ? term.sign : "");
  if (cursor.AtTimes()) return At(RefusalKind::kTimesWithoutNumber, body, cursor.TakeTimes());
  if (cursor.AtSlash()) return At(RefusalKind::kSlashWithoutNumber, body, "/");
  if (!cursor.AtNumberStart() && !cursor.AtWord()) {
    return At(RefusalKind::kSignWithoutTerm, term.start, term.sign);
  }
  if (!cursor.AtNumberStart()) {
    const std::string_view word = cursor.TakeWord();
    const std::size_t after = cursor.at();
    cursor.SkipBlanks();
    // "abc·x", as a system with a word for a coefficient is written; but "y * 2" is an unknown
    // with something after it.
    if (!UnknownColumn(word) && cursor.AtTimes()) {
      return At(RefusalKind::kNotANumber, body, minus + std::string(word));
    }
    cursor.MoveTo(after);
    if (std::optional<Refusal> refusal = ReadUnknown(cursor, body, word, term)) return refusal;
    term.text = cursor.Since(body);
    return std::nullopt;
  }

  // A number, or a fraction of two: "2", "1/2", "1 / 2".
  cursor.TakeNumber();
  std::size_t end = cursor.at();
  cursor.SkipBlanks();
  if (cursor.AtSlash()) {
    const std::size_t slash_at = cursor.at();
    cursor.MoveTo(slash_at + 1);
    cursor.SkipBlanks();
    if (!cursor.AtNumberStart()) {
      return At(RefusalKind::kSlashWithoutNumber, slash_at, TrimBlanks(cursor.Since(body)));
    }
    cursor.TakeNumber();
    end = cursor.at();
  }
  cursor.MoveTo(end);
  term.number = cursor.Since(body);
  if (cursor.AtWord()) {
    // "2x", or "2a·x", where the whole of "2a" was meant as the coefficient.
    const std::size_t word_at = cursor.at();
    const std::string_view word = cursor.TakeWord();
    const std::size_t after = cursor.at();
    cursor.SkipBlanks();
    if (!UnknownColumn(word) && cursor.AtTimes()) {
      return At(RefusalKind::kNotANumber, body,
                minus + std::string(line_.text.substr(body, after - body)));
    }
    cursor.MoveTo(after);
    if (std::optional<Refusal> refusal = ReadUnknown(cursor, word_at, word, term)) return refusal;
  } else {
    cursor.SkipBlanks();
    const std::size_t times_at = cursor.at();
    const std::size_t times = cursor.TakeTimes().size();
    if (times > 0) cursor.SkipBlanks();
    if (cursor.AtWord() && !cursor.AtNumberStart()) {
      const std::size_t word_at = cursor.at();
      const std::string_view word = cursor.TakeWord();
      if (std::optional<Refusal> refusal = ReadUnknown(cursor, word_at, word, term)) {
        return refusal;
      }
    } else if (times > 0) {
      return At(RefusalKind::kTimesWithoutUnknown, times_at,
                line_.text.substr(body, times_at + times - body));
    } else {
      cursor.MoveTo(end);
    }
  }
  if (std::optional<Refusal> refusal = CheckNumber(term.sign, term.number, body)) return refusal;
  term.text = cursor.Since(body);
  return std::nullopt;
}

std::optional<Refusal> LineReader::ReadSide(std::size_t begin, std::size_t end, Side& side) const {
  TermCursor cursor(line_.text, begin, end);
  cursor.SkipBlanks();
  while (!cursor.AtEnd()) {
    Term term;
    term.start = cursor.at();
    term.sign = cursor.TakeSign();
    if (term.sign.empty() && !side.terms.empty()) {
      return At(RefusalKind::kMissingOperator, cursor.at(), TrimBlanks(cursor.Rest()),
                side.terms.back().text);
    }
    cursor.SkipBlanks();
    if (std::optional<Refusal> refusal = ReadTerm(cursor, term)) return refusal;
    side.terms.push_back(term);
    cursor.SkipBlanks();
  }
  return std::nullopt;
}

// One term's exact value, with its sign; `moved`, taken to the other side.
Rational TermValue(const Term& term, bool moved) {
  Rational value = term.number.empty() ? Rational(1) : *ExactValue(term.number);
  if (!term.divisor.empty()) value = value / *ExactValue(term.divisor);
  return term.minus() != moved ? -value : value;
}

struct Placed {
  const Term* term;
  bool on_the_left;
};

std::optional<Refusal> LineReader::Combine(const Side& left, const Side& right,
                                           EquationRow& row) const {
  row.texts.assign(static_cast<std::size_t>(n_ + 1), "0");
  row.places.assign(static_cast<std::size_t>(n_ + 1), TextPlace{line_number_, 0, 0});
  for (int column = -1; column < n_; ++column) {
    // The constant term (column -1) belongs on the right, the unknowns on the left.
    const bool unknown = column >= 0;
    std::vector<Placed> found;
    for (const Side* side : {&left, &right}) {
      for (const Term& term : side->terms) {
        if (term.unknown.value_or(-1) == column) found.push_back({&term, side == &left});
      }
    }
    const std::size_t index = unknown ? static_cast<std::size_t>(column) : row.texts.size() - 1;
    if (found.empty()) continue;
    const Term& first = *found.front().term;
    row.places[index].column = line_.ColumnAt(first.start);
    const bool in_place = found.front().on_the_left == unknown;
    if (found.size() == 1 && in_place && first.divisor.empty()) {
      const std::string_view number = first.number.empty() ? "1" : first.number;
      // The first term of the right side keeps its sign as written, as a number typed alone.
      const bool leads = !unknown && !right.terms.empty() && &first == &right.terms.front();
      row.texts[index] = std::string(leads           ? first.sign
                                     : first.minus() ? "-"
                                                     : "") +
                         std::string(number);
      continue;
    }
    Rational sum;
    for (const Placed& placed : found) {
      sum += TermValue(*placed.term, placed.on_the_left != unknown);
    }
    row.texts[index] = ExactEntryText(sum);
    if (!ReadNumber(row.texts[index]).IsNumber()) {
      // Beyond the range, or a fraction of parts beyond it though its value is within.
      const bool beyond = std::isinf(sum.NearestDouble());
      return At(beyond ? RefusalKind::kSumTooLarge : RefusalKind::kSumTooPrecise, first.start,
                beyond ? row.texts[index] : std::string(), unknown ? kUnknownNames[index] : "");
    }
  }
  return std::nullopt;
}

EquationRow Refused(Refusal refusal) {
  EquationRow row;
  row.refusal = std::move(refusal);
  return row;
}

EquationRow LineReader::Read() {
  const std::string_view text = line_.text;
  const std::size_t begin = EquationStart(text);
  const std::size_t end = EquationEnd(text, begin);
  const std::size_t equals = text.substr(0, end).find('=', begin);
  if (equals == std::string_view::npos) return Refused(OfLine(RefusalKind::kNoEquals));
  if (const std::size_t second = text.substr(0, end).find('=', equals + 1);
      second != std::string_view::npos) {
    return Refused(OfLine(RefusalKind::kManyEquals, line_.ColumnAt(second)));
  }
  if (IsAllBlanks(text.substr(begin, equals - begin))) {
    return Refused(At(RefusalKind::kEmptyLeftSide, equals, "="));
  }
  if (IsAllBlanks(text.substr(equals + 1, end - equals - 1))) {
    return Refused(At(RefusalKind::kEmptyRightSide, equals, "="));
  }
  Side left;
  Side right;
  if (std::optional<Refusal> refusal = ReadSide(begin, equals, left)) return Refused(*refusal);
  if (std::optional<Refusal> refusal = ReadSide(equals + 1, end, right)) return Refused(*refusal);
  if (!left.HasUnknown() && !right.HasUnknown()) return Refused(OfLine(RefusalKind::kNoUnknown));
  EquationRow row;
  const bool mirrored = !left.HasUnknown();
  if (std::optional<Refusal> refusal =
          mirrored ? Combine(right, left, row) : Combine(left, right, row)) {
    return Refused(*refusal);
  }
  return row;
}

}  // namespace

EquationRow ReadEquationLine(const PlainLine& line, std::size_t line_number, int n) {
  EquationRow row = LineReader(line, line_number, n).Read();
  if (row.Accepted()) return row;
  return ReconsiderAsAlgebra(line, line_number, n, std::move(row));
}

EquationRow ReadEquation(std::string_view line, std::size_t line_number, int n) {
  return ReadEquationLine(Plain(line), line_number, n);
}

bool HoldsUnknownTerm(const PlainLine& line) {
  const std::string_view text = line.text;
  TermCursor cursor(text, 0, text.size());
  while (!cursor.AtEnd()) {
    if (!cursor.AtWord()) {
      cursor.MoveTo(cursor.at() + std::max<std::size_t>(1, LookAlikeAt(text, cursor.at()).length));
      continue;
    }
    while (cursor.AtNumberStart()) cursor.MoveTo(cursor.at() + 1);
    if (UnknownColumn(cursor.TakeWord())) return true;
  }
  return false;
}

}  // namespace solver
