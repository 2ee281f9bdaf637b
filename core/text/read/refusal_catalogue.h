#pragma once

#include <string_view>

// Every sentence that says why a text was not read as a system, as patterns that Format fills
// (wording.h). A refusal is one pattern of its kind below, whose placeholders name:
//   {where}    where in the text, a phrase of the text's source below ("В поставения текст, на ред
//              2, знак 5: "), itself made from a place below ("на ред 2, знак 5")
//   {found}    what stood there, quoted
//   {subject}, {within}, {give}, {again}, {closing}, {the_line}, {each_line}, {own_line},
//   {lines}    the source's phrases below
//   {unknowns}, {the_equations}, {sample}, {equations}, {numbers}, {per_row}    the system's,
//              for its number of unknowns
//   {count}, {found_count}, {name}, {term}    the refusal's count (and a sentence of it), the
//              entry or unknown it names, the term before it
namespace solver::refusal_catalogue {

// The text's source as the sentences name it; a file's name fills {file}.
// {subject} е празен; {where}числото ... (the place as {place}); а {within} са намерени ...;
// {give} системата и ...; ... и {again}.; {closing}: that nothing changed, the last sentence.
struct SourcePhrases {
  std::string_view subject;
  std::string_view where;
  std::string_view within;
  std::string_view give;
  std::string_view again;
  std::string_view closing;
};

inline constexpr SourcePhrases kPasted = {
    .subject = "Поставеният текст",
    .where = "В поставения текст, {place}: ",
    .within = "в поставения текст",
    .give = "Копирайте",
    .again = "поставете текста отново",
    .closing = "Коефициентите не са променени.",
};
inline constexpr SourcePhrases kStandardInput = {
    .subject = "Входът",
    .where = "Във входа, {place}: ",
    .within = "във входа",
    .give = "Подайте",
    .again = "опитайте отново",
    .closing = "Системата не е решена.",
};
// The subject of "… е празен" and "… е твърде дълъг": singular, as those sentences are.
inline constexpr SourcePhrases kArguments = {
    .subject = "Текстът от командния ред",
    .where = "В уравненията от командния ред, {place}: ",
    .within = "в уравненията от командния ред",
    .give = "Дайте",
    .again = "опитайте отново",
    .closing = "Системата не е решена.",
};
// A file the window opens, whose coefficients stay, and one that --solve reads.
inline constexpr SourcePhrases kWindowFile = {
    .subject = "Файлът {file}",
    .where = "Във файла {file}, {place}: ",
    .within = "във файла {file}",
    .give = "Запишете",
    .again = "отворете файла отново",
    .closing = "Коефициентите не са променени.",
};
// The editor's box of equations: the grid keeps the last system the box held, and that, not the
// entries, is what stays.
inline constexpr SourcePhrases kEditor = {
    .subject = "Текстът в полето с уравненията",
    .where = "В полето с уравненията, {place}: ",
    .within = "в полето с уравненията",
    .give = "Напишете",
    .again = "опитайте отново",
    .closing = "Таблицата с коефициентите не е променена.",
};
inline constexpr SourcePhrases kCommandLineFile = {
    .subject = "Файлът {file}",
    .where = "Във файла {file}, {place}: ",
    .within = "във файла {file}",
    .give = "Запишете",
    .again = "опитайте отново",
    .closing = "Системата не е решена.",
};

// What a line is called, and where each thing stands: a line of the text, or an argument of the
// command line that holds one equation. A place is one of the three forms: a line, a character
// in it, or a cell by its number, row and column.
// The places fill {place}: "на ред 2", "на ред 2, знак 5", "в клетка № 7 (ред 2, колона 3)";
// the rest as in "Поправете реда", "по едно на ред", "всяко на свой ред" and "Разделете
// уравненията на отделни редове".
struct LinePhrases {
  std::string_view at_line;
  std::string_view at_column;
  std::string_view at_cell;
  std::string_view the_line;
  std::string_view each_line;
  std::string_view own_line;
  std::string_view lines;
};

inline constexpr LinePhrases kTextLines = {
    .at_line = "на ред {line}",
    .at_column = "на ред {line}, знак {column}",
    .at_cell = "в клетка № {cell} (ред {line}, колона {column})",
    .the_line = "реда",
    .each_line = "на ред",
    .own_line = "на свой ред",
    .lines = "на отделни редове",
};
inline constexpr LinePhrases kArgumentLines = {
    .at_line = "на аргумент {line}",
    .at_column = "на аргумент {line}, знак {column}",
    .at_cell = "в клетка № {cell} (аргумент {line}, колона {column})",
    .the_line = "аргумента",
    .each_line = "в аргумент",
    .own_line = "в свой аргумент",
    .lines = "в отделни аргументи",
};

// The system's, by its number of unknowns.
inline constexpr std::string_view kUnknowns2 = "x и y";
inline constexpr std::string_view kUnknowns3 = "x, y и z";
inline constexpr std::string_view kTheEquations2 = "двете уравнения";
inline constexpr std::string_view kTheEquations3 = "трите уравнения";
inline constexpr std::string_view kSample2 = "2x - y = 3";
inline constexpr std::string_view kSample3 = "2x - y + z = 3";

// How many were found against how many were expected, {place} being the first one too many or
// the last one found: the end of a count's sentence.
inline constexpr std::string_view kFoundNone = "а {within} не е намерено нито едно.";
inline constexpr std::string_view kFoundOne = "а {within} е намерено 1; то е {place}.";
inline constexpr std::string_view kFoundTooMany =
    "а {within} са намерени {count}; първото излишно е {place}.";
inline constexpr std::string_view kFoundTooFew =
    "а {within} са намерени {count}; последното е {place}.";

// The whole text.
inline constexpr std::string_view kTooLong =
    "{subject} е твърде дълъг: позволени са най-много {count} знака. Оставете в него само "
    "системата и {again}. {closing}";
inline constexpr std::string_view kUtf16 =
    "{subject} е в кодиране UTF-16, а програмата чете текст в UTF-8. Запишете го в UTF-8 (в "
    "текстовия редактор: „Запиши като“, кодиране UTF-8) и {again}. {closing}";
inline constexpr std::string_view kUtf32 =
    "{subject} е в кодиране UTF-32, а програмата чете текст в UTF-8. Запишете го в UTF-8 (в "
    "текстовия редактор: „Запиши като“, кодиране UTF-8) и {again}. {closing}";
inline constexpr std::string_view kEmpty =
    "{subject} е празен: в него няма нито числа, нито уравнения. Очакват се {equations} уравнения, "
    "по едно {each_line}, или {numbers} числа. {give} системата и {again}. {closing}";
inline constexpr std::string_view kEntryTooLong =
    "{where}коефициентът {name} е твърде дълъг (позволени са най-много {count} знака). Запишете "
    "го с по-малко цифри и {again}. {closing}";

// Counts; {found_count} is one of the kFound sentences above.
inline constexpr std::string_view kCellCount =
    "Очакват се {numbers} числа (по {per_row} за всяко от {the_equations}), {found_count} "
    "Оставете точно {numbers} числа, ред по ред, със свободния член последен във всеки ред, и "
    "{again}. "
    "{closing}";
inline constexpr std::string_view kEquationCount =
    "Очакват се {equations} уравнения, по едно {each_line}, {found_count} Оставете точно "
    "{equations} уравнения, всяко {own_line}, и {again}. {closing}";

// A line that is no equation.
inline constexpr std::string_view kNoEquals =
    "{where}{found} не е уравнение, защото в него няма знак „=“. Очаква се уравнение, например "
    "{sample}. Допишете знака „=“ и {again}. {closing}";
inline constexpr std::string_view kManyEquals =
    "{where}{found} не е едно уравнение, защото в него има повече от един знак „=“. Очаква се по "
    "едно уравнение {each_line}. Разделете уравненията {lines} и {again}. {closing}";
inline constexpr std::string_view kEmptyLeftSide =
    "{where}лявата страна на уравнението е празна. Очакват се членове преди знака „=“, например "
    "2x - y. Допишете лявата страна и {again}. {closing}";
inline constexpr std::string_view kEmptyRightSide =
    "{where}дясната страна на уравнението е празна. Очаква се число или членове след знака „=“, "
    "например = 3. Допишете дясната страна и {again}. {closing}";
inline constexpr std::string_view kNoUnknown =
    "{where}в {found} няма нито едно неизвестно. Очаква се уравнение с {unknowns}. Поправете "
    "{the_line} и {again}. {closing}";

// A number, in a line or at a cell: a cell is mended whole.
inline constexpr std::string_view kNotANumberInLine =
    "{where}{found} не е число. Очаква се число, например 2,5 или -3/4. Поправете числото и "
    "{again}. {closing}";
inline constexpr std::string_view kNotANumberAtCell =
    "{where}{found} не е число. Очаква се число, например 2,5 или -3/4. Поправете клетката и "
    "{again}. {closing}";
inline constexpr std::string_view kNumberTooLargeInLine =
    "{where}числото {found} е твърде голямо по абсолютна стойност. Програмата смята с числа до "
    "около 1,8e308 по абсолютна стойност. Поправете числото и {again}. {closing}";
inline constexpr std::string_view kNumberTooLargeAtCell =
    "{where}числото {found} е твърде голямо по абсолютна стойност. Програмата смята с числа до "
    "около 1,8e308 по абсолютна стойност. Поправете клетката и {again}. {closing}";
inline constexpr std::string_view kZeroDenominatorInLine =
    "{where}в {found} се дели на нула. Очаква се знаменател, различен от нула. Поправете "
    "знаменателя и {again}. {closing}";
inline constexpr std::string_view kZeroDenominatorAtCell =
    "{where}в {found} се дели на нула. Очаква се знаменател, различен от нула. Поправете "
    "клетката и {again}. {closing}";

// The terms of an equation.
inline constexpr std::string_view kForeignUnknown =
    "{where}{found} не е нито число, нито неизвестно на системата. Неизвестните са {unknowns}. "
    "Поправете члена и {again}. {closing}";
inline constexpr std::string_view kSignWithoutTerm =
    "{where}след знака {found} няма член. Очаква се число или неизвестно след всеки знак „+“ или "
    "„-“. Махнете знака или допишете члена и {again}. {closing}";
inline constexpr std::string_view kTimesWithoutNumber =
    "{where}пред знака за умножение {found} няма число. Очаква се число пред него, например 2·x. "
    "Махнете знака или допишете числото и {again}. {closing}";
inline constexpr std::string_view kTimesWithoutUnknown =
    "{where}след {found} няма неизвестно. Очаква се неизвестно след знака за умножение, например "
    "2·x. Допишете неизвестното или махнете знака и {again}. {closing}";
inline constexpr std::string_view kSlashWithoutNumber =
    "{where}знакът „/“ в {found} стои без число до себе си. Очаква се дроб, например 1/2 или x/2. "
    "Поправете дробта и {again}. {closing}";
// {term}: the term before, quoted.
inline constexpr std::string_view kMissingOperator =
    "{where}след {term} се очаква „+“, „-“ или „=“, а стои {found}. Сложете знак между членовете "
    "и {again}. {closing}";

// A sum of the terms of one unknown ({name}), or of the constant terms.
inline constexpr std::string_view kCoefficientTooLarge =
    "{where}коефициентът пред {name}, изчислен от членовете на {the_line}, е твърде голям по "
    "абсолютна стойност ({found}). Програмата смята с числа до около 1,8e308 по абсолютна "
    "стойност. Поправете коефициентите и {again}. {closing}";
inline constexpr std::string_view kConstantTooLarge =
    "{where}свободният член, изчислен от числата на {the_line}, е твърде голям по абсолютна "
    "стойност ({found}). Програмата смята с числа до около 1,8e308 по абсолютна стойност. "
    "Поправете коефициентите и {again}. {closing}";
inline constexpr std::string_view kCoefficientTooPrecise =
    "{where}коефициентът пред {name}, изчислен от членовете на {the_line}, е дроб с твърде много "
    "цифри. Запишете числата на {the_line} с по-малко цифри и {again}. {closing}";
inline constexpr std::string_view kConstantTooPrecise =
    "{where}свободният член, изчислен от числата на {the_line}, е дроб с твърде много цифри. "
    "Запишете числата на {the_line} с по-малко цифри и {again}. {closing}";

// A kind no sentence above is for.
// What makes a line no linear equation, or breaks its brackets.
inline constexpr std::string_view kProductOfUnknowns =
    "{where}в {found} неизвестни се умножават помежду си, а системата трябва да е линейна: всеки "
    "член е число или число по едно неизвестно. Поправете члена и {again}. {closing}";
inline constexpr std::string_view kUnknownInDenominator =
    "{where}в {found} неизвестно стои под дробната черта, а в линейно уравнение се дели само на "
    "число. Поправете члена и {again}. {closing}";
inline constexpr std::string_view kPower =
    "{where}{found} е степен, а системата трябва да е линейна: неизвестните са само на първа "
    "степен. Поправете члена и {again}. {closing}";
inline constexpr std::string_view kIndex =
    "{where}{found} е неизвестно с индекс, а неизвестните на системата са {unknowns}, без "
    "индекси. Запишете неизвестните като {unknowns} и {again}. {closing}";
inline constexpr std::string_view kUnclosedBracket =
    "{where}скобата „(“ не е затворена. Очаква се „)“ след съдържанието ѝ. Допишете затварящата "
    "скоба и {again}. {closing}";
inline constexpr std::string_view kUnopenedBracket =
    "{where}скобата „)“ затваря скоба, която не е отворена. Махнете я или допишете отварящата "
    "скоба и {again}. {closing}";
inline constexpr std::string_view kEmptyBrackets =
    "{where}скобите „()“ са празни. Очаква се израз в тях, например (x + y). Поправете скобите и "
    "{again}. {closing}";

inline constexpr std::string_view kNotASystem = "{subject} не е система. {closing}";

// No text at all: the program that holds the clipboard did not answer.
inline constexpr std::string_view kNoAnswer =
    "Програмата, от която е копирано, не отговори: нищо не е поставено. Копирайте отново и "
    "опитайте пак.";

}  // namespace solver::refusal_catalogue
