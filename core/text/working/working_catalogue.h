#pragma once

#include <string_view>

// The sentences of the working, the window that shows how a system was solved, as patterns that
// Format fills (wording.h). The formulas between them (a matrix, a determinant's terms, a
// quotient) are written by the working's code; the sentences that say what they mean are here.
// {unknowns} lists the unknowns ("x, y и z"), {unknown} and {name} name one, {value}, {d} and the
// like are numbers as the working writes them, {equation} is an equation by its number.
namespace solver::working_catalogue {

// The working's frame.
inline constexpr std::string_view kTitle = "Ход на решението по правилото на Крамер";
inline constexpr std::string_view kNotSolvedYet =
    "Системата още не е решавана: натиснете „реши системата“.";
inline constexpr std::string_view kSystem = "Системата:";
inline constexpr std::string_view kComputed =
    "Как пресмята самата програма (с двойна и единична точност):";

// The exact part: the determinants, and what follows from them.
inline constexpr std::string_view kExactDeterminants = "Детерминантите, пресметнати точно:";
inline constexpr std::string_view kMainDeterminant =
    "D е детерминантата от коефициентите пред {unknowns}:";
inline constexpr std::string_view kColumnDeterminant =
    "D{unknown} е същата детерминанта, но стълбът на {unknown} е заменен със свободните членове:";
inline constexpr std::string_view kExactUnique =
    "D = {d} ≠ 0, затова системата има точно едно решение:";
inline constexpr std::string_view kCheck = "Проверка: заместваме {unknowns} във всяко уравнение.";
inline constexpr std::string_view kZeroD =
    "D = 0, затова правилото на Крамер не дава едно решение.";
inline constexpr std::string_view kContradiction = "Уравненията си противоречат:";
inline constexpr std::string_view kNoContradiction = "Уравненията не си противоречат:";
inline constexpr std::string_view kExactNoSolution = "Следователно системата няма решение.";
inline constexpr std::string_view kExactInfinitelyMany =
    "Следователно системата има безброй решения: {parameters}";
// {parameters} above: the free unknowns' parameters ({names}: "t", "t и s", "t, s и u").
inline constexpr std::string_view kForEveryNumber = "за всяко число {names}";
inline constexpr std::string_view kForEveryTwoNumbers = "за всеки две числа {names}";
inline constexpr std::string_view kForEveryThreeNumbers = "за всеки три числа {names}";

// An equation by its number, inside a sentence and at its start.
inline constexpr std::string_view kEquation = "уравнение {number}";
inline constexpr std::string_view kEquationFirst = "Уравнение {number}";
// The other equations of a dependency, each with its factor, listed: "уравнение 1, умножено по
// 1/5, и уравнение 2".
inline constexpr std::string_view kMultiplied = "{equation}, умножено по {factor}";
inline constexpr std::string_view kListAnd = " и ";
inline constexpr std::string_view kListComma = ",";
// How the others are taken ({others}, listed as above).
inline constexpr std::string_view kMultiply = "Умножете {equation} по {factor}";
inline constexpr std::string_view kAdd = "Съберете {others}";

// Why the equations contradict each other: {left} and {right} are an equation's sides as written,
// {first_right} the first equation's right side, {combine} one of the two sentences above.
inline constexpr std::string_view kZeroLeftSide =
    "В {equation} ({left} = {right}) лявата страна е 0 за всички стойности на {unknowns}, а "
    "дясната не е 0.";
inline constexpr std::string_view kSameLeftSides =
    "Левите страни на {first} и {equation} са едни и същи, а десните са различни:\n  {left} не "
    "може да е едновременно {first_right} и {right}.";
inline constexpr std::string_view kCombinedContradicts =
    "{combine}: лявата страна става точно лявата страна на {equation}, а дясната става "
    "{expected}, а не {right}.";

// Why an equation says nothing new ({equation} at the start of the sentence).
inline constexpr std::string_view kAlwaysTrue =
    "{equation} гласи {left} = {right}: то е вярно винаги и не казва нищо за неизвестните.";
inline constexpr std::string_view kSameEquation =
    "Уравнения {first} и {second} са едно и също уравнение.";
inline constexpr std::string_view kMultipleOfOther = "{equation} е {others}.";
inline constexpr std::string_view kSumOfOthers = "{equation} е сборът от {others}.";

// The computed part, as the program itself computes.
inline constexpr std::string_view kMatrix = "Разширената матрица на системата:";
inline constexpr std::string_view kDeterminants =
    "Детерминантите се пресмятат с двойна точност и се съхраняват с единична точност:";
inline constexpr std::string_view kStoredInSingle = "(единична точност)";
inline constexpr std::string_view kUnique =
    "D = {d} ≠ 0, следователно системата има единствено решение.";
inline constexpr std::string_view kSubnormal = "D е субнормално число: много малко, но не е нула.";
inline constexpr std::string_view kQuotients =
    "Неизвестните са частни на съхранените детерминанти, закръглени до единична точност:";
// A zero D: {names} are the column determinants, all zero ("Dx = Dy"), or those that are not
// ({not_zero}: "Dx = 5 ≠ 0", listed).
inline constexpr std::string_view kAllZero = "D = 0 и {names} = 0, следователно:";
inline constexpr std::string_view kAllZeroRanks =
    "D = 0 и {names} = 0, но рангът на матрицата е по-малък от ранга на разширената, следователно:";
inline constexpr std::string_view kNotAllZero = "D = 0, но {not_zero}, следователно:";
// A solve that stopped: what went out of range ({factors}: "1e200·1e200"; {quotient}: "Dx / D").
inline constexpr std::string_view kStopped = "Решаването спря:";
inline constexpr std::string_view kProductOverflow =
    "Произведението {factors} излиза извън обхвата на двойната точност.";
inline constexpr std::string_view kSumOverflow =
    "Сборът на членовете на {name} излиза извън обхвата на двойната точност.";
inline constexpr std::string_view kStoredOverflow =
    "Стойността на {name} излиза извън обхвата на единичната точност.";
inline constexpr std::string_view kQuotientOverflow =
    "Частното {quotient} излиза извън обхвата на единичната точност.";

// How each computed unknown ({computed}: "x = 1,1428572") stands to its exact value ({exact}), in
// steps between singles ({steps}) from the nearest single ({nearest}); or why the verdicts differ.
inline constexpr std::string_view kNearest =
    "{computed} е числото с единична точност, най-близко до точната стойност {exact}.";
inline constexpr std::string_view kStepsAway =
    "{computed} е на {steps} от числото с единична точност, най-близко до точната стойност {exact} "
    "({nearest}).";
inline constexpr std::string_view kOneStep = "1 стъпка";
inline constexpr std::string_view kSteps = "{count} стъпки";
inline constexpr std::string_view kWhyAway = "Разликите идват от закръглянето:";
inline constexpr std::string_view kVerdictDiffers =
    "Точният отговор е друг ({exact}), защото програмата смята със закръглени числа:";

}  // namespace solver::working_catalogue
