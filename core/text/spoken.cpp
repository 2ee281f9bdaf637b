#include "core/text/spoken.h"

#include <array>

#include "core/solver/failure.h"
#include "core/text/answer_text.h"
#include "core/text/system_writer.h"
#include "core/text/unknowns.h"

namespace solver::spoken {
namespace {

constexpr std::array<std::string_view, 3> kOrdinals = {"първото", "второто", "третото"};
constexpr std::string_view kNothingEntered = "няма въведени коефициенти";

// One equation after another, each read to its end before the next: a line break is no pause to a
// speech synthesizer, a semicolon is. The minus between terms is the minus sign, which a voice
// reads as "minus", where the hyphen that a written system has reads as a dash.
std::string EquationByEquation(const CoefficientStore& entries) {
  bool any = false;
  for (int i = 1; i <= entries.n(); ++i) {
    for (int j = 1; j <= entries.n() + 1; ++j) any = any || entries.EntryAt(i, j).IsSet();
  }
  if (!any) return std::string(kNothingEntered);
  std::string text = SystemText(entries);
  if (text.ends_with('\n')) text.pop_back();
  std::string spoken;
  for (std::size_t k = 0; k < text.size(); ++k) {
    if (text[k] == '\n') {
      spoken += "; ";
    } else if (text.compare(k, 3, " - ") == 0) {
      spoken += " \u2212 ";
      k += 2;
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
  return "Отменено " + std::string(change) + ". Системата: " + EquationByEquation(entries);
}

std::string Redone(std::string_view change, const CoefficientStore& entries) {
  return "Повторено " + std::string(change) + ". Системата: " + EquationByEquation(entries);
}

std::string EntryChanged(int row, int column, const CoefficientStore& entries) {
  const std::string& text = entries.EntryAt(row, column).Text();
  return EntryPlace(row, column, entries.n()) + ", е " + (text.empty() ? "празно" : text);
}

}  // namespace solver::spoken
