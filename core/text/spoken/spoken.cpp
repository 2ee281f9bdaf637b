#include "core/text/spoken/spoken.h"

#include <array>

#include "core/solver/failure.h"
#include "core/text/unknowns.h"
#include "core/text/write/answer_text.h"
#include "core/text/write/system_writer.h"

namespace solver::spoken {
namespace {

constexpr std::array<std::string_view, 3> kOrdinals = {"първото", "второто", "третото"};
constexpr std::string_view kNothingEntered = "няма въведени коефициенти";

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
      spoken += "; ";
    } else if (text[k] == '-' && word_begins) {
      spoken += "\u2212";
    } else if (text[k] == '?' && word_begins &&
               (rest.empty() || rest.starts_with(kTimes) || rest.starts_with(' ') ||
                rest.starts_with('\n'))) {
      spoken += "празно";
    } else if (text.compare(k, kTimes.size(), kTimes) == 0) {
      spoken += " по ";
      k += kTimes.size() - 1;
    } else {
      spoken += text[k];
    }
  }
  return spoken;
}

}  // namespace

std::string EntryPlace(int row, int column, int n) {
  const std::string name = EntryName(row, column);
  const std::string_view equation = kOrdinals[static_cast<std::size_t>(row - 1)];
  if (column == n + 1) {
    return name + ", свободният член на " + std::string(equation) + " уравнение";
  }
  // "във" before a word that begins with "в".
  const std::string_view in = row == 2 ? " във " : " в ";
  return name + ", коефициентът пред " +
         std::string(kUnknownNames[static_cast<std::size_t>(column - 1)]) + std::string(in) +
         std::string(equation) + " уравнение";
}

std::string Results(const SolveOutcome& outcome, const ExactAnswer* exact) {
  std::string sentence;
  const auto unknowns = outcome.Unknowns();
  for (std::size_t k = 0; k < unknowns.size(); ++k) {
    if (!unknowns[k]) continue;
    if (!sentence.empty()) sentence += ", ";
    sentence += AnswerLine(k, *unknowns[k], exact);
  }
  return sentence;
}

std::string ExactShown(bool exact) {
  return exact ? "Отговорите ще се показват точно, с обикновени дроби"
               : "Отговорите ще се показват като десетични дроби";
}

std::string Entries(std::string_view what, const CoefficientStore& entries) {
  return std::string(what) + ": " + EquationByEquation(entries);
}

std::string Undone(std::string_view change, const CoefficientStore& entries) {
  return "Отменихте " + std::string(change) + ". Системата: " + EquationByEquation(entries);
}

std::string Redone(std::string_view change, const CoefficientStore& entries) {
  return "Повторихте " + std::string(change) + ". Системата: " + EquationByEquation(entries);
}

std::string EntryChanged(int row, int column, const CoefficientStore& entries) {
  const std::string& text = entries.EntryAt(row, column).Text();
  return EntryPlace(row, column, entries.n()) + ", е " + (text.empty() ? "празно" : text);
}

}  // namespace solver::spoken
