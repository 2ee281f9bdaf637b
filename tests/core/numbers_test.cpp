/*
 * Checks the path of a number through the solver: typed text becomes a double, ToSingle narrows it
 * to a float, and SingleToText or DoubleToText writes it out again. Results are largely compared
 * by their bits, so the sign of a zero and the last binary digit count. Two tests read the shared
 * corpus under SOLVER_TESTDATA_DIR, one for reading text and one for writing singles that read
 * back unchanged. The locale test changes the setting of the whole process and puts it back.
 */
#include "core/solver/numbers.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/solver/failure.h"
#include "tests/core/float_bits.h"

namespace solver {
namespace {

using testing::Bits;
using testing::DoubleBits;
using testing::FromBits;

// Also checks that the failure names entry a11, for the place {1, 1}, and keeps the text
// unchanged. If the text is accepted, the returned kRefusedCall is a kind that no caller here
// expects, so the caller's comparison fails too.
FailureKind KindOf(std::string_view text) {
  try {
    TextToNumber(text, EntryPlace{1, 1});
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.PlaceName(), "a11");
    EXPECT_EQ(failure.text(), text);
    return failure.kind();
  }
  ADD_FAILURE() << "accepted: \"" << text << "\"";
  return FailureKind::kRefusedCall;
}

// Accepted forms: blanks around, sign (also U+2212), point or comma, exponent.
TEST(TextToNumberTest, AcceptsTheFormsPeopleType) {
  // clang-format off
  const struct {
    const char* text;
    double value;
  } kAccepted[] = {
      {"0", 0.0},           {"-0", -0.0},          {"42", 42.0},
      {"+7", 7.0},          {"-2,5", -2.5},        {"\xE2\x88\x92" "3", -3.0},
      {"1.5", 1.5},         {"1,5", 1.5},          {",5", 0.5},
      {"5,", 5.0},          {"1e3", 1000.0},       {"2E-2", 0.02},
      {"1,5e+2", 150.0},    {"1e\xE2\x88\x92" "1", 0.1},
      {" 1", 1.0},          {"1 ", 1.0},           {"\t\xC2\xA0 3 \xC2\xA0\t", 3.0},
      {"007", 7.0},         {"0,1", 0.1},          {"1e-400", 0.0},
      {"-1e-400", -0.0},    {"4.9e-324", 4.9e-324}, {"1e00000000000000000000001", 10.0},
  };
  // clang-format on
  for (const auto& c : kAccepted) {
    SCOPED_TRACE(c.text);
    // Plain equality would take -0.0 for 0.0; the bits show that "-0" and the underflowing
    // "-1e-400" keep their sign.
    EXPECT_EQ(DoubleBits(TextToNumber(c.text, EntryPlace{1, 1})), DoubleBits(c.value));
  }
}

// Rejected forms are conversion failures naming the entry and keeping the text as typed.
TEST(TextToNumberTest, BadInput) {
  // clang-format off
  const char* kRejected[] = {
      "",       " ",      "\t",     "abc",    "1a",     "inf",    "-inf",     "nan",
      "NaN",    "0x1p3",  "0x10",   "1.2.3",  "1,2,3",  "1.2,3",  "1 000",    "1'000",
      "1_000",  "e5",     "1e",     "1e+",    "--1",    "+-1",    "- 1",      ".",
      ",",      "+",      "1e5.5",  "1,5e2,", "١٢",     "\xEF\xBC\x91\xEF\xBC\x92", "1\n",
      "\n1",    "\xC2",  "\xFF" "1", "INF",   "Infinity", "+inf", " inf ", "\xE2\x88\x92" "inf",
      "+nan",
  };
  // clang-format on
  for (const char* text : kRejected) {
    SCOPED_TRACE(text);
    EXPECT_EQ(KindOf(text), FailureKind::kConversion);
  }
  // The explicit length keeps the zero byte in the view. As a plain C string the text would end
  // after "1" and be a valid number.
  EXPECT_EQ(KindOf(std::string_view("1\0", 2)), FailureKind::kConversion);
}

TEST(TextToNumberTest, BeyondTheDoubleRangeIsAnOverflow) {
  // The size is judged with digits and exponent together: 0,0001e313 is 1e309. The exponent
  // 9223372036854775808 is 2^63, one more than a signed 64-bit integer holds, and must still count
  // as too large.
  for (const char* text : {"1e309", "-1e309", "1.7976931348623159e308", "1e99999",
                           "1e9223372036854775808", "0,0001e313"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(KindOf(text), FailureKind::kOverflow);
  }
  EXPECT_EQ(TextToNumber("1.7976931348623157e308", EntryPlace{1, 1}), DBL_MAX);
}

// The reader that throws nothing gives as data what TextToNumber throws: why a text is no
// number, or its double, bit for bit.
TEST(ReadNumberTest, GivesAsDataWhatTextToNumberThrows) {
  constexpr NumberProblem kNotANumber = {FailureKind::kConversion, TextFault::kNotANumber};
  constexpr NumberProblem kZeroDenominator = {FailureKind::kConversion,
                                              TextFault::kZeroDenominator};
  // Carries the same TextFault as a text that is no number, so only the kind tells the two apart.
  constexpr NumberProblem kTooLarge = {FailureKind::kOverflow, TextFault::kNotANumber};
  // The value is used only where there is no problem. A quotient can overflow though both its
  // parts fit: 1e300/1e-300 would be 1e600.
  const struct {
    const char* text;
    std::optional<NumberProblem> problem;
    double value;
  } kCases[] = {
      {"2,5", std::nullopt, 2.5},
      {"-0/5", std::nullopt, -0.0},
      {"3/4", std::nullopt, 0.75},
      {"1e-400", std::nullopt, 0.0},
      {"", kNotANumber, 0},
      {"abc", kNotANumber, 0},
      {"1/", kNotANumber, 0},
      {"1/-2", kNotANumber, 0},
      {"1/0", kZeroDenominator, 0},
      // A denominator too small for a double is zero, not too large.
      {"1/1e-400", kZeroDenominator, 0},
      {"1e309", kTooLarge, 0},
      {"1e309/2", kTooLarge, 0},
      // A denominator beyond the range makes a small quotient.
      {"1/1e309", std::nullopt, 1e-309},
      {"1e300/1e-300", kTooLarge, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    const NumberReading reading = ReadNumber(c.text);
    EXPECT_EQ(reading.problem, c.problem);
    EXPECT_EQ(reading.IsNumber(), !c.problem.has_value());
    if (!c.problem) {
      EXPECT_EQ(DoubleBits(reading.value), DoubleBits(c.value));
      EXPECT_EQ(DoubleBits(TextToNumber(c.text)), DoubleBits(c.value));
      continue;
    }
    // The refusal must be the same with an entry place, which KindOf passes, and without one.
    EXPECT_EQ(KindOf(c.text), c.problem->kind);
    EXPECT_THROW(TextToNumber(c.text), Failure);
  }
}

// Every text of the shared corpus, each line "F16 F32 F64 F128 TEXT", reads as its F64 bits.
TEST(TextToNumberTest, MatchesTheDecimalToBinaryCorpus) {
  const std::filesystem::path folder = std::filesystem::path(SOLVER_TESTDATA_DIR) / "parse-number";
  ASSERT_TRUE(std::filesystem::is_directory(folder)) << "test data missing at " << folder;
  int lines = 0;
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    if (file.path().extension() != ".txt") continue;
    std::ifstream in(file.path());
    std::string line;
    while (std::getline(in, line)) {
      // The four hex fields take 4, 8, 16 and 32 digits, each followed by a blank: 5 + 9 + 17 + 33
      // = 64. So F64 starts at 14 and the text at 64, and a line no longer than that has no text.
      ASSERT_GT(line.size(), 64u) << file.path();
      ++lines;
      const std::uint64_t expected = std::stoull(line.substr(14, 16), nullptr, 16);
      const std::string text = line.substr(64);
      const double expected_value = std::bit_cast<double>(expected);
      // Where the corpus expects infinity, the reader must report an overflow and not return it.
      if (std::isinf(expected_value)) {
        EXPECT_EQ(KindOf(text), FailureKind::kOverflow) << text;
      } else {
        EXPECT_EQ(DoubleBits(TextToNumber(text, EntryPlace{1, 1})), expected) << text;
      }
    }
  }
  // An exact count, so a corpus file that is lost or cut short fails the test; it must be changed
  // along with the corpus.
  EXPECT_EQ(lines, 21232);
}

TEST(ToSingleTest, RoundsToNearestEvenAndOverflowsOnlyBeyondTheRange) {
  // From 2^24 = 16777216 on, singles lie 2 apart, so 16777217 and 16777219 are both halfway
  // between neighbours, and each goes to the one with the even significand.
  EXPECT_EQ(Bits(ToSingle(16777217.0, Quantity::kD)), Bits(16777216.0f));  // tie to even, down
  EXPECT_EQ(Bits(ToSingle(16777219.0, Quantity::kD)), Bits(16777220.0f));  // tie to even, up
  EXPECT_EQ(Bits(ToSingle(1e-40, Quantity::kD)), 0x000116c2u);
  EXPECT_EQ(Bits(ToSingle(1e-50, Quantity::kD)), 0u);
  EXPECT_EQ(Bits(ToSingle(-1e-50, Quantity::kD)), 0x80000000u);
  // Just below the rounding boundary of FLT_MAX still rounds to FLT_MAX.
  EXPECT_EQ(Bits(ToSingle(3.4028235677973362e38, Quantity::kD)), 0x7f7fffffu);
  // The first value is exactly halfway between FLT_MAX and 2^128. The tie would round up, out of
  // the range, so it already overflows, while the double just below it, tested above, does not.
  for (double beyond : {3.4028235677973366e38, 1e39, -1e39, 1e300}) {
    try {
      ToSingle(beyond, Quantity::kDy);
      ADD_FAILURE() << beyond;
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.kind(), FailureKind::kOverflow);
      EXPECT_EQ(failure.PlaceName(), "Dy");
    }
  }
}

// Plain notation from 0,0001 to below 10^9, exponent notation outside, shortest digits.
TEST(SingleToTextTest, WritesShortestDigitsWithComma) {
  // The text shows the stored single, not the literal: singles near 123456789 lie 8 apart, so it
  // is held as 123456792. 999999936 is the last single below 10^9 and still plain, and negative
  // zero loses its sign.
  const struct {
    float value;
    const char* text;
  } kTexts[] = {
      {1, "1"},
      {-5, "-5"},
      {0.5f, "0,5"},
      {FromBits(0x3eaaaaab), "0,33333334"},
      {FromBits(0x3f2aaaab), "0,6666667"},
      {0.1f, "0,1"},
      {0.0001f, "0,0001"},
      {0.00009999999f, "9,999999e-05"},
      {1e-5f, "1e-05"},
      {134217728, "134217728"},
      {16777216, "16777216"},
      {123456789.0f, "123456792"},
      {999999936.0f, "999999936"},
      {1e9f, "1e+09"},
      {1e30f, "1e+30"},
      {-2.5e-20f, "-2,5e-20"},
      {FromBits(0x7f7fffff), "3,4028235e+38"},
      {FromBits(0x00000001), "1e-45"},
      {FromBits(0x000116c2), "1e-40"},
      {0.0f, "0"},
      {-0.0f, "0"},
  };
  for (const auto& c : kTexts) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(SingleToText(c.value), c.text);
  }
}

