/*
 * Turns lines of a printed solution back into exact linear expressions, so that tests can evaluate
 * what was written. SidesOf cuts a line into sides or matrix cells and passes them to Read, which
 * runs a fresh Reader over the text. Reader descends from Sum through Product and Factor to
 * Number, sharing one position that moves forward through the text, and builds an Affine on the
 * way back up. A failure at any depth comes back as nullopt, and SidesOf then leaves that side
 * out, or gives up the whole row if it is a matrix row.
 */
#pragma once

#include <cctype>
#include <cstdint>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/exact/rational.h"

namespace solver::testing {

// An expression read back from a working's line: constant + Σ coefficient · letter, the letters
// the unknowns x, y, z and the parameters t, s, u.
struct Affine {
  Rational constant;
  std::map<char, Rational> terms;

  // Looks at coefficients rather than at whether the map is empty, because cancelled letters stay
  // in it with a zero: "x - x" is constant.
  bool IsConstant() const {
    for (const auto& [letter, coefficient] : terms) {
      if (!coefficient.IsZero()) return false;
    }
    return true;
  }
  Affine Scaled(const Rational& factor) const {
    Affine result{constant * factor, terms};
    for (auto& [letter, coefficient] : result.terms) coefficient *= factor;
    return result;
  }
  Affine Plus(const Affine& other) const {
    Affine result = *this;
    result.constant += other.constant;
    for (const auto& [letter, coefficient] : other.terms) result.terms[letter] += coefficient;
    return result;
  }
  Rational At(const std::map<char, Rational>& point) const {
    Rational value = constant;
    for (const auto& [letter, coefficient] : terms) {
      // A letter that cancelled out needs no value in the point; for one that did not, at() throws
      // when the point lacks it.
      if (coefficient.IsZero()) continue;
      value += coefficient * point.at(letter);
    }
    return value;
  }
};

// A recursive-descent reader of the working's arithmetic: numbers as the working writes them
// ("2,5", "8/7" as a quotient, "1,(142857)", "1E-15"), letters, + - · /, parentheses, and a
// product written without "·" ("2x", "3·(6 - y)", "(3/2)x"). Anything else is no expression.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  std::optional<Affine> Whole() {
    std::optional<Affine> value = Sum();
    Skip();
    // Text left over means no expression: "2 3" stops after the 2, since a number does not start
    // an implied product.
    if (!value || at_ != text_.size()) return std::nullopt;
    return value;
  }

 private:
  // The unknowns' and the parameters' letters: no other letter stands in an equation.
  static bool IsLetter(char c) { return std::string_view("xyztsu").find(c) != std::string::npos; }
  void Skip() {
    while (at_ < text_.size() && text_[at_] == ' ') ++at_;
  }
  bool Take(std::string_view token) {
    Skip();
    // Compares whole tokens because "·" takes more than one byte in UTF-8. Leading spaces stay
    // consumed even when the token does not match.
    if (text_.substr(at_, token.size()) != token) return false;
    at_ += token.size();
    return true;
  }
  std::optional<Affine> Sum() {
    std::optional<Affine> value = Product();
    while (value) {
      if (Take("+")) {
        const std::optional<Affine> next = Product();
        if (!next) return std::nullopt;
        value = value->Plus(*next);
      } else if (Take("-")) {
        const std::optional<Affine> next = Product();
        if (!next) return std::nullopt;
        // Each operand is a whole Product and is folded in at once, so "1 - 2 + 3" groups from the
        // left and gives 2.
        value = value->Plus(next->Scaled(-1));
      } else {
        break;
      }
    }
    return value;
  }
  // Works from the left with division and both forms of product at equal rank, so "3/2x" is
  // (3/2)·x: 3 is scaled by 1/2, then x by 3/2.
  std::optional<Affine> Product() {
    std::optional<Affine> value = Factor();
    while (value) {
      Skip();
      std::optional<Affine> next;
      bool divide = false;
      if (Take("·")) {
        next = Factor();
      } else if (Take("/")) {
        divide = true;
        next = Factor();
      } else if (at_ < text_.size() && (text_[at_] == '(' || IsLetter(text_[at_]))) {
        next = Factor();
      } else {
        break;
      }
      if (!next) return std::nullopt;
      if (divide) {
        // A divisor must be a nonzero constant, or the result would not be linear or not exist.
        if (!next->IsConstant() || next->constant.IsZero()) return std::nullopt;
        value = value->Scaled(Rational(1) / next->constant);
      } else if (value->IsConstant()) {
        value = next->Scaled(value->constant);
      } else if (next->IsConstant()) {
        value = value->Scaled(next->constant);
      } else {
        // Both factors hold letters, as in "x·y", which an Affine cannot represent.
        return std::nullopt;
      }
    }
    return value;
  }
  std::optional<Affine> Factor() {
    Skip();
    if (Take("-")) {
      // Recurses into Factor, not Product, so the sign binds to the nearest factor; "-2x" is
      // (-2)·x, and "3·-2" is readable too.
      std::optional<Affine> value = Factor();
      if (value) value = value->Scaled(-1);
      return value;
    }
    if (Take("(")) {
      std::optional<Affine> value = Sum();
      if (!value || !Take(")")) return std::nullopt;
      return value;
    }
    if (at_ < text_.size() && IsLetter(text_[at_])) {
      Affine letter;
      letter.terms[text_[at_++]] = 1;
      return letter;
    }
    return Number();
  }
  std::string Digits() {
    std::string digits;
    while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) {
      digits += text_[at_++];
    }
    return digits;
  }
  std::optional<Affine> Number() {
    const std::string whole = Digits();
    if (whole.empty()) return std::nullopt;
    std::string fixed;
    std::string period;
    // The comma is taken only when a digit or a period follows. Otherwise it stays unread, and
    // Whole rejects the text.
    if (at_ + 1 < text_.size() && text_[at_] == ',' &&
        (std::isdigit(static_cast<unsigned char>(text_[at_ + 1])) || text_[at_ + 1] == '(')) {
      ++at_;
      fixed = Digits();
      if (at_ < text_.size() && text_[at_] == '(') {
        ++at_;
        period = Digits();
        if (period.empty() || at_ == text_.size() || text_[at_] != ')') return std::nullopt;
        ++at_;
      }
    }
    // The digits are joined without the comma and the exponent makes up for it: "2,5" becomes 25
    // with exponent -1, and "1E-15" becomes 1 with exponent -15.
    std::int64_t exponent = -static_cast<std::int64_t>(fixed.size());
    if (at_ + 1 < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
      ++at_;
      const bool negative = at_ < text_.size() && text_[at_] == '-';
      if (negative || (at_ < text_.size() && text_[at_] == '+')) ++at_;
      const std::string power = Digits();
      if (power.empty()) return std::nullopt;
      exponent += negative ? -std::stoll(power) : std::stoll(power);
    }
    Affine value;
    value.constant = Rational::FromDecimal(false, whole + fixed, exponent);
    if (!period.empty()) {
      // 0,1(6) = 0,1 + 6 / 9 / 10.
      Rational nines = Rational::FromDecimal(false, "1" + std::string(period.size(), '0'), 0) - 1;
      value.constant +=
          Rational::FromDecimal(false, period, -static_cast<std::int64_t>(fixed.size())) / nines;
    }
    return value;
  }

  // A view, not a copy: the text must outlive the Reader. The Affine returned keeps no reference
  // to it.
  std::string_view text_;
  std::size_t at_ = 0;
};

