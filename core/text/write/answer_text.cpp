#include "core/text/write/answer_text.h"

#include "core/exact/rational_text.h"
#include "core/solver/number_check.h"
#include "core/solver/numbers.h"
#include "core/text/messages.h"
#include "core/text/unknowns.h"
#include "core/text/write/exact_notes.h"

namespace solver {
namespace {

constexpr std::string_view kExactOpen = " (точно ";
constexpr std::string_view kExactOther = " (точно: ";
constexpr std::string_view kExactLine = "Точно: ";
constexpr std::string_view kNoUniqueCaption = "—";

bool IsVerdictSentence(std::string_view line) {
  return line == messages::kInfinitelyMany || line == messages::kNoSolution;
}

// "x = 1,1428572" with an optional " (точно 8/7)" or " (точно: …)" after it.
bool IsAnswerLine(std::string_view line, std::size_t unknown) {
  const std::string prefix = std::string(kUnknownNames[unknown]) + std::string(kAnswerEquals);
  if (!line.starts_with(prefix)) return false;
  line.remove_prefix(prefix.size());
  if (const std::size_t other = line.find(kExactOther); other != std::string_view::npos) {
    if (!line.ends_with(")")) return false;
    line = line.substr(0, other);
  } else if (const std::size_t open = line.find(kExactOpen); open != std::string_view::npos) {
    const std::string_view exact = line.substr(open + kExactOpen.size());
    if (!exact.ends_with(")") || NumberFailure(exact.substr(0, exact.size() - 1))) return false;
    line = line.substr(0, open);
  }
  return !NumberFailure(line);
}

}  // namespace

std::string AnswerLine(std::size_t unknown, float value, const ExactAnswer* exact) {
  std::string line =
      std::string(kUnknownNames[unknown]) + std::string(kAnswerEquals) + SingleToText(value);
  if (exact == nullptr) return line;
  if (exact->verdict == Verdict::kUnique) {
    // An integer or a decimal the single holds exactly is written once.
    const std::string exact_text = FractionText(exact->unknowns[unknown]);
    if (exact_text == SingleToText(value)) return line;
    return line + std::string(kExactOpen) + exact_text + ")";
  }
  // Appended piece by piece: GCC 12 at -O3 takes a chain of + on temporaries for an overlapping
  // copy and warns.
  line += kExactOther;
  line += ExactAnswerPhrase(*exact);
  line += ")";
  return line;
}

std::string AnswerText(const SolveOutcome& outcome, const ExactAnswer* exact) {
  std::string text;
  switch (outcome.verdict) {
    case Verdict::kInfinite:
      text = std::string(messages::kInfinitelyMany) + "\n";
      break;
    case Verdict::kInconsistent:
      text = std::string(messages::kNoSolution) + "\n";
      break;
    case Verdict::kUnique: {
      const auto unknowns = outcome.Unknowns();
      for (std::size_t k = 0; k < unknowns.size(); ++k) {
        if (unknowns[k]) text += AnswerLine(k, *unknowns[k], exact) + "\n";
      }
      return text;
    }
  }
  if (exact != nullptr && exact->verdict != outcome.verdict) {
    text += std::string(kExactLine) + ExactAnswerPhrase(*exact) + ".\n";
  }
  return text;
}

bool IsAnswerText(const std::vector<std::string_view>& lines, int n) {
  if (lines.size() == 1 && IsVerdictSentence(lines[0])) return true;
  if (lines.size() == 2 && IsVerdictSentence(lines[0]) && lines[1].starts_with(kExactLine)) {
    return true;
  }
  if (lines.size() != static_cast<std::size_t>(n)) return false;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    if (!IsAnswerLine(lines[k], k)) return false;
  }
  return true;
}

std::string ExactCaption(std::size_t unknown, const ExactAnswer& exact) {
  if (exact.verdict != Verdict::kUnique) return std::string(kNoUniqueCaption);
  return FractionText(exact.unknowns[unknown]);
}

}  // namespace solver
