#include "core/text/read/legacy_code_page.h"

#include <gtest/gtest.h>

#include <string>

namespace solver {
namespace {

// Whole UTF-8 characters only; a byte of another code page, or a sequence cut short, is none.
TEST(LegacyCodePageTest, TellsUtf8FromOtherBytes) {
  const struct {
    std::string text;
    bool utf8;
  } kTexts[] = {
      {"", true},          {"2x + 3y = 8", true},        {"2х − 3у = 8 \uFFFD", true},
      {"\xF5", false},     {"2\xF5 + 3\xF3 = 8", false}, {"\xD1", false},
      {"\xC0\x80", false}, {"\xED\xA0\x80", false},
  };
  for (const auto& c : kTexts) EXPECT_EQ(IsUtf8(c.text), c.utf8) << c.text;
}

// Each part of the code page: ASCII as it is, А to я in a row, and the signs between, among them
// the dashes and quotes an editor puts in; the one byte it leaves out makes the text no text.
TEST(LegacyCodePageTest, ReadsWindows1251) {
  const struct {
    std::string bytes;
    std::string text;
  } kTexts[] = {
      {"x - y = 1", "x - y = 1"},
      {"\xC0\xC1\xC2\xDF\xE0\xE1\xFE\xFF", "АБВЯабюя"},
      {"\xF5\xF3\xD5\xD3", "хуХУ"},
      {"\x96\x97\x84\x93\x94\xAB\xBB", "–—„“”«»"},
      {"\x80\x81\x88\x8F\x90\x9F", "ЂЃ€Џђџ"},
      {"\xA0\xA8\xB8\xB9\xB2\xB3\xAD", "\u00A0Ёё№Іі\u00AD"},
  };
  for (const auto& c : kTexts) EXPECT_EQ(Windows1251ToUtf8(c.bytes), c.text) << c.text;
  EXPECT_EQ(Windows1251ToUtf8("x\x98y"), std::nullopt);
}

}  // namespace
}  // namespace solver
