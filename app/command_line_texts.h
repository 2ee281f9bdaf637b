#pragma once

#include <string_view>

// The command line's own texts, as patterns that Format fills (core/text/wording.h): the help and
// what fills it for each program, the refusals of a command line (each a clause framed by
// kRefusal), and the failures of a mode that runs without the window. {program} is the program's
// name; {option}, {argument} and {given} are what was given, quoted.
namespace solver::command_line_texts {

// The help, with {name}, {system}, {results}, {n}, {count}, {title}, {equations} and {example}
// filled in for the program; every example is one the program reads.
inline constexpr std::string_view kHelp = R"(Употреба: {name} [ОПЦИИ] [ФАЙЛ]
         {name} --solve [--exact] [УРАВНЕНИЯ... | КОЕФИЦИЕНТИ... | ФАЙЛ]
         {name} --working [--method МЕТОД] [--computed] [УРАВНЕНИЯ... | КОЕФИЦИЕНТИ... | ФАЙЛ]
         {name} --worksheet БРОЙ [--kind ВИД] [--level НИВО] [--versions К] [--seed НОМЕР]
                  [--title ЗАГЛАВИЕ] [--key ФАЙЛ] --output ФАЙЛ
         {name} --picture КАРТИНКА [--size ШxВ] [УРАВНЕНИЯ... | КОЕФИЦИЕНТИ... | ФАЙЛ]

Решава система от {system} по правилото на Крамер. Без опции отваря прозореца;
с ФАЙЛ системата от файла е въведена в него.

Опции:
  --solve [...]             решава без прозорец и извежда {results} или отговора. Дадени са
                            {n} уравнения, всяко в свой аргумент
                            ({name} --solve {equations}),
                            или {count} коефициента ред по ред, свободният член последен
                            ({name} --solve {example}), или, без
                            тях, системата се чете от стандартния вход като числа или
                            уравнения, както ги приема поставянето; където точният отговор е
                            друг, казва го на ред „Внимание:“
  --solve ФАЙЛ              решава системата от файла (текст, както го записва
                            „запиши системата…“); „-“ е стандартният вход
  --solve --exact [...]     точният отговор: дроби ("x = 8/7") или точният извод
  --working [...]           извежда хода на решението на системата, дадена както на --solve
    --method МЕТОД          cramer (правилото на Крамер, ако не е даден), substitution
                            (заместване), elimination (събиране) или gauss (метод на Гаус)
    --computed              след хода по правилото на Крамер и как го пресмята програмата
  --worksheet БРОЙ          без прозорец записва работен лист в PDF: БРОЙ системи
                            (от 1 до 100), номерирани, с място за решаване под всяка
                            и с отговорите след тях
    --kind ВИД              integers (цели отговори, ако не е дадено), fractions (дробни),
                            none (без решение), infinite (безброй решения) или mixed
                            (смесени: по една десета без решение и с безброй решения,
                            една пета с дробни, другите с цели)
    --mix БРОЕВЕ            броевете на смесения лист, например
                            integers=6,fractions=2,none=1,infinite=1 (сборът е БРОЙ)
    --level НИВО            easy (коефициенти до 5, |D| до 30, другите детерминанти
                            до 100), medium (до 9, 100 и 500; ако не е дадено) или
                            hard (без граници на детерминантите)
    --versions К            от 1 до 4 варианта (Вариант А, Б, В, Г), без обща система
    --key ФАЙЛ              отговорите в отделен PDF файл; листът е само със системите
    --method МЕТОД          редът под заглавието: cramer (ако не е дадено),
                            substitution, elimination или gauss
    --layout ИЗГЛЕД         normal (ако не е дадено) или compact (без място за решаване;
                            при две неизвестни в две колони)
    --seed НОМЕР            номерът на листа, от 0 до 4294967295 (в долния край на всяка
                            страница): същият номер със същите вид, ниво, броеве и
                            варианти дава същите системи; без него – нов, от 1 до 9999
    --title ЗАГЛАВИЕ        първият ред на листа; ако не е даден:
                            „{title}“
    --output ФАЙЛ           файлът, в който се записва листът
  --picture КАРТИНКА [...]  без прозорец записва картинката на системата (правите или
                            равнините и общите им точки) във файла КАРТИНКА: SVG или PNG
                            според окончанието; системата е дадена както на --solve
    --size ШxВ              размерът в точки, от 100 до 10000 всеки; ако не е даден: 800x600
  -h, --help                тази помощ
  --version                 версията
  -platform ИМЕ             платформата на Qt (xcb, wayland, ...)
  -display ДИСПЛЕЙ          X дисплеят

Другите опции на Qt (-reverse, -qwindowtitle, -stylesheet, ...) не променят прозореца.
Изход: 0 при решаване, 1 при грешка във входа или без дисплей, 2 при грешна опция.
С --worksheet: 0 при записан лист, 1 когато файлът не може да се запише, 2 при грешна опция.
С --picture: 0 при записана картинка, 1 при грешка във входа или когато файлът не може да се
запише, 2 при грешна опция.
)";

