#pragma once

#include <string_view>

namespace solver::messages {

// Every text the solver window shows, as the users know it.
inline constexpr std::string_view kPrompt = "ВЪВЕДИ ПОРЕДНИЯ КОЕФИЦИЕНТ";
inline constexpr std::string_view kPromptTitle = "вход:";
inline constexpr std::string_view kResultTitle = "РЕЗУЛТАТ:";
inline constexpr std::string_view kInfinitelyMany = "Системата има безброй решения!";
inline constexpr std::string_view kNoSolution = "Системата няма решение!";

}  // namespace solver::messages