inline std::optional<Affine> Read(std::string_view text) { return Reader(text).Whole(); }

// A line of a working read as an equation: each side that is an expression; a Gauss row
// "( a  b  c | d )" as a·x + b·y + c·z = d.
inline std::vector<Affine> SidesOf(std::string line, int n) {
  while (!line.empty() && line.front() == ' ') line.erase(0, 1);
  std::vector<Affine> sides;
  if (line.find("→") != std::string::npos) return sides;
  if (line.starts_with("( ") && line.ends_with(" )") && line.find(" | ") != std::string::npos) {
    const std::string inner = line.substr(2, line.size() - 4);
    const std::size_t bar = inner.find(" | ");
    std::istringstream cells(inner.substr(0, bar));
    Affine left;
    int column = 0;
    for (std::string cell; cells >> cell; ++column) {
      const std::optional<Affine> value = Read(cell);
      // The column is checked before it indexes "xyz", so n must be at most 3.
      if (!value || column >= n) return {};
      left.terms["xyz"[column]] = value->constant;
    }
    const std::optional<Affine> right = Read(inner.substr(bar + 3));
    // Too few cells or an unreadable right side yields no sides at all, never a partial row.
    if (!right || column != n) return {};
    return {left, *right};
  }
  // "2) … = 3 ✓": a check line.
  if (line.size() > 3 && std::isdigit(static_cast<unsigned char>(line[0])) && line[1] == ')') {
    line.erase(0, 3);
  }
  if (line.ends_with(" ✓")) line.erase(line.size() - std::string(" ✓").size());
  for (std::size_t at = 0;;) {
    const std::size_t equals = line.find(" = ", at);
    // With no further " = ", the count is npos and the side runs to the end of the line.
    const std::string side = line.substr(at, equals == std::string::npos ? equals : equals - at);
    // A side that cannot be read is skipped without ending the line: "x = Dx / D = 8/7" gives x
    // and 8/7, since D is not a letter known here. Callers may therefore get none, one or several
    // sides.
    if (const std::optional<Affine> value = Read(side)) sides.push_back(*value);
    if (equals == std::string::npos) break;
    at = equals + 3;
  }
  return sides;
}

}  // namespace solver::testing
