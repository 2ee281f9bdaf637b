// Any bytes as an entry's text: an accepted decimal reads as strtod reads the same number written
// plainly (in the C locale); an accepted fraction of two parts that doubles hold exactly reads as
// their IEEE quotient, which is correctly rounded too; a rejected text fails as a conversion or an
// overflow at its entry, nothing else; and an accepted text has an exact value, zero just where
// the double is zero.
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "core/exact/rational.h"
#include "core/solver/failure.h"
#include "core/solver/numbers.h"

namespace {

// The text with its blanks dropped, the minus sign and the comma made ASCII, a leading plus
// dropped: the form strtod reads in the C locale.
std::string Plain(std::string_view text) {
  std::string plain;
  for (std::size_t k = 0; k < text.size(); ++k) {
    if (text.substr(k, 3) == "\xE2\x88\x92") {
      plain += '-';
      k += 2;
    } else if (text.substr(k, 2) == "\xC2\xA0") {
      ++k;
    } else if (text[k] == ' ' || text[k] == '\t' || text[k] == '+') {
    } else {
      plain += text[k] == ',' ? '.' : text[k];
    }
  }
  return plain;
}

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// What the value must be, where an independent conversion tells: strtod for a decimal, an IEEE
// division for a fraction whose parts are exact in double precision; nothing otherwise.
std::optional<double> Expected(std::string_view text) {
  const std::size_t slash = text.find('/');
  if (slash == std::string_view::npos) {
    const std::string plain = Plain(text);
    char* end = nullptr;
    return std::strtod(plain.c_str(), &end);
  }
  const std::string_view parts[] = {text.substr(0, slash), text.substr(slash + 1)};
  double values[2];
  for (int k = 0; k < 2; ++k) {
    const std::optional<solver::Rational> exact = solver::ExactValue(parts[k]);
    if (!exact) return std::nullopt;
    values[k] = solver::TextToNumber(parts[k]);
    if (!(solver::Rational::FromDouble(values[k]) == *exact)) return std::nullopt;
  }
  return values[0] / values[1];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  errno = 0;
  try {
    const double value = solver::TextToNumber(text, solver::EntryPlace{1, 1});
    if (std::isinf(value) || std::isnan(value)) std::abort();
    const std::optional<double> expected = Expected(text);
    if (expected && !SameBits(value, *expected)) std::abort();
    const std::optional<solver::Rational> exact = solver::ExactValue(text);
    if (!exact || exact->IsZero() != (value == 0)) std::abort();
  } catch (const solver::Failure& failure) {
    if (failure.kind() == solver::FailureKind::kOverflow) {
      // An overflow of a decimal is a number strtod also finds beyond the range.
      const std::optional<double> expected =
          text.find('/') == std::string_view::npos ? Expected(text) : std::nullopt;
      if (expected && !std::isinf(*expected)) std::abort();
    } else if (failure.kind() != solver::FailureKind::kConversion) {
      std::abort();
    }
    if (failure.PlaceName() != "a11" || failure.text() != text) std::abort();
    if (solver::ExactValue(text)) std::abort();
  }
  return 0;
}
