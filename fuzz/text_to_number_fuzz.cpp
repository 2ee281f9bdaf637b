// Any bytes as an entry's text: an accepted text reads as strtod reads the same number written
// plainly (in the C locale); a rejected one fails as a conversion or an overflow, nothing else.
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string plain = Plain(text);
  errno = 0;
  char* end = nullptr;
  const double expected = std::strtod(plain.c_str(), &end);
  try {
    const double value = solver::TextToNumber(text, solver::EntryPlace{1, 1});
    if (std::memcmp(&value, &expected, sizeof value) != 0 || std::isinf(value)) std::abort();
  } catch (const solver::Failure& failure) {
    if (failure.kind() == solver::FailureKind::kOverflow) {
      // An overflow is a number strtod also finds beyond the range.
      if (!std::isinf(expected)) std::abort();
    } else if (failure.kind() != solver::FailureKind::kConversion) {
      std::abort();
    }
    if (failure.place() != "a11" || failure.text() != text) std::abort();
  }
  return 0;
}
