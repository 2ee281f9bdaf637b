/*
 * Turns an exact answer, and the reasons a computed one departs from it, into text by filling the
 * patterns of answer_catalogue. ExactAnswerPhrase puts the answer on one line and is the piece
 * that both disagreement messages embed, while ExactAnswerText gives each unknown its own line.
 * RoundingCausesText builds newline-ended lines that DisagreementWarning passes on as one slot. No
 * state is kept; the store is read only to quote entries, so it must be the one the causes' row
 * and column numbers refer to.
 */
#include "core/text/write/exact_answer_text.h"

#include <vector>

#include "core/exact/rational_text.h"
#include "core/text/messages.h"
#include "core/text/quoting.h"
#include "core/text/unknowns.h"
#include "core/text/wording.h"
#include "core/text/write/answer_catalogue.h"

namespace solver {
namespace {

namespace catalogue = answer_catalogue;

// An entry's text as the notes quote it: trimmed, and cut where it is long.
std::string EntryQuoted(const CoefficientStore& store, const EntryPlace& entry) {
  return Format(catalogue::kQuotedEntry,
                {{"text", QuotedText(store.EntryAt(entry.row, entry.column).Text())},
                 {"entry", EntryName(entry.row, entry.column)}});
}

std::vector<std::string> Names(const std::vector<Quantity>& quantities) {
  std::vector<std::string> names;
  for (Quantity quantity : quantities) names.emplace_back(QuantityName(quantity));
  return names;
}

// Past this many entries the list goes on with "и още N".
constexpr std::size_t kListedEntries = 3;

// Has no branch for kUnique, which would come out as infinitely many solutions, so the caller
// rules that verdict out first.
std::string_view VerdictPhrase(Verdict verdict) {
  return verdict == Verdict::kInconsistent ? catalogue::kNoSolutionPhrase
                                           : catalogue::kInfinitelyManyPhrase;
}

// A cause's line for one quantity or for several.
std::string CauseLine(std::string_view one, std::string_view several,
                      const std::vector<Quantity>& quantities) {
  const std::vector<std::string> names = Names(quantities);
  // One name takes `one`; any other count takes `several`, an empty list too, so callers test for
  // that before calling.
  return Format(names.size() == 1 ? one : several, {{"names", Listed(names)}}) + "\n";
}

}  // namespace

std::string ExactAnswerPhrase(const ExactAnswer& exact) {
  if (exact.verdict != Verdict::kUnique) return std::string(VerdictPhrase(exact.verdict));
  std::string text;
  // Value k is paired with kUnknownNames[k], so the values must stand in the order of the names
  // and not outnumber them.
  for (std::size_t k = 0; k < exact.unknowns.size(); ++k) {
    if (k > 0) text += catalogue::kValueSeparator;
    text += Format(catalogue::kAnswerLine,
                   {{"unknown", kUnknownNames[k]}, {"value", FractionText(exact.unknowns[k])}});
  }
  return text;
}

std::string RoundingCausesText(const CoefficientStore& store, const RoundingCauses& causes) {
  std::string text;
  const std::vector<EntryPlace>& entries = causes.inexact_entries;
  if (!entries.empty()) {
    std::vector<std::string> quoted;
    // With five inexact entries the first three are quoted and the list gets a fourth item
    // counting the other 2; with exactly three, no such item is added.
    for (std::size_t k = 0; k < entries.size() && k < kListedEntries; ++k) {
      quoted.push_back(EntryQuoted(store, entries[k]));
    }
    if (entries.size() > kListedEntries) {
      quoted.push_back(Format(catalogue::kMoreEntries,
                              {{"count", std::to_string(entries.size() - kListedEntries)}}));
    }
    text += Format(entries.size() == 1 ? catalogue::kInexactEntry : catalogue::kInexactEntries,
                   {{"entries", Listed(quoted)}}) +
            "\n";
  }
  if (!causes.rounded_in_double.empty()) {
    text += CauseLine(catalogue::kRoundedInDouble, catalogue::kAllRoundedInDouble,
                      causes.rounded_in_double);
  }
  if (!causes.rounded_when_stored.empty()) {
    text += CauseLine(catalogue::kRoundedWhenStored, catalogue::kAllRoundedWhenStored,
                      causes.rounded_when_stored);
  }
  return text;
}

std::string DisagreementWarning(const CoefficientStore& store, const SolveOutcome& outcome,
                                const ExactAnswer& exact, const ExactComparison& comparison) {
  // A unique outcome also lands on kInfinitelyMany here, so this sentence has a meaning only
  // beside kVerdictDisagrees.
  const std::string_view verdict =
      outcome.verdict == Verdict::kInconsistent ? messages::kNoSolution : messages::kInfinitelyMany;
  // The computed verdict picks the pattern, since the warning is about what was shown; the exact
  // answer may have another verdict.
  return Format(outcome.verdict == Verdict::kUnique ? catalogue::kValuesDisagree
                                                    : catalogue::kVerdictDisagrees,
                {{"exact", ExactAnswerPhrase(exact)},
                 {"verdict", verdict},
                 {"causes", RoundingCausesText(store, comparison.causes)}});
}

std::string DisagreementLine(const ExactAnswer& exact) {
  // Unlike in DisagreementWarning, the exact verdict decides here, as no computed outcome is
  // passed in.
  return Format(exact.verdict == Verdict::kUnique ? catalogue::kExactValuesLine
                                                  : catalogue::kExactVerdictWarning,
                {{"exact", ExactAnswerPhrase(exact)}});
}

std::string ExactAnswerText(const ExactAnswer& exact) {
  switch (exact.verdict) {
    case Verdict::kInfinite:
      return std::string(messages::kInfinitelyMany) + "\n";
    case Verdict::kInconsistent:
      return std::string(messages::kNoSolution) + "\n";
    case Verdict::kUnique:
      // Only a unique answer has values to list, so it alone leaves the switch and reaches the
      // loop.
      break;
  }
  std::string text;
  for (std::size_t k = 0; k < exact.unknowns.size(); ++k) {
    text += Format(catalogue::kAnswerLine,
                   {{"unknown", kUnknownNames[k]}, {"value", FractionText(exact.unknowns[k])}}) +
            "\n";
  }
  return text;
}

}  // namespace solver
