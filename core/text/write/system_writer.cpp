#include "core/text/write/system_writer.h"

#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "core/solver/blanks.h"
#include "core/solver/characters.h"
#include "core/solver/failure.h"
#include "core/solver/numbers.h"
#include "core/text/read/equation_reader.h"
#include "core/text/read/look_alikes.h"
#include "core/text/read/system_reader.h"
#include "core/text/unknowns.h"

namespace solver {
namespace {

// Written for the empty text, and after a text that is no number where the line could read as an
// equation: no number, unknown or operator takes it.
constexpr std::string_view kNoNumberMark = "?";

// The value each entry of a row solves with, read once; nothing for a text that is no number.
std::vector<std::optional<double>> RowValues(const CoefficientStore& store, int row) {
  std::vector<std::optional<double>> values;
  for (int column = 1; column <= store.n() + 1; ++column) {
    const CoefficientEntry& entry = store.EntryAt(row, column);
    if (!entry.IsSet()) {
      values.emplace_back(0.0);
      continue;
    }
    const NumberReading reading = ReadNumber(entry.Text());
    values.push_back(reading.IsNumber() ? std::optional<double>(reading.value) : std::nullopt);
  }
  return values;
}

// A text that is no number, as the written line shows it; `marked`, it ends in "?", which no
// number, unknown or operator takes, so that the line cannot read as an equation.
std::string Shown(std::string_view text, bool marked) {
  text = TrimBlanks(text);
  if (text.empty()) return std::string(kNoNumberMark);
  std::string shown;
  for (std::size_t at = 0; at < text.size();) {
    const LookAlikeStep step = LookAlikeAt(text, at);
    shown +=
        step.kind == LookAlike::kLineBreak ? std::string_view(" ") : text.substr(at, step.length);
    at += step.length;
  }
  if (marked) shown += kNoNumberMark;
  return shown;
}

// A coefficient written as the bare unknown reads back as exactly 1 or -1: "0,99999999999999999999"
// is 1 in double precision, but not exactly.
bool IsExactlyOne(std::string_view text) {
  const std::optional<Rational> exact = ExactValue(text);
  return exact && exact->Abs() == Rational(1);
}

bool StartsWithSign(std::string_view text) {
  return text.starts_with('+') || text.starts_with('-') || text.starts_with(kMinusSign);
}

// A trimmed text split into its leading sign and the rest; for a number nothing stands between.
std::string_view WithoutSign(std::string_view text, bool& minus) {
  minus = false;
  if (text.starts_with('-') || text.starts_with(kMinusSign)) {
    minus = true;
    return text.substr(text.starts_with('-') ? 1 : kMinusSign.size());
  }
  return text.starts_with('+') ? text.substr(1) : text;
}

// A text that is no number gives its sign to the operator as a number does ("-abc" is written
// " - abc·y", which reads back refused for "-abc"), unless the rest could not stand as a term
// ("- 1", "+-1", "-"): those stay whole.
std::string_view NoNumberWithoutSign(std::string_view shown, bool& minus) {
  const std::string_view rest = WithoutSign(shown, minus);
  if (rest.empty() || BlankLengthAt(rest, 0) > 0 || StartsWithSign(rest)) {
    minus = false;
    return shown;
  }
  return rest;
}

void AppendTerm(std::string& line, bool minus, std::string_view term) {
  if (line.empty()) {
    if (minus) line += '-';
  } else {
    line += minus ? " - " : " + ";
  }
  line += term;
}

// The row's equation, without its line break, from its entries and their values. `no_number`
// tells whether an entry of the row is no number; `marked`, each such entry is written marked.
std::string EquationLine(const CoefficientStore& store, int row,
                         const std::vector<std::optional<double>>& values, bool marked,
                         bool& no_number) {
  const int n = store.n();
  std::string line;
  no_number = false;
  for (int column = 1; column <= n; ++column) {
    const CoefficientEntry& entry = store.EntryAt(row, column);
    const std::string_view unknown = kUnknownNames[static_cast<std::size_t>(column - 1)];
    const std::optional<double>& value = values[static_cast<std::size_t>(column - 1)];
    if (!value) {
      no_number = true;
      bool minus = false;
      const std::string shown = Shown(entry.Text(), marked);
      const std::string_view body = NoNumberWithoutSign(shown, minus);
      AppendTerm(line, minus, std::string(body) + std::string(kMiddleDot) + std::string(unknown));
    } else if (*value == 0 && !std::signbit(*value)) {
      continue;
    } else if ((*value == 1 || *value == -1) && IsExactlyOne(entry.Text())) {
      AppendTerm(line, *value < 0, unknown);
    } else {
      bool minus = false;
      const std::string_view digits = WithoutSign(TrimBlanks(entry.Text()), minus);
      AppendTerm(line, minus, std::string(digits) + std::string(unknown));
    }
  }
  if (line.empty()) {
    line += '0';
    line += kUnknownNames[0];
  }

  const CoefficientEntry& constant = store.EntryAt(row, n + 1);
  line += " = ";
  if (!constant.IsSet()) {
    line += "0";
  } else if (values[static_cast<std::size_t>(n)]) {
    line += TrimBlanks(constant.Text());
  } else {
    no_number = true;
    line += Shown(constant.Text(), marked);
  }
  return line;
}

}  // namespace

// A text that is no number only because of a blank or a sign in it reads as a number once it
// stands in an equation, where blanks may separate a sign from its number: "- 3" would be pasted
// back as -3, and "2y + 3" for x as two terms. Such a row is written with its texts marked.
// The lines together may still read as a system where each alone does not: the reader of a whole
// text leaves out a bullet before a line, splits a line at ";" and joins a broken one, so
// "‣715" for x is pasted back as 715. Then every row with such a text is written marked.
std::string SystemText(const CoefficientStore& store) {
  const auto written = [&store](bool mark_all, bool& any_no_number) {
    std::string text;
    for (int row = 1; row <= store.n(); ++row) {
      const std::vector<std::optional<double>> values = RowValues(store, row);
      bool no_number = false;
      std::string line = EquationLine(store, row, values, mark_all, no_number);
      if (no_number && !mark_all && ReadEquation(line, 1, store.n()).Accepted()) {
        line = EquationLine(store, row, values, true, no_number);
      }
      any_no_number = any_no_number || no_number;
      text += line + "\n";
    }
    return text;
  };
  bool any_no_number = false;
  const std::string text = written(false, any_no_number);
  if (any_no_number && ReadSystem(text, store.n()).Accepted()) return written(true, any_no_number);
  return text;
}

}  // namespace solver