// The working shows the doubles a solve used by the same rules, with a double's shortest digits.
TEST(DoubleToTextTest, WritesShortestDoubleDigitsWithComma) {
  const struct {
    double value;
    const char* text;
  } kTexts[] = {
      {0.1, "0,1"},
      {1.0 / 3, "0,3333333333333333"},
      {-2.5, "-2,5"},
      {16777217, "16777217"},
      {9007199254740992.0, "9,007199254740992e+15"},
      {1e-5, "1e-05"},
      {1e-60, "1e-60"},
      {-0.0, "0"},
  };
  for (const auto& c : kTexts) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(DoubleToText(c.value), c.text);
  }
}

float ReadBack(std::string text) {
  for (char& c : text) {
    // std::from_chars takes only a point, whatever the locale. Reading straight into a float
    // rounds once; going through a double could round twice.
    if (c == ',') c = '.';
  }
  float value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  EXPECT_EQ(result.ec, std::errc()) << text;
  // The whole text must be used up, or a number followed by leftover characters would pass.
  EXPECT_EQ(result.ptr, text.data() + text.size()) << text;
  return value;
}

void ExpectRoundTrip(float value) {
  const std::string text = SingleToText(value);
  ASSERT_EQ(text.find('.'), std::string::npos) << text;
  // Negative zero is written as "0", so it is expected back as positive zero.
  EXPECT_EQ(Bits(ReadBack(text)), Bits(value == 0 ? 0.0f : value)) << text;
}

