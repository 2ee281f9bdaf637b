#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/exact/rational.h"
#include "core/exact/rational_text.h"
#include "core/solver/blanks.h"
#include "core/solver/numbers.h"

namespace fuzz {

// A system of number texts written as people write it, in forms chosen from a seed: each term on
// either side, a coefficient split in halves or as an unknown over a number, terms in any order,
// look-alike signs, blanks and times signs, invisible marks, numberings and braces. Read back, it
// gives the entries' exact values.
class WrittenFormsWriter {
 public:
  explicit WrittenFormsWriter(std::uint64_t seed) : state_(seed | 1) {}

  std::string Write(const std::vector<std::string>& entries, int n) {
    std::string text;
    for (int row = 0; row < n; ++row) {
      const auto first = entries.begin() + row * (n + 1);
      text += Line(std::vector<std::string>(first, first + n + 1), n);
      text += Pick(kLineBreaks);
    }
    return text;
  }

 private:
  struct Term {
    bool minus = false;
    std::string body;      // the magnitude with its unknown, as written
    bool unknown = false;  // a term with an unknown
  };

  static constexpr std::string_view kMinus[] = {"-",      "\u2212", "\u2013", "\u2014",
                                                "\u2012", "\uFF0D", "\uFE63"};
  static constexpr std::string_view kPlus[] = {"+", "+", "\uFF0B"};
  static constexpr std::string_view kBlanks[] = {" ",      " ",      "  ",     "\t",     "",
                                                 "\u00A0", "\u2009", "\u2007", "\u202F", "\u3000"};
  static constexpr std::string_view kInvisible[] = {
      "", "", "", "", "\u200B", "\u200D", "\u00AD", "\u2060", "\uFEFF", "\u200E"};
  static constexpr std::string_view kTimes[] = {"", "", "\u00B7", "*", "\u00D7", "\u22C5"};
  static constexpr std::string_view kNames[3][4] = {
      {"x", "X", "\u0445", "\u0425"}, {"y", "Y", "\u0443", "\u0423"}, {"z", "Z", "z", "Z"}};
  static constexpr std::string_view kPrefixes[] = {"",         "",   "",   "1) ",     "(2) ",
                                                   "\u0430) ", "{ ", "| ", "\u23A7 ", "3. "};
  static constexpr std::string_view kSuffixes[] = {"", "", "", "  (1)"};
  static constexpr std::string_view kLineBreaks[] = {"\n", "\n", "\r\n", "\n\n", "\u2028"};

  std::uint64_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return state_;
  }
  std::size_t Below(std::size_t count) { return static_cast<std::size_t>(Next() % count); }
  template <std::size_t N>
  std::string_view Pick(const std::string_view (&choices)[N]) {
    return choices[Below(N)];
  }

  // A magnitude as written, an invisible mark perhaps put between two of its ASCII characters.
  std::string Magnitude(std::string_view text) {
    std::string magnitude(text);
    if (magnitude.size() > 1 && Below(4) == 0) {
      const std::size_t at = 1 + Below(magnitude.size() - 1);
      if (static_cast<unsigned char>(magnitude[at]) < 0x80 &&
          static_cast<unsigned char>(magnitude[at - 1]) < 0x80) {
        magnitude.insert(at, Pick(kInvisible));
      }
    }
    return magnitude;
  }

  // The number's text split into its sign and its magnitude.
  static std::string_view WithoutSign(std::string_view text, bool& minus) {
    text = solver::TrimBlanks(text);
    minus = text.starts_with('-') || text.starts_with("\u2212");
    if (text.starts_with('-') || text.starts_with('+')) return text.substr(1);
    if (text.starts_with("\u2212")) return text.substr(3);
    return text;
  }

  // A number's text that reads back as exactly the value, a decimal where `decimal` asks it.
  static bool ReadsAs(const std::string& text, const solver::Rational& value) {
    const std::optional<solver::Rational> read = solver::ExactValue(text);
    return solver::ReadNumber(text).IsNumber() && read && *read == value;
  }

