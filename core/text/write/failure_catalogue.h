#pragma once

#include <string_view>

// The failure report's sentences, as patterns that Format fills (wording.h): what went wrong and
// where, then how to put it right. {entry} names an entry ("a12"), {quantity} a determinant or an
// unknown ("Dx", "x"), {text} is the entry's text quoted, {menu} the menu's name.
namespace solver::failure_catalogue {

// The report: the failure's sentence, and on the next line how to put it right.
inline constexpr std::string_view kReport = "{what}\n{how}";

// What went wrong.
inline constexpr std::string_view kEmptyEntry =
    "Коефициентът {entry} е празен: не е въведено число.";
inline constexpr std::string_view kEntryZeroDenominator =
    "Коефициентът {entry} не е число: {text}: знаменателят на дробта е нула.";
inline constexpr std::string_view kEntryNotANumber = "Коефициентът {entry} не е число: {text}.";
inline constexpr std::string_view kEntryTooLarge =
    "Коефициентът {entry} е твърде голям по абсолютна стойност: {text}.";
inline constexpr std::string_view kUnknownTooLarge =
    "Неизвестното {quantity} е твърде голямо по абсолютна стойност.";
inline constexpr std::string_view kDeterminantTooLarge =
    "Детерминантата {quantity} е твърде голяма по абсолютна стойност.";

// How to put it right: change the entry the solve failed on, where the report is read (in the
// window two lines, as the working shows the report in a column of fixed width), or the entries.
inline constexpr std::string_view kChangeOnCommandLine =
    "Напишете число за коефициента {entry} в командния ред и опитайте отново.";
inline constexpr std::string_view kChangeInWindow =
    "Щракнете върху коефициента {entry} в прозореца (или в менюто: „{menu}“ › {entry}),\nвъведете "
    "число и опитайте отново.";
inline constexpr std::string_view kChangeEntries = "Поправете коефициентите и опитайте отново.";

// A call the solver refuses, {call} naming it: no user's mistake, nothing to put right.
inline constexpr std::string_view kRefusedCall = "Операцията е отказана: {call}.";
inline constexpr std::string_view kUnexpected = "Неочаквана грешка.";

}  // namespace solver::failure_catalogue
