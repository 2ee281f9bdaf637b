#include "core/text/failure_report.h"

#include <gtest/gtest.h>

#include <string>

namespace solver {
namespace {

// The report names what went wrong and where, quoting the text as typed.
TEST(FailureReportTest, NamesThePlaceAndTheText) {
  const struct {
    Failure failure;
    const char* expected_start;
  } kReports[] = {
      {Failure::AtEntry(FailureKind::kConversion, EntryPlace{1, 3}, "abc"),
       "Коефициентът a13 не е число: „\u2068abc\u2069“."},
      {Failure::AtEntry(FailureKind::kConversion, EntryPlace{2, 1}, ""),
       "Коефициентът a21 е празен: не е въведено число."},
      {Failure::AtEntry(FailureKind::kOverflow, EntryPlace{1, 1}, "1e400"),
       "Коефициентът a11 е твърде голям по абсолютна стойност: „\u20681e400\u2069“."},
      {Failure::Overflow(Quantity::kDx, FailedStep::kStore),
       "Детерминантата Dx е твърде голяма по абсолютна стойност."},
      {Failure::Overflow(Quantity::kX, FailedStep::kQuotient),
       "Неизвестното x е твърде голямо по абсолютна стойност."},
  };
  for (const auto& report : kReports) {
    SCOPED_TRACE(report.expected_start);
    const std::string text = FailureReportText(report.failure);
    EXPECT_TRUE(text.starts_with(report.expected_start)) << text;
    EXPECT_NE(text.find("опитайте отново"), std::string::npos);
  }
}

// A pasted page of text must not make the report unreadable; the cut keeps UTF-8 whole.
TEST(FailureReportTest, CutsALongTextAtACharacter) {
  std::string text;
  for (int k = 0; k < 5000; ++k) text += "я";
  const std::string report =
      FailureReportText(Failure::AtEntry(FailureKind::kConversion, EntryPlace{1, 1}, text));
  std::string expected = "„\u2068";
  for (int k = 0; k < 40; ++k) expected += "я";
  expected += "…\u2069“";
  EXPECT_NE(report.find(expected), std::string::npos) << report;
}

}  // namespace
}  // namespace solver
