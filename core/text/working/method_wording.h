#pragma once

#include <array>
#include <string_view>

namespace solver::method_wording {

// Every sentence of the workings by substitution, by addition and by Gauss's method, as a teacher
// says it at the board: whole patterns, filled by Format() (core/text/wording.h). An
// equation's place in the system last written is an ordinal ("първото"); where Bulgarian needs
// another form of a phrase (the preposition "в" or "във"), the phrase is whole in a table below.

// The methods as the working's window lists them, in the order of WorkingMethod.
inline constexpr std::array<std::string_view, 4> kMethodCaptions = {
    "правило на Крамер", "заместване", "събиране", "метод на Гаус"};

// The working's window: the list of methods, the buttons that step through a working, and what a
// screen reader says of the step just shown.
inline constexpr std::string_view kMethodListLabel = "&метод:";
inline constexpr std::string_view kNextStepButton = "&следваща стъпка";
inline constexpr std::string_view kShowAllButton = "покажи &всичко";
inline constexpr std::string_view kStepShown = "Стъпка {number} от {count}: {line}";
inline constexpr std::string_view kAllShown = "Показан е целият ход на решението.";
inline constexpr std::string_view kMethodShown = "{title}, показан изцяло.";
inline constexpr std::string_view kNoSteps = "Ходът на решението няма стъпки.";

// The titles, one per method; the working by Cramer's rule keeps its own.
inline constexpr std::string_view kSubstitutionTitle = "Ход на решението чрез заместване";
inline constexpr std::string_view kEliminationTitle = "Ход на решението чрез събиране";
inline constexpr std::string_view kGaussTitle = "Ход на решението по метода на Гаус";
inline constexpr std::string_view kNoExactValues =
    "Този метод работи с точните стойности на коефициентите, а някой от тях не е число.";

// The equations' places: "първото" and the same at the start of a sentence, and "в първото
// уравнение" for each set of equations (bit k for the equation k + 1).
inline constexpr std::array<std::string_view, 3> kOrdinals = {"първото", "второто", "третото"};
inline constexpr std::array<std::string_view, 3> kOrdinalsFirst = {"Първото", "Второто", "Третото"};
inline constexpr std::array<std::string_view, 8> kInEquations = {
    "",
    "в първото уравнение",
    "във второто уравнение",
    "в първото и второто уравнение",
    "в третото уравнение",
    "в първото и третото уравнение",
    "във второто и третото уравнение",
    "в първото, второто и третото уравнение"};

// By substitution: which unknown is expressed from which equation, and why.
// {source} is an equation's place (kOrdinalEquations) or the equation itself (kTheEquation).
inline constexpr std::string_view kExpressUnit =
    "Изразяваме {unknown} от {source}, защото коефициентът пред {unknown} е {value}:";
inline constexpr std::string_view kExpressWhole =
    "Изразяваме {unknown} от {source}, защото така не се получават дроби:";
inline constexpr std::string_view kExpressSmallest =
    "Изразяваме {unknown} от {source}, защото коефициентът пред {unknown} е най-малък:";
inline constexpr std::array<std::string_view, 3> kOrdinalEquations = {
    "първото уравнение", "второто уравнение", "третото уравнение"};
inline constexpr std::string_view kTheEquation = "уравнението {equation}";
inline constexpr std::string_view kSubstitute = "Заместваме {unknown} {in_equations}:";
inline constexpr std::string_view kOthersLack =
    "Другите уравнения не съдържат {unknown} и остават същите.";

// By addition: the equations combined so that an unknown drops out, and why these multipliers.
inline constexpr std::string_view kAdd =
    "Събираме {first} и {second} уравнение, за да изчезне {unknown}:";
inline constexpr std::string_view kSubtract =
    "Изваждаме {first} уравнение от {second}, за да изчезне {unknown}:";
inline constexpr std::string_view kMultiplyOne =
    "Умножаваме {first} уравнение по {factor} и го събираме с {second}, за да изчезне {unknown}:";
inline constexpr std::string_view kMultiplyBoth =
    "Умножаваме {first} уравнение по {first_factor}, а {second} — по {second_factor}, и ги "
    "събираме, за да изчезне {unknown}:";
inline constexpr std::string_view kLeastMultiple =
    "Множителите са най-малките: коефициентите пред {unknown} стават {first_product} и "
    "{second_product}, а {multiple} е най-малкото общо кратно на {first_value} и {second_value}.";
inline constexpr std::string_view kOnlyOneHas =
    "Само {ordinal} уравнение съдържа {unknown}: от него ще намерим {unknown} накрая.";

// By Gauss's method: the matrix, the choice of each pivot, the rows made zero below it.
inline constexpr std::string_view kMatrix =
    "Записваме разширената матрица на системата; всеки ред е едно уравнение:";
inline constexpr std::string_view kSwapForZero =
    "Разменяме R{row} и R{other}, защото в R{row} коефициентът пред {unknown} е 0:";
inline constexpr std::string_view kSwapForUnit =
    "Разменяме R{row} и R{other}, за да започнем с коефициент {value} пред {unknown}:";
inline constexpr std::string_view kClearBelow =
    "Получаваме нули под коефициента пред {unknown} в R{row}:";
inline constexpr std::string_view kClearBelowWhole =
    "Получаваме нули под коефициента пред {unknown} в R{row}; умножаваме и реда, който променяме, "
    "за да няма дроби:";
inline constexpr std::string_view kEchelon = "Матрицата е стъпаловидна. Тя отговаря на системата:";
inline constexpr std::string_view kAlreadyEchelon =
    "Матрицата вече е стъпаловидна. Тя отговаря на системата:";
inline constexpr std::string_view kRowReads = "Редът R{row} отговаря на равенството:";
inline constexpr std::string_view kEquationReads = "{ordinal} уравнение е равенството:";

// Shared by the methods: what becomes of an equation, the smaller system, the way back.
inline constexpr std::string_view kTrue =
    "Това равенство е вярно винаги: уравнението не казва нищо за неизвестните и отпада.";
inline constexpr std::string_view kFalse =
    "Това равенство не е вярно за никои стойности на неизвестните.";
inline constexpr std::string_view kSmallerSystem = "Получаваме система с неизвестни {unknowns}:";
inline constexpr std::string_view kFindFrom = "От уравнението {equation} намираме {unknown}:";
inline constexpr std::string_view kBackIntoEquation =
    "Заместваме {unknowns} в уравнението {equation}:";
inline constexpr std::string_view kBackIntoExpression =
    "Заместваме {unknowns} в израза за {unknown}:";
inline constexpr std::string_view kOneFree =
    "Неизвестното {first} може да е произволно число: полагаме {first} = t.";
inline constexpr std::string_view kTwoFree =
    "Неизвестните {first} и {second} могат да са произволни числа: полагаме {first} = t и "
    "{second} = s.";
inline constexpr std::string_view kThreeFree =
    "Неизвестните x, y и z могат да са произволни числа: полагаме x = t, y = s и z = u.";

// Cramer's rule where there is no solution: the false equality, as the other methods show it.
inline constexpr std::string_view kRuleGivesFalse =
    "По правилото на Крамер D·{unknown} = D{unknown}, а тук D = 0, така че:";
inline constexpr std::string_view kCombinationGivesFalse = "Така тези уравнения дават равенството:";

// The verdicts.
inline constexpr std::string_view kOneSolution = "Следователно системата има точно едно решение:";
inline constexpr std::string_view kCheck =
    "Проверка: заместваме {unknowns} във всяко уравнение на системата.";
inline constexpr std::string_view kNoneAlone =
    "Следователно системата няма решение: {ordinal} уравнение на дадената система не е вярно за "
    "никои стойности на неизвестните.";
inline constexpr std::string_view kNoneTogether =
    "Следователно системата няма решение: {ordinals} уравнение на дадената система си "
    "противоречат.";
inline constexpr std::string_view kManyOne =
    "Следователно системата има безброй решения: за всяко число t";
inline constexpr std::string_view kManyTwo =
    "Следователно системата има безброй решения: за всеки две числа t и s";
inline constexpr std::string_view kManyThree =
    "Следователно системата има безброй решения: за всеки три числа t, s и u";

}  // namespace solver::method_wording
