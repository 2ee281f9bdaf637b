/*
 * Recognises a pasted answer by matching its lines against the catalogue patterns that write one.
 * A text passes as a verdict, alone or with an exact-verdict line under it, or as one value line
 * per unknown. Value lines are peeled from both ends, prefix first and bracketed remark next,
 * until a bare number must remain.
 */
#include "core/text/read/copied_answer.h"

#include <cstddef>
#include <string>

#include "core/solver/numbers.h"
#include "core/text/messages.h"
#include "core/text/unknowns.h"
#include "core/text/wording.h"
#include "core/text/write/answer_catalogue.h"

namespace solver {
namespace {

namespace catalogue = answer_catalogue;

bool IsVerdictSentence(std::string_view line) {
  return line == messages::kInfinitelyMany || line == messages::kNoSolution;
}

// "x = 1,1428572" with an optional " (точно 8/7)" or " (точно: …)" after it, as the catalogue's
// patterns write them.
bool IsAnswerLine(std::string_view line, std::size_t unknown) {
  const std::string prefix =
      Format(Between(catalogue::kAnswerLine, "", "value"), {{"unknown", kUnknownNames[unknown]}});
  if (!line.starts_with(prefix)) return false;
  line.remove_prefix(prefix.size());
  const std::string_view other_open = Between(catalogue::kBesideExactVerdict, "answer", "verdict");
  const std::string_view other_close = Between(catalogue::kBesideExactVerdict, "verdict", "");
  const std::string_view exact_open = Between(catalogue::kBesideExactValue, "answer", "exact");
  const std::string_view exact_close = Between(catalogue::kBesideExactValue, "exact", "");
  // Only the remark's opening and closing are matched, so its verdict may have any wording.
  if (const std::size_t other = line.find(other_open); other != std::string_view::npos) {
    if (!line.ends_with(other_close)) return false;
    line = line.substr(0, other);
  } else if (const std::size_t open = line.find(exact_open); open != std::string_view::npos) {
    // In "x = 1,1428572 (точно 8/7)" the prefix is already gone; "8/7" must read as a number, then
    // the cut leaves "1,1428572" for the final check.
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

bool IsAnswerText(const std::vector<std::string_view>& lines, int n) {
  if (lines.size() == 1 && IsVerdictSentence(lines[0])) return true;
  // The second line is matched by its opening alone; what follows is free.
  if (lines.size() == 2 && IsVerdictSentence(lines[0]) &&
      lines[1].starts_with(Between(catalogue::kExactVerdictLine, "", "verdict"))) {
    return true;
  }
  // With n = 1, a single line that is no verdict still gets here and is tried as a value.
  if (lines.size() != static_cast<std::size_t>(n)) return false;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    // Order counts: line k must name unknown k, so swapped lines are no answer.
    if (!IsAnswerLine(lines[k], k)) return false;
  }
  return true;
}

}  // namespace solver
