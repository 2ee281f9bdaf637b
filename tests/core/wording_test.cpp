#include "core/text/wording.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace solver {
namespace {

TEST(FormatTest, FillsEachNamedPlaceholderWithItsSlot) {
  struct Case {
    std::string_view pattern;
    std::string expected;
  };
  const Case cases[] = {
      {"на ред {line}", "на ред 2"},
      // In any order, each as often as it stands.
      {"знак {column} на ред {line}", "знак 5 на ред 2"},
      {"{line}-{line}", "2-2"},
      // A placeholder with no slot, and braces that hold none, stay as they stand.
      {"на ред {line}, {entry}", "на ред 2, {entry}"},
      {"{", "{"},
      {"}{line", "}{line"},
      {"{{line}}", "{2}"},
      {"", ""},
      {"без място", "без място"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Format(c.pattern, {{"line", "2"}, {"column", "5"}}), c.expected) << c.pattern;
  }
}

// A value is a user's text or another filled pattern: it goes in as it stands, so that a typed
// "{file}" is not taken for a placeholder.
TEST(FormatTest, ReadsNoPlaceholderInAValue) {
  EXPECT_EQ(Format("Файлът {file} на ред {line}", {{"file", "„{line}“"}, {"line", "3"}}),
            "Файлът „{line}“ на ред 3");
}

// What stands between two placeholders, or before the first or after the last; nothing where a
// placeholder is not in the pattern.
TEST(BetweenTest, GivesThePatternsTextAroundAPlaceholder) {
  constexpr std::string_view kPattern = "{answer} (точно {exact})";
  EXPECT_EQ(Between(kPattern, "answer", "exact"), " (точно ");
  EXPECT_EQ(Between(kPattern, "exact", ""), ")");
  EXPECT_EQ(Between(kPattern, "", "answer"), "");
  EXPECT_EQ(Between("Точно: {verdict}.", "", "verdict"), "Точно: ");
  EXPECT_EQ(Between(kPattern, "verdict", ""), "");
  EXPECT_EQ(Between(kPattern, "answer", "verdict"), "");
}

TEST(ListedTest, JoinsWithCommasAndAnAnd) {
  EXPECT_EQ(Listed({}), "");
  EXPECT_EQ(Listed({"a"}), "a");
  EXPECT_EQ(Listed({"a", "b"}), "a и b");
  EXPECT_EQ(Listed({"a", "b", "c"}), "a, b и c");
}

}  // namespace
}  // namespace solver
