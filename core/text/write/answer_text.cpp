#include "core/text/write/answer_text.h"

#include "core/exact/rational_text.h"
#include "core/solver/numbers.h"
#include "core/text/messages.h"
#include "core/text/unknowns.h"
#include "core/text/wording.h"
#include "core/text/write/answer_catalogue.h"
#include "core/text/write/exact_notes.h"

namespace solver {
namespace {

namespace catalogue = answer_catalogue;

bool IsVerdictSentence(std::string_view line) {
  return line == messages::kInfinitelyMany || line == messages::kNoSolution;
}

// "x = 1,1428572" with an optional " (точно 8/7)" or " (точно: …)" after it, as the patterns
// above write them.
bool IsAnswerLine(std::string_view line, std::size_t unknown) {
  const std::string prefix =
      Format(Between(catalogue::kAnswerLine, "", "value"), {{"unknown", kUnknownNames[unknown]}});
  if (!line.starts_with(prefix)) return false;
  line.remove_prefix(prefix.size());
  const std::string_view other_open = Between(catalogue::kBesideExactVerdict, "answer", "verdict");
  const std::string_view other_close = Between(catalogue::kBesideExactVerdict, "verdict", "");
  const std::string_view exact_open = Between(catalogue::kBesideExactValue, "answer", "exact");
  const std::string_view exact_close = Between(catalogue::kBesideExactValue, "exact", "");
  if (const std::size_t other = line.find(other_open); other != std::string_view::npos) {
    if (!line.ends_with(other_close)) return false;
    line = line.substr(0, other);
  } else if (const std::size_t open = line.find(exact_open); open != std::string_view::npos) {
    const std::string_view exact = line.substr(open + exact_open.size());
    if (!exact.ends_with(exact_close) ||
        !ReadNumber(exact.substr(0, exact.size() - exact_close.size())).IsNumber()) {
      return false;
    }
    line = line.substr(0, open);
  }
  return ReadNumber(line).IsNumber();
}

}  // namespace

std::string AnswerLine(std::size_t unknown, float value, const ExactAnswer* exact) {
  const std::string line = Format(catalogue::kAnswerLine, {{"unknown", kUnknownNames[unknown]},
                                                           {"value", SingleToText(value)}});
  if (exact == nullptr) return line;
  if (exact->verdict == Verdict::kUnique) {
    // An integer or a decimal the single holds exactly is written once.
    const std::string exact_text = FractionText(exact->unknowns[unknown]);
    if (exact_text == SingleToText(value)) return line;
    return Format(catalogue::kBesideExactValue, {{"answer", line}, {"exact", exact_text}});
  }
  return Format(catalogue::kBesideExactVerdict,
                {{"answer", line}, {"verdict", ExactAnswerPhrase(*exact)}});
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
    text += Format(catalogue::kExactVerdictLine, {{"verdict", ExactAnswerPhrase(*exact)}}) + "\n";
  }
  return text;
}

bool IsAnswerText(const std::vector<std::string_view>& lines, int n) {
  if (lines.size() == 1 && IsVerdictSentence(lines[0])) return true;
  if (lines.size() == 2 && IsVerdictSentence(lines[0]) &&
      lines[1].starts_with(Between(catalogue::kExactVerdictLine, "", "verdict"))) {
    return true;
  }
  if (lines.size() != static_cast<std::size_t>(n)) return false;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    if (!IsAnswerLine(lines[k], k)) return false;
  }
  return true;
}

std::string ExactCaption(std::size_t unknown, const ExactAnswer& exact) {
  if (exact.verdict != Verdict::kUnique) return std::string(catalogue::kNoUniqueCaption);
  return FractionText(exact.unknowns[unknown]);
}

}  // namespace solver
