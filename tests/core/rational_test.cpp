#include "core/exact/rational.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/exact/rational_text.h"
#include "core/solver/numbers.h"
#include "tests/core/float_bits.h"

namespace solver {
namespace {

using testing::Bits;
using testing::DoubleBits;

Rational Of(const char* text) {
  const std::optional<Rational> value = ExactValue(text);
  EXPECT_TRUE(value.has_value()) << text;
  return value.value_or(Rational());
}

Rational Fraction(long numerator, long denominator) {
  return Rational(numerator) / Rational(denominator);
}

// Exact values are the decimals as typed and the fractions they make, in lowest terms; a text too
// small for double precision counts as zero; a text that is no number, or beyond the double
// range, has none.
TEST(ExactValueTest, IsTheTextAsTyped) {
  const struct {
    const char* text;
    const char* fraction;
  } kCases[] = {
      {"0,1", "1/10"},
      {"2,5e-3", "1/400"},
      {"-0", "0"},
      {"  7 ", "7"},
      {"\u2212"
       "1,5",
       "-3/2"},
      {"3/4", "3/4"},
      {"-1/2", "-1/2"},
      {"1,5/4", "3/8"},
      {"6/4", "3/2"},
      {"3 / 9", "1/3"},
      {"0,125", "1/8"},
      {"1e-400", "0"},
      {"-1e-400/3", "0"},
      {"1e-300/1e300", "0"},
      {"1E2", "100"},
      {"0,00e5", "0"},
      {"12345678901234567890", "12345678901234567890"},
      {"1/3e-2", "100/3"},
      {"1/1e400", "0"},
      {"1e308/1e309", "1/10"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FractionText(Of(c.text)), c.fraction);
  }
  for (const char* text : {"", "abc", "1/0", "1/-2", "-", "1//2", "1/2/3", "/2", "2/", "1e400",
                           "1e400/1e300", "1e300/1e-300", "1/1e-400", "1 000"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ExactValue(text).has_value());
  }
}

// Fractions read as the double nearest to their exact value (expected bits from an independent
// correctly rounded division); a zero denominator is no number, and says so.
TEST(TextToNumberTest, ReadsFractionsCorrectlyRounded) {
  const struct {
    const char* text;
    std::uint64_t bits;
  } kCases[] = {
      {"1/3", 0x3fd5555555555555},
      {"2/3", 0x3fe5555555555555},
      {"-1/2", 0xbfe0000000000000},
      {"1,5/4", 0x3fd8000000000000},
      {"1/10", 0x3fb999999999999a},
      {"1/7", 0x3fc2492492492492},
      {"22/7", 0x4009249249249249},
      {"5e-324/1", 0x0000000000000001},
      {"1e-308/3", 0x0002659cd2b34d9b},  // a subnormal, rounded once
      {"-1e-300/1e300", 0x8000000000000000},
      // Not 0,1 / 0,3 in doubles, which rounds twice to 0x3fd5555555555556.
      {"0,1/0,3", 0x3fd5555555555555},
      // A denominator beyond the range is no overflow: the quotient is small, or zero.
      {"1/1e400", 0x0000000000000000},
      {"-1/1e400", 0x8000000000000000},
      {"1e308/1e309", 0x3fb999999999999a},
      {"1e-300/1e99999", 0x0000000000000000},
      {"3e-10/2e310", 0x0000000000000bdc},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(DoubleBits(TextToNumber(c.text)), c.bits);
  }
  // A denominator too small for double precision is zero, as it reads alone.
  for (const char* over_zero : {"2/0", "1/1e-400"}) {
    SCOPED_TRACE(over_zero);
    try {
      TextToNumber(over_zero, EntryPlace{1, 2});
      ADD_FAILURE() << "a zero denominator read as a number";
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.kind(), FailureKind::kConversion);
      EXPECT_EQ(failure.text_fault(), TextFault::kZeroDenominator);
      EXPECT_EQ(failure.PlaceName(), "a12");
      EXPECT_EQ(failure.text(), over_zero);
    }
  }
  for (const char* beyond : {"1e300/1e-300", "1e400/1e300"}) {
    try {
      TextToNumber(beyond);
      ADD_FAILURE() << beyond;
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.kind(), FailureKind::kOverflow) << beyond;
    }
  }
}

