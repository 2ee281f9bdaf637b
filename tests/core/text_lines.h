#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace solver::testing {

inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The text holds each of `lines` as a whole line, in this order (others may stand between), and
// none of `absent` anywhere.
inline void ExpectLinesInOrder(const std::string& text, const std::vector<std::string>& lines,
                               const std::vector<std::string>& absent) {
  const std::vector<std::string> have = Lines(text);
  std::size_t from = 0;
  for (const std::string& expected : lines) {
    std::size_t at = from;
    while (at < have.size() && have[at] != expected) ++at;
    EXPECT_LT(at, have.size()) << "no line \"" << expected << "\" after line " << from << " in\n"
                               << text;
    if (at < have.size()) from = at + 1;
  }
  for (const std::string& unexpected : absent) {
    EXPECT_EQ(text.find(unexpected), std::string::npos) << unexpected << " in\n" << text;
  }
}

}  // namespace solver::testing
