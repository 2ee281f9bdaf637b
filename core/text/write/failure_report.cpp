#include "core/text/write/failure_report.h"

#include "core/text/messages.h"
#include "core/text/quoting.h"

namespace solver {
namespace {

constexpr std::string_view kRetry = "\nПоправете коефициентите и опитайте отново.";

bool IsUnknown(Quantity quantity) {
  return quantity == Quantity::kX || quantity == Quantity::kY || quantity == Quantity::kZ;
}

// The menu's item as it reads, without the mark of its letter.
std::string EditMenuName() {
  std::string name(messages::kEditMenu);
  std::erase(name, '&');
  return name;
}

// How to change the entry the solve failed on, where the report is read.
std::string ChangeEntry(std::string text, const std::string& entry, ReportReader reader) {
  if (reader == ReportReader::kCommandLine) {
    return text + "\nНапишете число за коефициента " + entry +
           " в командния ред и опитайте отново.";
  }
  // Two lines, as the working shows the report in a column of fixed width.
  return text + "\nЩракнете върху коефициента " + entry + " в прозореца (или в менюто: „" +
         EditMenuName() + "“ › " + entry + "),\nвъведете число и опитайте отново.";
}

}  // namespace

std::string FailureReportText(const Failure& failure, ReportReader reader) {
  const std::string place = failure.PlaceName();
  const auto Retry = [&](std::string text) {
    return failure.entry() ? ChangeEntry(std::move(text), place, reader)
                           : text + std::string(kRetry);
  };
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
