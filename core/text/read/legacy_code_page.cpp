/*
 * Tells whole UTF-8 from other bytes and turns Windows-1251 text into UTF-8. The conversion goes
 * byte by byte: ASCII is copied, the letters are found by their offset, and the 64 values between
 * go through the table. One unassigned byte gives up the whole text. The two public functions
 * don't call each other, so choosing between them is the caller's part.
 */
#include "core/text/read/legacy_code_page.h"

#include <array>

#include "core/text/utf8.h"

namespace solver {
namespace {

// Windows-1251 from 0x80 to 0xBF; 0 where the code page assigns nothing. From 0xC0 to 0xFF it
// holds А to я in their order, U+0410 to U+044F, and below 0x80 it is ASCII.
constexpr std::array<char16_t, 64> kUpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409,
    0x2039, 0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0,
    0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB,
    0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6,
    0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};
constexpr unsigned char kFirstLetter = 0xC0;
constexpr char32_t kCapitalA = 0x0410;

// Writes one to three bytes, enough for codes below U+10000; the largest one here is U+2122, from
// the table. U+0410 takes the middle branch and becomes 0xD0 0x90.
void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

}  // namespace

bool IsUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const Utf8Step step = DecodeUtf8(text, at);
    if (!step.valid) return false;
    at += step.length;
  }
  return true;
}

std::optional<std::string> Windows1251ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (const char byte : text) {
    const auto value = static_cast<unsigned char>(byte);
    if (value < 0x80) {
      out += byte;
    } else if (value >= kFirstLetter) {
      // 0xE0 is 0x20 past the first letter, so it becomes U+0430, "а".
      AppendUtf8(out, kCapitalA + (value - kFirstLetter));
    } else if (const char16_t code = kUpperHalf[value - 0x80]; code != 0) {
      AppendUtf8(out, code);
    } else {
      return std::nullopt;
    }
  }
  return out;
}

}  // namespace solver
