#pragma once

#include <string_view>

namespace solver::messages {

// Every text the solver window shows, as the users know it.
inline constexpr std::string_view kPrompt = "ВЪВЕДИ ПОРЕДНИЯ КОЕФИЦИЕНТ";
inline constexpr std::string_view kPromptTitle = "вход:";
inline constexpr std::string_view kResultTitle = "РЕЗУЛТАТ:";
inline constexpr std::string_view kInfinitelyMany = "Системата има безброй решения!";
inline constexpr std::string_view kNoSolution = "Системата няма решение!";
// The box after a solve whose answer the exact one contradicts.
inline constexpr std::string_view kWarningTitle = "ВНИМАНИЕ:";

// The further actions of the window's menu, captioned in the manner of the buttons; "&" marks the
// letter that chooses an item while the menu is open.
inline constexpr std::string_view kEditMenu = "&промени коефициент";
inline constexpr std::string_view kPasteItem = "&постави система";
inline constexpr std::string_view kCopyItem = "&копирай системата и решението";
inline constexpr std::string_view kWorkingItem = "покажи &изчисленията";
inline constexpr std::string_view kExactItem = "то&чен отговор";
inline constexpr std::string_view kEditPrompt = "ВЪВЕДИ КОЕФИЦИЕНТА ";  // followed by its name, a12
inline constexpr std::string_view kEditTitle = "промяна:";
inline constexpr std::string_view kPasteTitle = "ПОСТАВЯНЕ:";
inline constexpr std::string_view kWorkingTitle = "Как е решена системата";

}  // namespace solver::messages
