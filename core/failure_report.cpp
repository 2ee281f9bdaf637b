#include "core/failure_report.h"

#include <cstddef>

namespace solver {
namespace {

constexpr std::size_t kQuotedCharacters = 40;
constexpr std::string_view kRetry = "\nПоправете коефициентите и опитайте отново.";

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The text in Bulgarian quotation marks, cut after kQuotedCharacters characters (UTF-8 aware).
// It is isolated (U+2068 ... U+2069) so that direction marks typed in it cannot reorder the
// sentence around it.
std::string Quoted(const std::string& text) {
  std::size_t characters = 0;
  std::size_t cut = 0;
  while (cut < text.size()) {
    if (!IsContinuationByte(text[cut]) && characters++ == kQuotedCharacters) break;
    ++cut;
  }
  std::string quoted = "„\u2068" + text.substr(0, cut);
  if (cut < text.size()) quoted += "…";
  return quoted + "\u2069“";
}

bool IsUnknown(const std::string& place) { return place == "x" || place == "y" || place == "z"; }

}  // namespace

std::string FailureReportText(const Failure& failure) {
  const std::string& place = failure.place();
  switch (failure.kind()) {
    case FailureKind::kConversion:
      if (failure.text().empty()) {
        return "Коефициентът " + place + " е празен: не е въведено число." + std::string(kRetry);
      }
      return "Коефициентът " + place + " не е число: " + Quoted(failure.text()) + "." +
             std::string(kRetry);
    case FailureKind::kOverflow:
      if (IsUnknown(place)) {
        return "Неизвестното " + place + " е твърде голямо по абсолютна стойност." +
               std::string(kRetry);
      }
      if (place.starts_with("a")) {
        return "Коефициентът " + place +
               " е твърде голям по абсолютна стойност: " + Quoted(failure.text()) + "." +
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
