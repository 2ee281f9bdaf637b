#include "core/text/spoken/spoken.h"

#include "core/solver/failure.h"
#include "core/text/unknowns.h"
#include "core/text/wording.h"
#include "core/text/write/answer_text.h"
#include "core/text/write/system_writer.h"

namespace solver::spoken {
namespace {

// One equation after another, each read to its end before the next: a line break is no pause to a
// speech synthesizer, a semicolon is. A hyphen that begins a word is a sign, written as the minus
// sign, which a voice reads as "minus" (before a letter the hyphen reads as a dash); the empty
// text that the written system shows as "?", which a voice passes over, is said to be empty; and
// "·" between a text that is no number and its unknown is read as "по".
std::string EquationByEquation(const CoefficientStore& entries) {
  bool any = false;
  for (int i = 1; i <= entries.n(); ++i) {
    for (int j = 1; j <= entries.n() + 1; ++j) any = any || entries.EntryAt(i, j).IsSet();
  }
  if (!any) return std::string(kNothingEntered);
  std::string text = SystemText(entries);
  if (text.ends_with('\n')) text.pop_back();
  constexpr std::string_view kTimes = "\u00B7";
  std::string spoken;
  for (std::size_t k = 0; k < text.size(); ++k) {
    const bool word_begins = k == 0 || text[k - 1] == ' ' || text[k - 1] == '\n';
    const std::string_view rest = std::string_view(text).substr(k + 1);
    if (text[k] == '\n') {
      spoken += kEquationBreak;
    } else if (text[k] == '-' && word_begins) {
      spoken += "\u2212";
    } else if (text[k] == '?' && word_begins &&
               (rest.empty() || rest.starts_with(kTimes) || rest.starts_with(' ') ||
                rest.starts_with('\n'))) {
      spoken += kSaidEmpty;
    } else if (text.compare(k, kTimes.size(), kTimes) == 0) {
      spoken += kSaidTimes;
      k += kTimes.size() - 1;
    } else {
      spoken += text[k];
    }
  }
  return spoken;
}

}  // namespace

std::string EntryPlace(int row, int column, int n) {
  const auto equation = static_cast<std::size_t>(row - 1);
  const std::string name = EntryName(row, column);
  if (column == n + 1) return Format(kConstantPlaces[equation], {{"entry", name}});
  return Format(
      kCoefficientPlaces[equation],
      {{"entry", name}, {"unknown", kUnknownNames[static_cast<std::size_t>(column - 1)]}});
}

std::string Results(const SolveOutcome& outcome, const ExactAnswer* exact) {
  std::string sentence;
  const auto unknowns = outcome.Unknowns();
  for (std::size_t k = 0; k < unknowns.size(); ++k) {
    if (!unknowns[k]) continue;
    if (!sentence.empty()) sentence += kResultSeparator;
    sentence += AnswerLine(k, *unknowns[k], exact);
  }
  return sentence;
}

std::string ExactShown(bool exact) { return std::string(exact ? kShownExactly : kShownAsDecimals); }

std::string Entries(std::string_view what, const CoefficientStore& entries) {
  return Format(kEntries, {{"what", what}, {"system", EquationByEquation(entries)}});
}

std::string Undone(std::string_view change, const CoefficientStore& entries) {
  return Format(kUndone, {{"change", change}, {"system", EquationByEquation(entries)}});
}

std::string Redone(std::string_view change, const CoefficientStore& entries) {
  return Format(kRedone, {{"change", change}, {"system", EquationByEquation(entries)}});
}

std::string EntryChanged(int row, int column, const CoefficientStore& entries) {
  const std::string& text = entries.EntryAt(row, column).Text();
  return Format(text.empty() ? kEntryEmpty : kEntryHolds,
                {{"place", EntryPlace(row, column, entries.n())}, {"text", text}});
}

}  // namespace solver::spoken
