#pragma once

#include <string_view>

// The worksheet's own texts, as the sheet prints them: under its title, heading the answer key,
// and in the footer, a pattern that Format fills (core/text/wording.h) with the sheet's number.
namespace solver::worksheet_texts {

inline constexpr std::string_view kNameLine =
    "Име: ______________________________   Клас: ________   Дата: ______________";
inline constexpr std::string_view kAnswerKeyTitle = "Отговори";
inline constexpr std::string_view kSheetNumber = "лист № {sheet}";

}  // namespace solver::worksheet_texts
