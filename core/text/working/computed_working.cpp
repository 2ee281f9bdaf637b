#include "core/text/working/computed_working.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/solver/failure.h"
#include "core/solver/numbers.h"
#include "core/text/messages.h"
#include "core/text/quoting.h"
#include "core/text/wording.h"
#include "core/text/working/monospace.h"
#include "core/text/working/working_catalogue.h"
#include "core/text/write/failure_report.h"

namespace solver {
namespace {

namespace catalogue = working_catalogue;

// An entry as the solve used it; one it never converted, because it stopped first or because the
// text is no number, as typed.
std::string Cell(const CoefficientStore& store, const SolveTrace& trace, int row, int column) {
  for (const SolveTrace::EntryValue& entry : trace.entries) {
    if (entry.row == row && entry.column == column) return DoubleToText(entry.value);
  }
  const CoefficientEntry& entry = store.EntryAt(row, column);
  return entry.IsSet() ? QuotedText(entry.Text()) : "0";
}

void AppendMatrix(std::string& out, const CoefficientStore& store, const SolveTrace& trace) {
  const int n = store.n();
  std::vector<std::vector<std::string>> cells;
  for (int row = 1; row <= n; ++row) {
    std::vector<std::string>& line = cells.emplace_back();
    for (int column = 1; column <= n + 1; ++column) line.push_back(Cell(store, trace, row, column));
  }
  for (const std::string& line : AlignedColumns(cells, " | ")) out += "  " + line + '\n';
}

// A term's sign before it: the first term of a sum stands alone unless it is subtracted.
std::string Signed(const SolveTrace::Term& term, bool first, std::string text) {
  if (first) return term.added ? text : "- " + text;
  return (term.added ? "+ " : "- ") + text;
}

std::string Factors(const SolveTrace::Term& term) {
  std::string text;
  for (const SolveTrace::EntryValue& factor : term.factors) {
    if (!text.empty()) text += "·";
    text += Operand(DoubleToText(factor.value));
  }
  return text;
}

std::string NameOf(Quantity quantity) { return std::string(QuantityName(quantity)); }

// The terms with the entries put in, their products, the double value and the stored single. A
// term without a product is the one a failure cut short: it shows the factors it took, then the
// entry that failed, then "…" for those it never reached.
void AppendDeterminant(std::string& out, const CoefficientStore& store, const SolveTrace& trace,
                       const SolveTrace::Determinant& determinant) {
  std::vector<std::string> terms;
  std::vector<std::string> products;
  bool any_product = false;
  for (const SolveTrace::Term& term : determinant.terms) {
    const bool first = terms.empty();
    std::string factors = Factors(term);
    if (!term.product) {
      std::size_t shown = term.factors.size();
      if (const auto entry = trace.failure ? trace.failure->entry() : std::nullopt) {
        if (!factors.empty()) factors += "·";
        factors += Cell(store, trace, entry->row, entry->column);
        ++shown;
      }
      if (shown < static_cast<std::size_t>(store.n())) factors += factors.empty() ? "…" : "·…";
    }
    terms.push_back(Signed(term, first, factors));
    products.push_back(
        Signed(term, first, term.product ? Operand(DoubleToText(*term.product)) : "…"));
    any_product = any_product || term.product.has_value();
  }
  const std::string name = NameOf(determinant.quantity);
  const std::string continued = std::string(Width(name), ' ') + " = ";
  AppendWrapped(out, name + " = ", terms);
  if (any_product) AppendWrapped(out, continued, products);
  if (!determinant.value) return;
  std::string value = DoubleToText(*determinant.value);
  if (determinant.stored && static_cast<double>(*determinant.stored) != *determinant.value) {
    value +=
        " ≈ " + SingleToText(*determinant.stored) + " " + std::string(catalogue::kStoredInSingle);
  }
  out += continued + value + '\n';
}

// A quotient rounded to single precision reads "≈"; one that is exact, "=". The product of two
// singles is exact in double precision, so it tells the two apart.
void AppendQuotient(std::string& out, const SolveTrace::Quotient& quotient) {
  const std::string unknown = NameOf(quotient.unknown);
  out += unknown + " = D" + unknown + " / D = " + SingleToText(quotient.numerator) + " / " +
         Operand(SingleToText(quotient.denominator));
  if (quotient.value) {
    const bool exact = static_cast<double>(*quotient.value) * quotient.denominator ==
                       static_cast<double>(quotient.numerator);
    out += (exact ? " = " : " ≈ ") + SingleToText(*quotient.value);
  }
  out += '\n';
}

void AppendUnique(std::string& out, const SolveTrace& trace) {
  const float d = trace.quotients.front().denominator;
  out += Format(catalogue::kUnique, {{"d", SingleToText(d)}}) + '\n';
  if (std::fpclassify(d) == FP_SUBNORMAL) out += std::string(catalogue::kSubnormal) + '\n';
  out += std::string(catalogue::kQuotients) + '\n';
  for (const SolveTrace::Quotient& quotient : trace.quotients) AppendQuotient(out, quotient);
}

// The verdict of a zero D, from the stored column determinants (a negative zero is zero), and
// where every one is zero, from the ranks.
void AppendZeroD(std::string& out, const SolveTrace& trace, const SolveOutcome& outcome) {
  std::string names;
  std::vector<std::string> not_zero;
  for (std::size_t k = 1; k < trace.determinants.size(); ++k) {
    const SolveTrace::Determinant& column = trace.determinants[k];
    const std::string name = NameOf(column.quantity);
    names += (names.empty() ? "" : " = ") + name;
    const float stored = column.stored.value_or(0);
    if (stored != 0) not_zero.push_back(name + " = " + SingleToText(stored) + " ≠ 0");
  }
  if (outcome.verdict == Verdict::kInfinite) {
    out += Format(catalogue::kAllZero, {{"names", names}}) + '\n';
    out += std::string(messages::kInfinitelyMany) + '\n';
  } else if (outcome.decided_by_ranks) {
    out += Format(catalogue::kAllZeroRanks, {{"names", names}}) + '\n';
    out += std::string(messages::kNoSolution) + '\n';
  } else {
    out += Format(catalogue::kNotAllZero, {{"not_zero", Listed(not_zero)}}) + '\n';
    out += std::string(messages::kNoSolution) + '\n';
  }
}

// What went out of range, where the failure report names only the quantity: the step that
// failed, and for a product the factors it took, which the failing determinant's last term holds.
std::optional<std::string> OverflowDetail(const SolveTrace& trace) {
  const Failure& failure = *trace.failure;
  if (failure.kind() != FailureKind::kOverflow || !failure.quantity()) return std::nullopt;
  const std::string name = NameOf(*failure.quantity());
  switch (failure.step()) {
    case FailedStep::kQuotient:
      return Format(catalogue::kQuotientOverflow, {{"quotient", "D" + name + " / D"}});
    case FailedStep::kProduct:
      return Format(catalogue::kProductOverflow,
                    {{"factors", Factors(trace.determinants.back().terms.back())}});
    case FailedStep::kSum:
      return Format(catalogue::kSumOverflow, {{"name", name}});
    case FailedStep::kStore:
      return Format(catalogue::kStoredOverflow, {{"name", name}});
    case FailedStep::kConversion:
    case FailedStep::kCall:
      break;
  }
  return std::nullopt;
}

}  // namespace

std::string ComputedWorkingText(const CoefficientStore& store, const SolveTrace& trace) {
  std::string out = std::string(catalogue::kMatrix) + '\n';
  AppendMatrix(out, store, trace);
  out += '\n' + std::string(catalogue::kDeterminants) + '\n';
  for (const SolveTrace::Determinant& determinant : trace.determinants) {
    out += '\n';
    AppendDeterminant(out, store, trace, determinant);
  }
  if (!trace.quotients.empty()) {
    out += '\n';
    AppendUnique(out, trace);
  } else if (trace.outcome) {
    out += '\n';
    AppendZeroD(out, trace, *trace.outcome);
  }
  if (trace.failure) {
    out += '\n' + std::string(catalogue::kStopped) + '\n';
    if (const auto detail = OverflowDetail(trace)) out += *detail + '\n';
    out += FailureReportText(*trace.failure) + '\n';
  }
  return out;
}

}  // namespace solver