// The nearest double and single of every decimal of the shared corpus ("F16 F32 F64 F128 TEXT")
// are its F64 and F32 bits: the exact value rounded once, ties to even, subnormals included. The
// same text over 1 is the same double.
TEST(RationalTest, RoundsAsTheDecimalToBinaryCorpus) {
  const std::filesystem::path folder = std::filesystem::path(SOLVER_TESTDATA_DIR) / "parse-number";
  int checked = 0;
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    if (file.path().extension() != ".txt") continue;
    std::ifstream in(file.path());
    for (std::string line; std::getline(in, line);) {
      const std::string text = line.substr(64);
      const std::optional<Rational> exact = ExactValue(text);
      const double f64 = std::bit_cast<double>(std::stoull(line.substr(14, 16), nullptr, 16));
      const auto f32 = static_cast<std::uint32_t>(std::stoul(line.substr(5, 8), nullptr, 16));
      if (std::isinf(f64)) {
        EXPECT_FALSE(exact.has_value()) << text;
        continue;
      }
      ASSERT_TRUE(exact.has_value()) << text;
      // A text too small for double precision counts as zero, of either sign.
      if (f64 == 0) {
        EXPECT_TRUE(exact->IsZero()) << text;
        continue;
      }
      EXPECT_EQ(DoubleBits(exact->NearestDouble()), DoubleBits(f64)) << text;
      EXPECT_EQ(Bits(exact->NearestSingle()), f32) << text;
      EXPECT_EQ(DoubleBits(TextToNumber(text + "/1")), DoubleBits(f64)) << text;
      ++checked;
    }
  }
  EXPECT_GT(checked, 20000);
}

// Rounding at the edges of the two formats: ties to even, the last normal and the first
// overflow, the smallest subnormal and half of it.
TEST(RationalTest, RoundsAtTheEdgesOfTheFormats) {
  const Rational two_53 = Of("9007199254740992");
  EXPECT_EQ(DoubleBits((two_53 + 1).NearestDouble()), DoubleBits(9007199254740992.0));
  EXPECT_EQ(DoubleBits((two_53 + 3).NearestDouble()), DoubleBits(9007199254740996.0));
  EXPECT_EQ(Bits(Of("16777217").NearestSingle()), Bits(16777216.0f));
  EXPECT_EQ(Bits(Of("16777219").NearestSingle()), Bits(16777220.0f));
  EXPECT_EQ(Bits(Fraction(1, 3).NearestSingle()), 0x3eaaaaabu);
  EXPECT_EQ(Bits(Fraction(-2, 3).NearestSingle()), 0xbf2aaaabu);
  EXPECT_EQ(Bits(Of("3.4028235677973362e38").NearestSingle()), 0x7f7fffffu);
  // FLT_MAX and a half step is 3,40282356779733661637...e38.
  EXPECT_EQ(Bits(Of("3.4028235677973366e38").NearestSingle()), 0x7f7fffffu);
  EXPECT_TRUE(std::isinf(Of("3.4028235677973367e38").NearestSingle()));
  EXPECT_EQ(Bits(Of("1e-45").NearestSingle()), 0x00000001u);
  EXPECT_EQ(Bits(Of("7e-46").NearestSingle()), 0x00000000u);
  EXPECT_EQ(Bits(Of("-7.1e-46").NearestSingle()), 0x80000001u);
  EXPECT_TRUE(std::isinf((Of("1.7976931348623157e308") * 2).NearestDouble()));
  EXPECT_EQ(DoubleBits(Rational().NearestDouble()), 0u);
}

// A zero divisor is a programming error the caller must avoid, not a crash.
TEST(RationalTest, DivisionByZeroThrows) {
  EXPECT_THROW(Rational(1) / Rational(), std::domain_error);
}

TEST(RationalTextTest, WritesFractionsAndSchoolDecimals) {
  const struct {
    Rational value;
    const char* fraction;
    const char* school;
    const char* entry;
  } kCases[] = {
      {Fraction(8, 7), "8/7", "1,(142857)", "8/7"},
      {Fraction(-5, 2), "-5/2", "-2,5", "-2,5"},
      {Fraction(1, 6), "1/6", "0,1(6)", "1/6"},
      {Fraction(3, 1), "3", "3", "3"},
      {Fraction(0, 1), "0", "0", "0"},
      {Fraction(-1, 3), "-1/3", "-0,(3)", "-1/3"},
      {Fraction(1, 8), "1/8", "0,125", "0,125"},
      {Fraction(7, 12), "7/12", "0,58(3)", "7/12"},
      {Fraction(1, 97), "1/97", "0,(010309278350515463917525…)", "1/97"},
      {Fraction(1, 1024), "1/1024", "0,0009765625", "0,0009765625"},
      {Of("1e-30"), "1/1000000000000000000000000000000", "0,000000000000000000000000…", "1e-30"},
      {Of("1,5e25"), "15000000000000000000000000", "15000000000000000000000000", "1,5e25"},
      {Of("-123,456e3"), "-123456", "-123456", "-123456"},
      {Of("0,000001"), "1/1000000", "0,000001", "0,000001"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.fraction);
    EXPECT_EQ(FractionText(c.value), c.fraction);
    EXPECT_EQ(SchoolDecimalText(c.value), c.school);
    EXPECT_EQ(ExactEntryText(c.value), c.entry);
    // What is stored reads back as the same value.
    EXPECT_EQ(FractionText(Of(ExactEntryText(c.value).c_str())), c.fraction);
  }
  EXPECT_EQ(SchoolDecimalText(Fraction(1, 7), 3), "0,(142…)");
  EXPECT_EQ(SchoolDecimalText(Fraction(1, 6), 1), "0,1(…)");
}

}  // namespace
}  // namespace solver
