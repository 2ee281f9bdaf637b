#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace solver {

// Small pieces of Bulgarian sentences, written the same way wherever they are needed.

// "a", "a и b", "a, b и c".
std::string Listed(const std::vector<std::string>& items);

// The pattern with its first "{}" replaced by the value.
std::string Fill(std::string_view pattern, std::string_view value);

}  // namespace solver
