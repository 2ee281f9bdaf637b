#include "core/text/write/failure_report.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/text/messages.h"
#include "core/text/utf8.h"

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

// The report of a bad or empty entry says how to change it where it is read: in the window by a
// click on the coefficient or through the menu, on the command line in the argument.
TEST(FailureReportTest, SaysHowToChangeTheEntry) {
  const Failure empty = Failure::AtEntry(FailureKind::kConversion, EntryPlace{2, 1}, "");
  const Failure word = Failure::AtEntry(FailureKind::kConversion, EntryPlace{1, 3}, "abc");
  const Failure large = Failure::AtEntry(FailureKind::kOverflow, EntryPlace{1, 1}, "1e400");
  for (const Failure& failure : {empty, word, large}) {
    const std::string entry = failure.PlaceName();
    SCOPED_TRACE(entry);
    EXPECT_TRUE(FailureReportText(failure).ends_with("\nЩракнете върху коефициента " + entry +
                                                     " в прозореца (или в менюто: „промени "
                                                     "коефициент“ › " +
                                                     entry +
                                                     "),\nвъведете число и опитайте отново."))
        << FailureReportText(failure);
    EXPECT_TRUE(FailureReportText(failure, ReportReader::kCommandLine)
                    .ends_with("\nНапишете число за коефициента " + entry +
                               " в командния ред и опитайте отново."));
  }
  // A failure of no entry is put right by the entries as a whole.
  EXPECT_TRUE(FailureReportText(Failure::Overflow(Quantity::kDx, FailedStep::kStore))
                  .ends_with("\nПоправете коефициентите и опитайте отново."));
}

// Every box the program opens is titled alike: in capitals, with a colon, as "РЕЗУЛТАТ:".
TEST(BoxTitlesTest, FollowOneStyle) {
  for (const std::string_view title : {messages::kResultTitle, messages::kWarningTitle,
                                       messages::kPasteTitle, kFailureReportTitle}) {
    SCOPED_TRACE(std::string(title));
    EXPECT_TRUE(title.ends_with(':'));
    for (std::size_t at = 0; at < title.size();) {
      const Utf8Step step = DecodeUtf8(title, at);
      const bool lower =
          (step.code >= U'a' && step.code <= U'z') || (step.code >= 0x430 && step.code <= 0x44F);
      EXPECT_FALSE(lower) << "a small letter at byte " << at;
      at += step.length;
    }
  }
  EXPECT_EQ(kFailureReportTitle, "ГРЕШКА:");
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