// What the help says of each program: three unknowns, or two.
inline constexpr std::string_view kSystem3 = "три линейни уравнения с неизвестни x, y, z";
inline constexpr std::string_view kSystem2 = "две линейни уравнения с неизвестни x, y";
inline constexpr std::string_view kResults3 = "x=, y=, z=";
inline constexpr std::string_view kResults2 = "x=, y=";
inline constexpr std::string_view kEquations3 =
    "'x + y + z = 6' '2x - y + z = 3' 'x + 2y - z = 2,5'";
inline constexpr std::string_view kEquations2 = "'2x + 3y = 8' 'x - y = -1'";
inline constexpr std::string_view kExample3 = "1 1 1 6  2 -1 1 3  1 2 -1 2,5";
inline constexpr std::string_view kExample2 = "2 3 8  1 -1 -1";

inline constexpr std::string_view kVersion = "{program} {version}\n";

// A command line refused, on standard error with exit code 2: {what} is one of the clauses below,
// or one of the worksheet's or the picture's arguments, or Qt's own words.
inline constexpr std::string_view kRefusal = "{program}: {what}; вижте {program} --help\n";
inline constexpr std::string_view kUnknownOption = "непозната опция {option}";
inline constexpr std::string_view kMissingValue = "опцията {option} иска стойност";
inline constexpr std::string_view kUnexpectedValue = "опцията {option} не приема стойност";
inline constexpr std::string_view kUnexpectedArgument = "неочакван аргумент {argument}";
inline constexpr std::string_view kMethodWithoutValue = "опцията „--method“ иска стойност";
inline constexpr std::string_view kUnknownMethod = "непознат метод {given}: методите са {methods}";
// {mode}: --solve, --working or --picture; {entries} and {equations}, how many it takes.
inline constexpr std::string_view kWrongCount =
    "{mode} иска {entries} коефициента, ред по ред, или {equations} уравнения, а са дадени "
    "{count}";
// --picture and its size ({least} and {most}: the sides it takes, in points).
inline constexpr std::string_view kPictureWithoutFile =
    "--picture иска файл, в който да запише картинката (.svg или .png)";
inline constexpr std::string_view kPictureSuffix =
    "картинката се записва като .svg или .png, а файлът е {given}";
inline constexpr std::string_view kSizeWithoutValue = "опцията „--size“ иска стойност";
inline constexpr std::string_view kBadSize =
    "размерът е ШИРИНАxВИСОЧИНА, всяка от {least} до {most} точки, а е даден {given}";

// A mode without the window that cannot finish.
inline constexpr std::string_view kAnswerLost =
    "{program}: отговорът не може да се запише в стандартния изход\n";
inline constexpr std::string_view kTextLost =
    "{program}: текстът не може да се запише в стандартния изход\n";
inline constexpr std::string_view kInputUnreadable =
    "{program}: стандартният вход не може да се прочете\n";
// No window could be shown: no display at all, or one that refused ({reason}, Qt's words, which
// the runtime fills in).
inline constexpr std::string_view kNoDisplay =
    "{program}: няма дисплей, на който да се покаже прозорецът (DISPLAY или WAYLAND_DISPLAY); без "
    "прозорец: {program} --solve";
inline constexpr std::string_view kCannotStart =
    "{program}: прозорецът не може да се отвори: {reason}";

}  // namespace solver::command_line_texts
