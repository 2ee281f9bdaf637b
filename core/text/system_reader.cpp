#include "core/text/system_reader.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include "core/solver/blanks.h"
#include "core/solver/coefficient_store.h"
#include "core/solver/number_check.h"
#include "core/text/answer_text.h"
#include "core/text/equation_reader.h"
#include "core/text/messages.h"
#include "core/text/paste_refusals.h"
#include "core/text/unknowns.h"
#include "core/text/utf8.h"

namespace solver {
namespace {

PastedSystem Refused(std::string refusal) {
  PastedSystem system;
  system.refusal = std::move(refusal);
  return system;
}

bool IsLineBreak(char c) { return c == '\n' || c == '\r'; }

std::size_t SeparatorLengthAt(std::string_view text, std::size_t at) {
  if (const std::size_t length = BlankLengthAt(text, at)) return length;
  return at < text.size() && (text[at] == ';' || IsLineBreak(text[at])) ? 1 : 0;
}

bool IsOnlyBlanksAndLineBreaks(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = SeparatorLengthAt(text, at);
    if (length == 0 || text[at] == ';') return false;
    at += length;
  }
  return true;
}

// Every token is checked, in order, before the count: a word among the numbers is the likelier
// mistake, and the count of a text with words in it would count them too.
PastedSystem ReadNumbers(std::string_view text, int n) {
  const auto expected = static_cast<std::size_t>(n * (n + 1));
  PastedSystem system;
  std::size_t found = 0;
  for (std::size_t at = 0; at < text.size();) {
    if (const std::size_t length = SeparatorLengthAt(text, at)) {
      at += length;
      continue;
    }
    const std::size_t start = at;
    while (at < text.size() && SeparatorLengthAt(text, at) == 0) ++at;
    const std::string_view token = text.substr(start, at - start);
    ++found;
    if (const std::optional<Failure> failure = NumberFailure(token)) {
      return Refused(failure->kind() == FailureKind::kOverflow
                         ? refusals::NumberTooLarge(found, token)
                         : refusals::NotANumber(found, token));
    }
    if (found <= expected) system.entries.emplace_back(token);
  }
  if (found != expected) return Refused(refusals::NumberCount(n, found));
  return system;
}

struct Line {
  std::size_t number;
  std::string_view text;
};

// The lines that are not blank, numbered as they stand in the text; a line ends at \n, \r\n or \r.
std::vector<Line> EquationLines(std::string_view text) {
  std::vector<Line> lines;
  std::size_t number = 1;
  for (std::size_t at = 0; at <= text.size(); ++number) {
    std::size_t end = at;
    while (end < text.size() && !IsLineBreak(text[end])) ++end;
    const std::string_view line = text.substr(at, end - at);
    if (!IsAllBlanks(line)) lines.push_back({number, line});
    if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') {
      ++end;
    }
    at = end + 1;
  }
  return lines;
}

// What copying writes after a system, past a blank line: the answer that was on screen (see
// AnswerText). Pasting that text back reads the system and leaves the answer, which solving gives
// again.
bool IsCopiedAnswer(const std::vector<Line>& lines, std::size_t first, int n) {
  if (first == 0 || first >= lines.size() || lines[first].number <= lines[first - 1].number + 1) {
    return false;
  }
  std::vector<std::string_view> answer;
  for (std::size_t k = first; k < lines.size(); ++k) answer.push_back(TrimBlanks(lines[k].text));
  return IsAnswerText(answer, n);
}

// The count is checked before any line: three equations pasted where two are expected would
// otherwise be refused for the "z" in the first.
PastedSystem ReadEquations(std::string_view text, int n) {
  std::vector<Line> lines = EquationLines(text);
  if (IsCopiedAnswer(lines, static_cast<std::size_t>(n), n))
    lines.resize(static_cast<std::size_t>(n));
  if (lines.size() != static_cast<std::size_t>(n)) {
    return Refused(refusals::EquationCount(n, lines.size()));
  }
  PastedSystem system;
  for (const Line& line : lines) {
    EquationRow row = ReadEquation(line.text, line.number, n);
    if (!row.refusal.empty()) return Refused(std::move(row.refusal));
    for (std::string& text : row.texts) system.entries.push_back(std::move(text));
  }
  return system;
}

}  // namespace

PastedSystem ReadSystem(std::string_view text, int n) {
  if (n != 2 && n != 3) throw std::invalid_argument("a system has 2 or 3 unknowns");
  if (CharacterCount(text) > kMaxPastedCharacters) {
    return Refused(refusals::TooLong(kMaxPastedCharacters));
  }
  if (IsOnlyBlanksAndLineBreaks(text)) return Refused(refusals::Empty());
  PastedSystem system = text.find('=') != std::string_view::npos || ContainsUnknown(text)
                            ? ReadEquations(text, n)
                            : ReadNumbers(text, n);
  // What a prompt could not hold, a paste does not store: every entry can be changed at its
  // prompt, and whatever copying writes pastes back.
  for (std::size_t k = 0; k < system.entries.size(); ++k) {
    if (CharacterCount(system.entries[k]) > kMaxEntryCharacters) {
      const int row = static_cast<int>(k) / (n + 1) + 1;
      const int column = static_cast<int>(k) % (n + 1) + 1;
      return Refused(refusals::EntryTooLong(EntryName(row, column), kMaxEntryCharacters));
    }
  }
  return system;
}

}  // namespace solver