  // The terms of one coefficient (column < n) or of the constant term, each with the side it
  // stands on (true: the left).
  void Terms(std::string_view entry, int column, int n, std::vector<Term>& left,
             std::vector<Term>& right) {
    const bool constant = column == n;
    bool minus = false;
    const std::string_view magnitude = WithoutSign(entry, minus);
    const solver::Rational value = *solver::ExactValue(entry);
    const std::string name = constant ? "" : std::string(kNames[column][Below(4)]);
    std::vector<Term> terms;
    const std::size_t form = Below(5);
    if (form == 1) {
      // In halves.
      const solver::Rational half = value.Abs() / solver::Rational(2);
      const std::string text = solver::ExactEntryText(half);
      if (ReadsAs(text, half)) {
        terms.push_back({minus, Body(text, name)});
        terms.push_back({minus, Body(text, name)});
      }
    } else if (form == 2 && !constant && !value.IsZero()) {
      // The unknown over a number: x/4 for 0,25.
      const solver::Rational over = solver::Rational(1) / value.Abs();
      const std::string text = solver::ExactEntryText(over);
      if (solver::IsFiniteDecimal(over) && ReadsAs(text, over) && !over.IsZero()) {
        terms.push_back({value.Sign() < 0, name + (Below(2) == 0 ? " / " : "/") + text});
      }
    } else if (form == 3 && !constant && value.Abs() == solver::Rational(1)) {
      terms.push_back({value.Sign() < 0, name});
    }
    if (terms.empty()) terms.push_back({minus, Body(magnitude, name)});
    // The side: the constant belongs on the right, an unknown on the left; taken across, a term
    // changes its sign.
    for (Term& term : terms) {
      term.unknown = !constant;
      const bool across = Below(3) == 0;
      const bool on_the_left = constant == across;
      if (across) term.minus = !term.minus;
      (on_the_left ? left : right).push_back(term);
    }
  }

  // "2x", "2 x", "2·x", "2 × x"; the number alone for the constant term. A number that ends in a
  // point is not set apart from its unknown, where "1. x" would read as a numbering.
  std::string Body(std::string_view magnitude, const std::string& name) {
    std::string body = Magnitude(magnitude);
    if (name.empty()) return body;
    const std::string_view times = Pick(kTimes);
    if (!magnitude.ends_with('.')) body += Pick(kBlanks);
    body += times;
    if (!times.empty()) body += Pick(kBlanks);
    return body + name;
  }

  // `opens_line`: the side stands first on its line, where a hyphen and a blank before every
  // equation are a list's bullets, as the reader takes them; there the hyphen keeps to its number.
  std::string Side(std::vector<Term>& terms, bool opens_line) {
    if (terms.empty()) terms.push_back({false, "0"});
    for (std::size_t k = terms.size(); k > 1; --k) std::swap(terms[k - 1], terms[Below(k)]);
    std::string side;
    for (std::size_t k = 0; k < terms.size(); ++k) {
      const Term& term = terms[k];
      if (k == 0) {
        if (term.minus) {
          const std::string_view minus = Pick(kMinus);
          side += minus;
          if (!(opens_line && minus == "-")) side += Pick(kBlanks);
        } else if (Below(4) == 0) {
          side += "+";
        }
      } else {
        side += Pick(kBlanks);
        side += term.minus ? Pick(kMinus) : Pick(kPlus);
        side += Pick(kBlanks);
      }
      side += Pick(kInvisible);
      side += term.body;
    }
    return side;
  }

  std::string Line(const std::vector<std::string>& row, int n) {
    std::vector<Term> left;
    std::vector<Term> right;
    for (int column = 0; column <= n; ++column) {
      Terms(row[static_cast<std::size_t>(column)], column, n, left, right);
    }
    // With every unknown on the right the reader reads the sides the other way round ("3 = x"
    // is x = 3), which is the row negated here: one unknown comes back to the left.
    if (std::none_of(left.begin(), left.end(), [](const Term& term) { return term.unknown; })) {
      const auto back =
          std::find_if(right.begin(), right.end(), [](const Term& term) { return term.unknown; });
      Term term = *back;
      term.minus = !term.minus;
      right.erase(back);
      left.push_back(term);
    }
    std::string line(Pick(kPrefixes));
    line += Side(left, line.empty());
    line += " ";
    line += Pick(kInvisible);
    line += Below(6) == 0 ? "\uFF1D" : "=";
    line += " ";
    line += Side(right, false);
    line += Pick(kSuffixes);
    return line;
  }

  std::uint64_t state_;
};

inline std::string WrittenForms(const std::vector<std::string>& entries, int n,
                                std::uint64_t seed) {
  return WrittenFormsWriter(seed).Write(entries, n);
}

}  // namespace fuzz
