/*
 * Turns a computed outcome into the answer's text and, given an exact answer, sets that beside it.
 * A unique outcome goes through AnswerLine, one line per unknown; the other verdicts become a
 * sentence, with one more line if the exact verdict differs.
 */
#include "core/text/write/answer_text.h"

#include "core/exact/rational_text.h"
#include "core/solver/numbers.h"
#include "core/text/messages.h"
#include "core/text/unknowns.h"
#include "core/text/wording.h"
#include "core/text/write/answer_catalogue.h"
#include "core/text/write/exact_answer_text.h"

namespace solver {
namespace {

namespace catalogue = answer_catalogue;

}  // namespace

std::string AnswerLine(std::size_t unknown, float value, const ExactAnswer* exact) {
  const std::string line = Format(catalogue::kAnswerLine, {{"unknown", kUnknownNames[unknown]},
                                                           {"value", SingleToText(value)}});
  if (exact == nullptr) return line;
  if (exact->verdict == Verdict::kUnique) {
    // An integer or a decimal the single holds exactly is written once.
    const std::string exact_text = FractionText(exact->unknowns[unknown]);
    // The texts are compared, not the numbers: "8/7" differs from "1,1428572", so both are shown.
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
      // Returns before the verdict line below, because each line already carries the exact value
      // or verdict.
      return text;
    }
  }
  if (exact != nullptr && exact->verdict != outcome.verdict) {
    text += Format(catalogue::kExactVerdictLine, {{"verdict", ExactAnswerPhrase(*exact)}}) + "\n";
  }
  return text;
}

std::string ExactCaption(std::size_t unknown, const ExactAnswer& exact) {
  // The verdict is tested first, so the exact unknowns are read only for a unique answer.
  if (exact.verdict != Verdict::kUnique) return std::string(catalogue::kNoUniqueCaption);
  return FractionText(exact.unknowns[unknown]);
}

}  // namespace solver
