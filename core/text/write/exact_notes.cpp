/*
 * Words the exact answer and the causes of a rounded one, joining Bulgarian sentence pieces in
 * place. ExactAnswerPhrase supplies the one-line answer to DisagreementWarning and
 * DisagreementLine; the warning then adds the cause lines of RoundingCausesText, while
 * ExactAnswerText stands apart and prints full lines. Singular and plural are chosen beside each
 * piece, so a change of wording has to keep the noun and its verb in step. Nothing is stored
 * between calls.
 */
#include "core/text/write/exact_notes.h"

#include <vector>

#include "core/exact/rational_text.h"
#include "core/text/messages.h"
#include "core/text/quoting.h"
#include "core/text/unknowns.h"
#include "core/text/wording.h"

namespace solver {
namespace {

// An entry's text as the notes quote it: trimmed, and cut where it is long.
std::string EntryQuoted(const CoefficientStore& store, const EntryPlace& entry) {
  return QuotedText(store.EntryAt(entry.row, entry.column).Text()) + " (" +
         EntryName(entry.row, entry.column) + ")";
}

std::vector<std::string> Names(const std::vector<Quantity>& quantities) {
  std::vector<std::string> names;
  for (Quantity quantity : quantities) names.emplace_back(QuantityName(quantity));
  return names;
}

// Past this many entries the list goes on with "и още N".
constexpr std::size_t kListedEntries = 3;

// Any verdict but kInconsistent reads as infinitely many solutions, so kUnique must be handled
// before this is called.
std::string VerdictPhrase(Verdict verdict) {
  return verdict == Verdict::kInconsistent ? "системата няма решение"
                                           : "системата има безброй решения";
}

}  // namespace

std::string ExactAnswerPhrase(const ExactAnswer& exact) {
  if (exact.verdict != Verdict::kUnique) return VerdictPhrase(exact.verdict);
  std::vector<std::string> values;
  for (std::size_t k = 0; k < exact.unknowns.size(); ++k) {
    // The index ties each value to its name: with unknowns 8/7 and 2 the items are "x = 8/7" and
    // "y = 2".
    values.push_back(std::string(kUnknownNames[k]) + " = " + FractionText(exact.unknowns[k]));
  }
  std::string text;
  // An empty `text` marks the first value, which works because no item is empty: each holds at
  // least " = ". The two items above give "x = 8/7, y = 2".
  for (const std::string& value : values) text += (text.empty() ? "" : ", ") + value;
  return text;
}

std::string RoundingCausesText(const CoefficientStore& store, const RoundingCauses& causes) {
  std::string text;
  const std::vector<EntryPlace>& entries = causes.inexact_entries;
  if (!entries.empty()) {
    std::vector<std::string> quoted;
    for (std::size_t k = 0; k < entries.size() && k < kListedEntries; ++k) {
      quoted.push_back(EntryQuoted(store, entries[k]));
    }
    // The count is of the entries not quoted: five entries give three quotes and then "още 2",
    // passed to Listed as an ordinary last item.
    if (entries.size() > kListedEntries) {
      quoted.push_back("още " + std::to_string(entries.size() - kListedEntries));
    }
    // The noun before the list and the verb after it are chosen by the same test, so that both
    // agree in number with the list.
    text += std::string(entries.size() == 1 ? "– числото " : "– числата ") + Listed(quoted) +
            (entries.size() == 1 ? " не може да се запише точно в двоичен вид: компютърът смята "
                                   "с число, много близко до него, но не равно;\n"
                                 : " не могат да се запишат точно в двоичен вид: компютърът "
                                   "смята с числа, много близки до тях, но не равни;\n");
  }
  // This group and the next are tested separately, so a determinant found in both lists is named
  // in two lines, one for the computing and one for the storing.
  if (!causes.rounded_in_double.empty()) {
    const std::vector<std::string> names = Names(causes.rounded_in_double);
    text += (names.size() == 1 ? "– детерминантата " : "– детерминантите ") + Listed(names) +
            (names.size() == 1 ? " е пресметната със закръгляне;\n"
                               : " са пресметнати със закръгляне;\n");
  }
  if (!causes.rounded_when_stored.empty()) {
    const std::vector<std::string> names = Names(causes.rounded_when_stored);
    text += (names.size() == 1 ? "– детерминантата " : "– детерминантите ") + Listed(names) +
            (names.size() == 1 ? " е закръглена, когато е запазена;\n"
                               : " са закръглени, когато са запазени;\n");
  }
  return text;
}

std::string DisagreementWarning(const CoefficientStore& store, const SolveOutcome& outcome,
                                const ExactAnswer& exact, const ExactComparison& comparison) {
  std::string text = "Точният отговор е: " + ExactAnswerPhrase(exact) + ".\n\n";
  // Where values were shown, they are said to differ; where a verdict was shown, its message is
  // quoted, so that the reader recognises the sentence being corrected. The exact answer above may
  // be of either sort in both cases.
  if (outcome.verdict == Verdict::kUnique) {
    text +=
        "Показаните стойности се различават от него, защото програмата смята със закръглени "
        "числа:\n";
  } else {
    text += "Съобщението „" +
            std::string(outcome.verdict == Verdict::kInconsistent ? messages::kNoSolution
                                                                  : messages::kInfinitelyMany) +
            "“ идва от пресмятане със закръглени числа:\n";
  }
  text += RoundingCausesText(store, comparison.causes);
  // The text so far ends in a line break, with or without causes, so this further one leaves an
  // empty line before the closing sentence.
  return text + "\nПодробностите са в „покажи изчисленията“.";
}

std::string DisagreementLine(const ExactAnswer& exact) {
  // The lead-in changes with the exact verdict because the phrase is a list of values in one case
  // and a whole clause in the other: "точният отговор е x = 8/7", but "точно погледнато, системата
  // няма решение".
  const std::string exactly = exact.verdict == Verdict::kUnique
                                  ? "точният отговор е " + ExactAnswerPhrase(exact)
                                  : "точно погледнато, " + ExactAnswerPhrase(exact);
  return "Внимание: " + exactly + "; показаният отговор идва от пресмятане със закръглени числа.";
}

std::string ExactAnswerText(const ExactAnswer& exact) {
  switch (exact.verdict) {
    case Verdict::kInfinite:
      return std::string(messages::kInfinitelyMany) + "\n";
    case Verdict::kInconsistent:
      return std::string(messages::kNoSolution) + "\n";
    case Verdict::kUnique:
      break;
  }
  std::string text;
  for (std::size_t k = 0; k < exact.unknowns.size(); ++k) {
    // Each line carries its own line break, the last one too, as the verdict sentences above do.
    text += std::string(kUnknownNames[k]) + " = " + FractionText(exact.unknowns[k]) + "\n";
  }
  return text;
}

}  // namespace solver
