#include "core/text/failure_report.h"

#include "core/text/quoting.h"

namespace solver {
namespace {

constexpr std::string_view kRetry = "\nПоправете коефициентите и опитайте отново.";

bool IsUnknown(Quantity quantity) {
  return quantity == Quantity::kX || quantity == Quantity::kY || quantity == Quantity::kZ;
}

std::string Retry(std::string text) { return text + std::string(kRetry); }

}  // namespace

std::string FailureReportText(const Failure& failure) {
  const std::string place = failure.PlaceName();
  switch (failure.kind()) {
    case FailureKind::kConversion:
      if (failure.text().empty()) {
        return Retry("Коефициентът " + place + " е празен: не е въведено число.");
      }
      if (failure.text_fault() == TextFault::kZeroDenominator) {
        return Retry("Коефициентът " + place + " не е число: " + QuotedText(failure.text()) +
                     ": знаменателят на дробта е нула.");
      }
      return Retry("Коефициентът " + place + " не е число: " + QuotedText(failure.text()) + ".");
    case FailureKind::kOverflow:
      if (failure.entry()) {
        return Retry("Коефициентът " + place +
                     " е твърде голям по абсолютна стойност: " + QuotedText(failure.text()) + ".");
      }
      if (failure.quantity() && IsUnknown(*failure.quantity())) {
        return Retry("Неизвестното " + place + " е твърде голямо по абсолютна стойност.");
      }
      return Retry("Детерминантата " + place + " е твърде голяма по абсолютна стойност.");
    case FailureKind::kRefusedCall:
      return "Операцията е отказана: " + place + ".";
  }
  return "Неочаквана грешка.";
}

}  // namespace solver
