#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "core/text/wording.h"

// The texts of a worksheet and of its choices: the levels, the mixed kind, the versions, the
// instruction line of each method, and the answer key's sentences. Each a whole pattern; a
// placeholder in braces ("{number}") is filled by Filled.
namespace solver::sheet_texts {

// The levels as a list of choices shows them, and as the exercise menu captions them.
inline constexpr std::string_view kEasyLevel = "лесни";
inline constexpr std::string_view kMediumLevel = "средни";
inline constexpr std::string_view kHardLevel = "трудни";
inline constexpr std::string_view kEasyLevelItem = "&лесни";
inline constexpr std::string_view kMediumLevelItem = "&средни";
inline constexpr std::string_view kHardLevelItem = "&трудни";
// A sheet of every kind, in the counts of MixedCounts or as given.
inline constexpr std::string_view kMixedKind = "смесени";
inline constexpr std::string_view kMixedKindItem = "с&месени";

// The exercise menu's submenu of levels.
inline constexpr std::string_view kLevelMenu = "&трудност";

// The worksheet's dialog: the labels of its further fields, and the choices of two of them.
inline constexpr std::string_view kNumberLabel = "Номер на листа:";
inline constexpr std::string_view kLevelLabel = "Трудност:";
inline constexpr std::string_view kCountsLabel = "Смесени по вид:";
inline constexpr std::string_view kVersionsLabel = "Варианти:";
inline constexpr std::string_view kLayoutLabel = "Оформление:";
inline constexpr std::string_view kMethodLabel = "Метод:";
inline constexpr std::array<std::string_view, 2> kLayoutCaptions = {"с място за решаване",
                                                                    "сбито, без място за решаване"};
inline constexpr std::array<std::string_view, 4> kMethodCaptions = {
    "по правилото на Крамер", "чрез заместване", "чрез събиране", "по метода на Гаус"};
// The file a new sheet is suggested to go in.
inline constexpr std::string_view kSheetFile = "работен лист {number}.pdf";
// Before a file that exists is replaced; {file} is its path, quoted.
inline constexpr std::string_view kReplaceQuestion =
    "Файлът {file} вече съществува. Да бъде ли заменен?";
inline constexpr std::string_view kReplace = "Замени";
// Beside OK in the box that says where the sheet went.
inline constexpr std::string_view kOpenFile = "Отвори";

// The instruction under the title, one per method.
inline constexpr std::string_view kCramerInstruction = "Решете системите по правилото на Крамер.";
inline constexpr std::string_view kSubstitutionInstruction = "Решете системите чрез заместване.";
inline constexpr std::string_view kEliminationInstruction = "Решете системите чрез събиране.";
inline constexpr std::string_view kGaussInstruction = "Решете системите по метода на Гаус.";

// The versions of one sheet, in its heading and its footer.
inline constexpr std::array<std::string_view, 4> kVersionNames = {"Вариант А", "Вариант Б",
                                                                  "Вариант В", "Вариант Г"};
// Under the sheet's title, and heading its answer key.
inline constexpr std::string_view kNameLine =
    "Име: ______________________________   Клас: ________   Дата: ______________";
inline constexpr std::string_view kAnswerKeyTitle = "Отговори";
// The footer's note, by which the same sheet is made again.
inline constexpr std::string_view kSheetNumber = "лист № {number}";
inline constexpr std::string_view kSheetNumberOfVersion = "лист № {number} · {version}";
// The key's heading for one version of several.
inline constexpr std::string_view kKeyTitleOfVersion = "Отговори · {version}";

// The key's answer where there is none: the smallest set of equations that contradict each
// other, by their numbers ("1 и 3", "1, 2 и 3").
inline constexpr std::string_view kContradiction =
    "Няма решение: уравнения {equations} си противоречат.";
// The key's answer where there are infinitely many: every unknown in terms of the parameters.
inline constexpr std::string_view kGeneralSolutionOfOne =
    "Безброй решения, за всяко число t: {solution}";
inline constexpr std::string_view kGeneralSolutionOfTwo =
    "Безброй решения, за всеки две числа t и s: {solution}";

}  // namespace solver::sheet_texts

namespace solver {

// The pattern with each "{name}" replaced by its value, by the core's one formatter (Format).
std::string Filled(std::string_view pattern, std::initializer_list<Slot> values);

}  // namespace solver
