#include "core/text/failure_report.h"

#include "core/text/quoting.h"

namespace solver {
namespace {

constexpr std::string_view kRetry = "\nПоправете коефициентите и опитайте отново.";

bool IsUnknown(const std::string& place) { return place == "x" || place == "y" || place == "z"; }

}  // namespace

std::string FailureReportText(const Failure& failure) {
  const std::string& place = failure.place();
  switch (failure.kind()) {
    case FailureKind::kConversion:
      if (failure.text().empty()) {
        return "Коефициентът " + place + " е празен: не е въведено число." + std::string(kRetry);
      }
      return "Коефициентът " + place + " не е число: " + QuotedText(failure.text()) + "." +
             std::string(kRetry);
    case FailureKind::kOverflow:
      if (IsUnknown(place)) {
        return "Неизвестното " + place + " е твърде голямо по абсолютна стойност." +
               std::string(kRetry);
      }
      if (place.starts_with("a")) {
        return "Коефициентът " + place +
               " е твърде голям по абсолютна стойност: " + QuotedText(failure.text()) + "." +
               std::string(kRetry);
      }
      return "Детерминантата " + place + " е твърде голяма по абсолютна стойност." +
             std::string(kRetry);
    case FailureKind::kRefusedCall:
      return "Операцията е отказана: " + place + ".";
  }
  return "Неочаквана грешка.";
}

}  // namespace solver
