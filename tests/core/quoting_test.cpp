#include "core/text/quoting.h"

#include <gtest/gtest.h>

#include <string>

namespace solver {
namespace {

std::string Repeated(const std::string& piece, int times) {
  std::string text;
  for (int k = 0; k < times; ++k) text += piece;
  return text;
}

// Whatever was typed or pasted, the quote is valid UTF-8 of a readable length, nothing in it can
// reach out of the isolate, and no control character in it reaches the terminal.
TEST(QuotedTextTest, QuotesAnyBytesAsReadableText) {
  const struct {
    const char* name;
    std::string text;
    std::string quoted;
  } kCases[] = {
      {"Word", "abc", "„\u2068abc\u2069“"},
      {"Empty", "", "„\u2068\u2069“"},
      {"FortyCharactersWhole", Repeated("я", 40), "„\u2068" + Repeated("я", 40) + "\u2069“"},
      {"FortyOneCut", Repeated("я", 41), "„\u2068" + Repeated("я", 40) + "…\u2069“"},
      {"MixedWidthsCutAtACharacter", Repeated("a€😀", 14),
       "„\u2068" + Repeated("a€😀", 13) + "a…\u2069“"},
      {"DirectionMarkStaysInside", "\u202E12", "„\u2068\u202E12\u2069“"},
      {"StrayByte",
       "1\xFF"
       "2",
       "„\u20681\uFFFD2\u2069“"},
      {"LoneContinuationBytes", "\x80\xBF", "„\u2068\uFFFD\uFFFD\u2069“"},
      {"SequenceBrokenOffByTheEnd", "-\xE2\x88", "„\u2068-\uFFFD\u2069“"},
      {"SequenceBrokenOffByAnASCII",
       "\xF0\x9F\x98"
       "x",
       "„\u2068\uFFFDx\u2069“"},
      {"Overlong", "\xC0\xAF", "„\u2068\uFFFD\uFFFD\u2069“"},
      {"OverlongThreeBytes", "\xE0\x80\xAF", "„\u2068\uFFFD\uFFFD\uFFFD\u2069“"},
      {"Surrogate", "\xED\xA0\x80", "„\u2068\uFFFD\uFFFD\uFFFD\u2069“"},
      {"BeyondTheLastCharacter", "\xF4\x90\x80\x80", "„\u2068\uFFFD\uFFFD\uFFFD\uFFFD\u2069“"},
      {"LastCharacter", "\xF4\x8F\xBF\xBF", "„\u2068\xF4\x8F\xBF\xBF\u2069“"},
      {"InvalidBytesCountTowardsTheCut", Repeated("\xFF", 41),
       "„\u2068" + Repeated("\uFFFD", 40) + "…\u2069“"},
      {"EscapeSequenceShown", "a\x1B[31m", "„\u2068a\u241B[31m\u2069“"},
      {"BellNulAndDeleteShown", std::string("\a\0\x7F", 3), "„\u2068\u2407\u2400\u2421\u2069“"},
      {"TabAndLineBreaksShown", "1\t2\r\n", "„\u20681\u24092\u240D\u240A\u2069“"},
      {"LastControlShown", "\x1F", "„\u2068\u241F\u2069“"},
      {"ControlsCountOneEachTowardsTheCut", Repeated("\x1B", 41),
       "„\u2068" + Repeated("\u241B", 40) + "…\u2069“"},
      {"SpaceAndTildeStayAsTheyAre", " ~", "„\u2068 ~\u2069“"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(QuotedText(c.text), c.quoted);
  }
}

// A refusal quotes what draws nothing by its code, so that the user sees where it stands; what
// draws something stays as it is.
TEST(UnseenAsCodesTest, WritesWhatDrawsNothingAsItsCode) {
  const struct {
    const char* name;
    std::string text;
    std::string visible;
  } kCases[] = {
      {"PdfBracePiece", "\uF8F1x", "<U+F8F1>x"},
      {"FirstPrivateUse", "\uE000", "<U+E000>"},
      {"SupplementaryPrivateUse", "\U000F0001", "<U+F0001>"},
      {"ZeroWidthSpace", "2\u200B3", "2<U+200B>3"},
      {"DirectionMark", "\u202E12", "<U+202E>12"},
      {"TagCharacter", "\U000E0041", "<U+E0041>"},
      {"C1Control", "a\u0085b", "a<U+0085>b"},
      {"LettersBracesAndFractionsStay", "x\u23A7\u00BD\u2044", "x\u23A7\u00BD\u2044"},
      {"BytesThatAreNoUtf8Stay", "\xFF", "\xFF"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(UnseenAsCodes(c.text), c.visible);
  }
}

}  // namespace
}  // namespace solver
