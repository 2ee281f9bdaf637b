/*
 * Builds the failure report in two steps: WhatPattern and HowPattern each choose a sentence from
 * the failure's kind, place and reader, then FailureReportText fills both and sets them into
 * kReport. Refused calls skip this and get a single sentence, with no advice.
 */
#include "core/text/write/failure_report.h"

#include "core/text/messages.h"
#include "core/text/quoting.h"
#include "core/text/wording.h"
#include "core/text/write/failure_catalogue.h"

namespace solver {
namespace {

namespace catalogue = failure_catalogue;

bool IsUnknown(Quantity quantity) {
  return quantity == Quantity::kX || quantity == Quantity::kY || quantity == Quantity::kZ;
}

// The menu's item as it reads, without the mark of its letter.
std::string EditMenuName() {
  std::string name(messages::kEditMenu);
  std::erase(name, '&');
  return name;
}

// The order of the tests matters: an empty text is reported as a missing number before its fault
// is looked at. For an overflow the entry comes first, then an unknown; anything else is put down
// to a determinant.
std::string_view WhatPattern(const Failure& failure) {
  if (failure.kind() == FailureKind::kConversion) {
    if (failure.text().empty()) return catalogue::kEmptyEntry;
    if (failure.text_fault() == TextFault::kZeroDenominator) {
      return catalogue::kEntryZeroDenominator;
    }
    return catalogue::kEntryNotANumber;
  }
  if (failure.entry()) return catalogue::kEntryTooLarge;
  if (failure.quantity() && IsUnknown(*failure.quantity())) return catalogue::kUnknownTooLarge;
  return catalogue::kDeterminantTooLarge;
}

// How to change the entry the solve failed on, where the report is read.
std::string_view HowPattern(const Failure& failure, ReportReader reader) {
  if (!failure.entry()) return catalogue::kChangeEntries;
  return reader == ReportReader::kCommandLine ? catalogue::kChangeOnCommandLine
                                              : catalogue::kChangeInWindow;
}

}  // namespace

std::string FailureReportText(const Failure& failure, ReportReader reader) {
  const std::string place = failure.PlaceName();
  switch (failure.kind()) {
    case FailureKind::kConversion:
    case FailureKind::kOverflow: {
      const std::string text = QuotedText(failure.text());
      const std::string menu = EditMenuName();
      // One set of slots serves every pattern, though each uses only some: kChangeEntries uses
      // none. The place fills both {entry} and {quantity}, since the chosen pattern settles which
      // it is.
      const std::initializer_list<Slot> slots = {
          {"entry", place}, {"quantity", place}, {"text", text}, {"menu", menu}};
      return Format(catalogue::kReport, {{"what", Format(WhatPattern(failure), slots)},
                                         {"how", Format(HowPattern(failure, reader), slots)}});
    }
    case FailureKind::kRefusedCall:
      return Format(catalogue::kRefusedCall, {{"call", place}});
  }
  // Reached only by a kind that no case above handles.
  return std::string(catalogue::kUnexpected);
}

}  // namespace solver