// What is shown reads back as the very same single.
TEST(SingleToTextTest, ReadsBackToTheSameBits) {
  const std::filesystem::path folder = std::filesystem::path(SOLVER_TESTDATA_DIR) / "parse-number";
  ASSERT_TRUE(std::filesystem::is_directory(folder)) << "test data missing at " << folder;
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    if (file.path().extension() != ".txt") continue;
    std::ifstream in(file.path());
    std::string line;
    while (std::getline(in, line)) {
      // The F32 field: eight hex digits from position 5, after F16 and its blank.
      const float value =
          FromBits(static_cast<std::uint32_t>(std::stoul(line.substr(5, 8), nullptr, 16)));
      if (std::isfinite(value)) {
        ExpectRoundTrip(value);
        ExpectRoundTrip(-value);
      }
    }
  }
  // Every power of two, from the smallest subnormal to the largest in range. At a normal power of
  // two the single below is nearer than the one above, which makes the shortest digits harder to
  // choose.
  for (int e = -149; e <= 127; ++e) ExpectRoundTrip(std::ldexp(1.0f, e));
  // Samples the subnormals with bits 1, 4, 13, 40 and so on, stopping below the smallest normal
  // single.
  for (std::uint32_t bits = 1; bits < 0x00800000u; bits = bits * 3 + 1)
    ExpectRoundTrip(FromBits(bits));
  ExpectRoundTrip(FromBits(0x007fffff));
  ExpectRoundTrip(FLT_MAX);
  ExpectRoundTrip(-FLT_MAX);
  // The nearest singles below 10^9 and 0,0001, where the notation changes between plain and
  // exponent.
  ExpectRoundTrip(std::nextafter(1e9f, 0.0f));
  ExpectRoundTrip(std::nextafter(1e-4f, 0.0f));
}

// A desktop session's locale must not change what a text means or how a number is written.
TEST(NumbersTest, IgnoreTheProcessLocale) {
  const char* found = nullptr;
  for (const char* name : {"bg_BG.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", "ru_RU.UTF-8"}) {
    // setlocale returns null for a locale that is not installed and leaves the current one, so the
    // first available name is used.
    if (std::setlocale(LC_ALL, name) != nullptr) {
      found = name;
      break;
    }
  }
  if (found == nullptr) GTEST_SKIP() << "no locale with a decimal comma is available";
  ASSERT_STREQ(std::localeconv()->decimal_point, ",");
  EXPECT_EQ(TextToNumber("1.5", EntryPlace{1, 1}), 1.5);
  EXPECT_EQ(TextToNumber("1,5", EntryPlace{1, 1}), 1.5);
  EXPECT_EQ(SingleToText(1.5f), "1,5");
  // The locale belongs to the whole process, so tests that run later would otherwise inherit it.
  std::setlocale(LC_ALL, "C");
}

TEST(IntegerToTextTest, PlainDigits) {
  EXPECT_EQ(IntegerToText(1), "1");
  EXPECT_EQ(IntegerToText(4), "4");
}

}  // namespace
}  // namespace solver
